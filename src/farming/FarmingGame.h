#pragma once
// The rules of the farming game, without its screen: the five bananas (three touch, then two
// hold) from their pools, the lives and the score, the play time that quickens the music, and
// the end of a game with what it pays. The screen owns the field layer, shows the lives and the
// score through the callbacks, and shows its end view when told; it starts a paid game with
// resetGame and stops and resumes play around its exit confirmation.

#include <functional>
#include <memory>
#include <vector>

#include "engine/utils/ObjectPool.h"
#include "farming/objects/FarmObjectHold.h"
#include "farming/objects/FarmObjectTouch.h"
#include "platform/core/Lifetime.h"

class DisplayObjectContainer;
class FarmingContext;
class FarmObjectEvent;
class GameContextEvent;
class MusicController;

// A pooled banana: the pool lends the holder, the display list shares the banana.
template <class Kind>
struct PooledBanana {
    explicit PooledBanana(FarmingContext* context) : banana(std::make_shared<Kind>(*context)) {}
    std::shared_ptr<Kind> banana;
};

class FarmingGame {
public:
    // Game time, seconds: banana i first shows START_DELAY_STEP * i + FIRST_START_DELAY after the start.
    static constexpr double FIRST_START_DELAY = 1;
    static constexpr double START_DELAY_STEP = 4;
    static constexpr double GAME_OVER_SOUND_DELAY = 0.2;
    static constexpr double END_VIEW_DELAY = 1;
    // The burst of a harvest, in field units and seconds.
    static constexpr int HARVEST_PARTICLES = 10;
    static constexpr float HARVEST_SPEED = 1000, HARVEST_SPIN = 2, HARVEST_GRAVITY = 500,
                           HARVEST_LIFETIME = 0.5f;

    struct Callbacks {
        std::function<void(int)> lifesChanged;
        std::function<void(int)> scoreChanged;
        // The game has just ended: the screen hides its HUD.
        std::function<void()> ended;
        // A second of game time later: the screen shows its end view, then calls saveResult.
        std::function<void()> showEndGame;
    };

    // Adds the bananas to the field, on top of what it holds; the context's init has run.
    FarmingGame(FarmingContext& context, DisplayObjectContainer& field, Callbacks callbacks = {});
    ~FarmingGame();  // NOLINT(bugprone-exception-escape): its pools are not strict
    FarmingGame(const FarmingGame&) = delete;
    FarmingGame& operator=(const FarmingGame&) = delete;

    // A new paid game; with no farming game left it ends at once with nothing scored.
    void resetGame();
    // Resumes play where it stood, as after the exit confirmation's CANCEL.
    void startGame();
    // Freezes the bananas; their tweens go on.
    void stopGame();
    void endGame();
    // Credits the score to the bananas and keeps a new personal best.
    void saveResult();
    bool gameRunning() const { return gameRunning_; }

    // The five bananas in their order, touch bananas first.
    const std::vector<FarmObject*>& bananas() const { return bananas_; }
    int touchPoolSize() const { return touchPool_.size(); }
    int holdPoolSize() const { return holdPool_.size(); }

    // The six music loops, while the visit lasts; the first starts at once.
    void addMusic();
    void removeMusic();

private:
    void onEnterFrame(GameContextEvent& event);
    void onMissedBanana(FarmObjectEvent& event);
    void onHarvestBanana(FarmObjectEvent& event);
    MusicController* music() const;

    FarmingContext& context_;
    DisplayObjectContainer& field_;
    Callbacks callbacks_;
    ObjectPool<PooledBanana<FarmObjectTouch>> touchPool_;
    ObjectPool<PooledBanana<FarmObjectHold>> holdPool_;
    std::vector<std::unique_ptr<PooledBanana<FarmObjectTouch>>> touchBorrowed_;
    std::vector<std::unique_ptr<PooledBanana<FarmObjectHold>>> holdBorrowed_;
    std::vector<FarmObject*> bananas_;
    bool gameRunning_ = false;
    Lifetime life_;
};
