#pragma once
// The heads-up display of the level editor.

#include "siege/hud/SiegeSubHud.h"

class HudBuilding : public SiegeSubHud {
public:
    explicit HudBuilding(SiegeContext& context);
};
