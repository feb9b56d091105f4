#pragma once
// The root of the siege game's heads-up display, laid over the world. It is also the layer of the
// game's overlays: the pause menu, the end of a game and the world's failure message.

#include <memory>

#include "platform/display/Sprite.h"

class SiegeContext;

class Hud {
public:
    explicit Hud(SiegeContext& context);
    ~Hud();
    Hud(const Hud&) = delete;
    Hud& operator=(const Hud&) = delete;

    // The building part shows in build mode, the shooting part otherwise.
    void showModeHud(bool buildMode);
    Sprite& layer() { return *root_; }
    void setVisible(bool value) { root_->setVisible(value); }
    void dispose();

private:
    SiegeContext& context_;
    std::shared_ptr<Sprite> root_;
};
