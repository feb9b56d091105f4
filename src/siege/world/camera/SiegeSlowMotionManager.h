#pragma once
// The switch of slow motion. A shot allows it, a level start forbids it. While it is on, the
// vignette that the shooting HUD places frames the screen.

#include <memory>

class DisplayObject;
class ISiegeContext;

class SiegeSlowMotionManager {
public:
    static constexpr double VIGNETTE_TIME = 0.33;

    explicit SiegeSlowMotionManager(ISiegeContext& context) : context_(&context) {}

    // Begins slow motion when it is allowed: the vignette fades in.
    void enable();
    // Ends slow motion when it is on (or always, forSure): the vignette fades out.
    void disable(bool forSure = false);
    bool active() const { return active_; }
    ISiegeContext* context() const { return context_; }

    bool allowed = false;
    // Placed by the shooting HUD; none in a game without one.
    std::weak_ptr<DisplayObject> vignette;

private:
    void fadeVignette(float alpha);

    ISiegeContext* context_;
    bool active_ = false;
};
