#pragma once
// Where a siege game takes the world's tunable numbers from: the configuration the game last
// applied (the server's copy when it sent one, else the shipped file), with the global numbers as
// the configuration holds them now.

#include "siege/world/misc/SiegeSettings.h"

class SiegeSettingsSource {
public:
    SiegeSettingsSource() = delete;
    static SiegeSettings current();
};
