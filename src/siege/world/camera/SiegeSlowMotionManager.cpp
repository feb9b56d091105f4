/*
 * Pairs an on/off flag with a fade of the vignette; the flag changes even when there is no
 * vignette to fade.
 */
#include "siege/world/camera/SiegeSlowMotionManager.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/Juggler.h"
#include "siege/world/ISiegeContext.h"

void SiegeSlowMotionManager::enable() {
    if (!allowed || active_) return;
    active_ = true;
    fadeVignette(1);
}

void SiegeSlowMotionManager::disable(bool forSure) {
    if (!active_ && !forSure) return;
    const bool was = active_;
    active_ = false;
    if (was || forSure) fadeVignette(0);
}

void SiegeSlowMotionManager::fadeVignette(float alpha) {
    auto shown = vignette.lock();
    if (!shown || context_->disposed()) return;
    Juggler& juggler = context_->uiJuggler();
    // Comes before the alpha test: a fade-in called off while alpha is still 0 must be removed, or
    // it would run on.
    juggler.removeTweens(shown.get());
    if (shown->alpha() == alpha) return;
    juggler.tween(shown.get(), VIGNETTE_TIME).alpha(alpha);
}
