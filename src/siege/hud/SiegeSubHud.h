#pragma once
// The base of the two mode HUDs, the shooting HUD and the building HUD. Each is a sprite on the
// HUD root; only the one of the current kind of play is shown and receives the frame tick and
// stage resizes.

#include "platform/display/Sprite.h"

class AdvancedAssetsManager;
class SiegeContext;

class SiegeSubHud : public Sprite {
public:
    explicit SiegeSubHud(SiegeContext& context);

    bool enabled() const { return enabled_; }
    // Also whether the HUD and all its buttons can be touched.
    virtual void setEnabled(bool value);

    virtual void onEnterFrame(double /*passedTime*/) {}
    // Lays the HUD out for the stage's size; `resized` is false when no stage event asked.
    virtual void onResize(bool /*resized*/) {}
    virtual void reset() { onResize(false); }

protected:
    SiegeContext& context;
    // The HUD's atlases: the context's interface asset manager.
    AdvancedAssetsManager& assets;

private:
    bool enabled_ = true;
};
