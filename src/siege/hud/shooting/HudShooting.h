#pragma once
// The heads-up display of shooting play, in every game mode.

#include "siege/hud/SiegeSubHud.h"

class HudShooting : public SiegeSubHud {
public:
    explicit HudShooting(SiegeContext& context);
};
