/*
 * Binds the HUD to its context and changes its enabled flag and touchability together.
 */
#include "siege/hud/SiegeSubHud.h"

#include "siege/SiegeContext.h"

SiegeSubHud::SiegeSubHud(SiegeContext& ctx) : context(ctx), assets(ctx.assetsUI()) {}

void SiegeSubHud::setEnabled(bool value) {
    enabled_ = value;
    setTouchable(value);
}
