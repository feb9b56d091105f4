#pragma once
// The base of the overlay that closes a siege game: it dims the level, spreads two turning light
// rays behind what it shows, flashes them on request and offers the ways on, continue and
// replay. It animates on real time, so it runs while the game clock behind it slows down.

#include <functional>
#include <memory>

#include "data/model/ShootingGameResult.h"
#include "platform/display/Sprite.h"

class AdvancedAssetsManager;
class Image;
class Juggler;
class SiegeContext;

class EndScreenPad : public Sprite {
public:
    static constexpr float MARGIN = 10;
    // Softer than a full quarter: at eight times its size the picture would wash the stars out.
    static constexpr float RAYS_ALPHA = 0.15f, RAYS_SCALE = 8;
    static constexpr double DIM_TIME = 0.2, RAYS_TIME = 0.2, FLASH_TIME = 0.25;

    EndScreenPad(SiegeContext& context, ShootingGameResult result, std::function<void()> continueAction);
    ~EndScreenPad() override;

    // True until the screen is removed.
    bool alive() const { return alive_; }
    const ShootingGameResult& result() const { return result_; }

    // Removes the screen, then runs the continue action, once.
    void onOk();
    // Removes the screen, then starts the level anew.
    void onRestart();
    // Removed from its parent and disposed.
    void die();
    // Both rays light up and fade back.
    void flash();

    void dispose() override;

protected:
    void onStageChanged(bool onStage) override;
    // Builds the screen once it is on the stage; a subclass builds its own after this.
    virtual void onAddedToStage();
    // Shows the buttons after the delay; nothing in the base.
    virtual void animateButtonsIn(double /*delay*/) {}
    // Every frame, with the real time since the last.
    virtual void onFrame(double /*realTime*/) {}

    SiegeContext& context;
    AdvancedAssetsManager& assetsUI;
    Juggler& juggler;
    const float scaleFactor;
    const float screenWidth, screenHeight;
    const float margin;
    ShootingGameResult result_;
    Sprite* baseLayer;
    Sprite* uiLayer;

private:
    void turnRays();

    std::function<void()> continueAction_;
    Image* rays_[2] = {nullptr, nullptr};
    bool alive_ = true;
    bool built_ = false;
    bool listening_ = false;
};
