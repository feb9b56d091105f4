#include "siege/hud/building/HudBuilding.h"

HudBuilding::HudBuilding(SiegeContext& context) : SiegeSubHud(context) { setName("hudBuilding"); }
