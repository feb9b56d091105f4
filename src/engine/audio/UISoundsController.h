#pragma once
// The sound effects of the menus, made once at start-up and reached from any screen. It follows
// the user's sound-effects switch and holds every sound of the application's assets.

#include "engine/audio/SoundsController.h"

class UISoundsController : public SoundsController {
public:
    // Raises SoundError when one exists already.
    explicit UISoundsController(std::shared_ptr<SoundManager> manager = nullptr, bool enabled = true);
    ~UISoundsController() override;

    // The one instance, or null before start-up has made it.
    static UISoundsController* singleton() { return instance; }

    void playSoundButtonClick() { _playSound("button-clicked"); }
    void playSoundListItemClick() { _playSound("button-clicked-2"); }
    void playSoundScreenLeave() { _playSound("swish-med"); }
    void playSoundScreenLeaveBack() { _playSound("swish-med"); }
    void playSoundPurchaseSuccess() { _playSound("shop-successful-purchase"); }
    void playSoundChallengeFinishedVictory() { _playSound("challenge-result-victory"); }
    void playSoundChallengeFinishedDefeat() { _playSound("challenge-result-defeat"); }
    void playSoundBananasIncrease() { _playSound("banana-counting"); }

private:
    static inline UISoundsController* instance = nullptr;
};
