#pragma once
// The end screen of a campaign game. Over the dimmed level it lands the stars won one after
// another, each with a flash, a small quake, a burst of sparks and its own sound, counts up the
// bananas paid, drops the badges of a first win, and then offers replay and continue.

#include <memory>
#include <string>

#include "data/model/SiegeSingleplayerRewards.h"
#include "engine/display/particles/ParticlesManager.h"
#include "siege/hud/end/EndScreenPad.h"

class AnimatedValueTextfield;
class BitmapFont;
class TextureButton;

class EndScreenPadSingleplayer : public EndScreenPad {
public:
    static constexpr const char* BIG_FONT_FILE = "assets/fonts/vendriGIANT.fnt";
    static constexpr const char* BIG_FONT_PAGE = "vendriGIANT_0";
    static constexpr const char* ATLAS = "atlas_siege_end_screen";
    static constexpr double STAR_PERIOD = 1.2;
    static constexpr double STARS_DELAY = 1;
    static constexpr double BADGES_AFTER = 0.72, BUTTONS_AFTER = 2.33;
    static constexpr int PARTICLES = 25, SPARKS = 18;
    static constexpr float STAR_SPACING = 240, SIDE_STAR_DROP = 50, STARS_SCALE = 0.75f;
    static constexpr float QUAKE_PER_STAR = 12, QUAKE_FALL = 20;

    EndScreenPadSingleplayer(ShootingGameResult result, SiegeContext& context,
                             std::function<void()> continueAction, SiegeSingleplayerRewards paid);
    ~EndScreenPadSingleplayer() override;

    const SiegeSingleplayerRewards& paid() const { return paid_; }
    TextureButton* replayButton() const { return replay_; }
    TextureButton* continueButton() const { return continue_; }
    AnimatedValueTextfield* counter() const { return counter_; }
    // The badges of a first win, once they begin to drop.
    Sprite* rewardsLayer() const { return rewards_; }
    // Stars that have landed so far.
    int landed() const { return landed_; }
    float quake() const { return quake_; }
    // When the buttons begin to show, seconds after the screen was added.
    double buttonsDelay() const { return result_.stars * STAR_PERIOD + BUTTONS_AFTER; }

    void dispose() override;

protected:
    void onAddedToStage() override;
    void animateButtonsIn(double delay) override;
    void onFrame(double realTime) override;

private:
    void buildButtons();
    void buildBigFont();
    void addStars();
    void landStar(int n, DisplayObject& star, float x, float y);
    void addExtraRewards(double delay);

    SiegeSingleplayerRewards paid_;
    std::shared_ptr<BitmapFont> bigFont_;
    std::string bigFontName_;
    bool registeredFont_ = false;
    AnimatedValueTextfield* counter_ = nullptr;
    int counterTarget_ = 0;
    TextureButton* replay_ = nullptr;
    TextureButton* continue_ = nullptr;
    float centerX_, centerY_;
    ParticlesManager particles_{PARTICLES};
    float quake_ = 0;
    int landed_ = 0;
    Sprite* starsBack_ = nullptr;
    Sprite* stars_ = nullptr;
    Sprite* rewards_ = nullptr;
    Sprite* texts_ = nullptr;
};
