#pragma once
// The root of the siege game's heads-up display, laid over the world. It holds one HUD per kind of
// play, the shooting HUD always and the building HUD when the game allows building, shows the one
// of the current kind and passes it the frame tick and stage resizes. It is also the layer of the
// game's overlays: the pause menu, the end of a game and the save overlay.

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Lifetime.h"
#include "platform/display/Sprite.h"

class HudBuilding;
class HudShooting;
class SiegeContext;
class SiegeSubHud;

class Hud {
public:
    explicit Hud(SiegeContext& context);
    ~Hud();
    Hud(const Hud&) = delete;
    Hud& operator=(const Hud&) = delete;

    // Present only when building is allowed in this game.
    HudBuilding* building() const { return building_.get(); }
    HudShooting* shooting() const { return shooting_.get(); }
    // The building HUD in build mode, the shooting HUD otherwise.
    SiegeSubHud* current() const;

    // Shows the mode HUD of the new kind of play and hides the other.
    void showModeHud(bool buildMode);
    // Lays both mode HUDs out again.
    void reset();
    void onResize(bool resized = false);
    // The siege screen's message popup; `then` runs when it closes.
    void alert(const std::string& message, std::function<void()> then = {});

    Sprite& layer() { return *root_; }
    void setVisible(bool value) { root_->setVisible(value); }
    void dispose();

private:
    void onEnterFrame(double passedTime);

    SiegeContext& context_;
    std::shared_ptr<Sprite> root_;
    std::shared_ptr<HudBuilding> building_;
    std::shared_ptr<HudShooting> shooting_;
    bool disposed_ = false;
    Lifetime life_;
};
