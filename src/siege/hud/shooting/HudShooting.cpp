#include "siege/hud/shooting/HudShooting.h"

HudShooting::HudShooting(SiegeContext& context) : SiegeSubHud(context) { setName("hudShooting"); }
