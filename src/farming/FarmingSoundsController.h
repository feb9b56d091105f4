#pragma once
// The sound effects of one farming visit: the six farm sounds by name, for the game, its bananas
// and the end view. Its muted state is fixed when the visit begins.

#include "engine/audio/SoundsController.h"

class FarmingSoundsController : public SoundsController {
public:
    static constexpr const char* BANANA_MISS = "banana-miss";
    static constexpr const char* BANANA_HOLD = "banana-hold";
    static constexpr const char* BANANA_HIT = "banana-hit";
    static constexpr const char* GAME_OVER = "game-over-2";
    static constexpr const char* GAME_OVER_EFFECT = "game-over";
    static constexpr const char* BANANA_COUNTING = "banana-counting";

    explicit FarmingSoundsController(std::shared_ptr<SoundManager> manager = nullptr, bool enabled = true)
        : SoundsController(std::move(manager), enabled) {}

    void playSoundBananaMiss() { _playSound(BANANA_MISS); }
    void playSoundBananaHold() { _playSound(BANANA_HOLD); }
    void playSoundBananaHarvest() { _playSound(BANANA_HIT); }
    // The jingle once a game has ended.
    void playSoundGameOver() { _playSound(GAME_OVER); }
    // The thud as each line of the result lands.
    void playSoundGameOverEffect() { _playSound(GAME_OVER_EFFECT); }
    void playSoundBananaCounting() { _playSound(BANANA_COUNTING); }
};
