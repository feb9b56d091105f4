#pragma once
// Where a siege game takes the world's tunable numbers from: the configuration as the game holds
// it now, the server's numbers and tables when it sent them, else the shipped file's.

#include <optional>
#include <string_view>

#include "siege/world/misc/SiegeSettings.h"

class Conf;

class SiegeSettingsSource {
public:
    SiegeSettingsSource() = delete;
    static SiegeSettings current();
    static SiegeSettings from(const Conf& conf);
    // For programs without a game, such as the level tool: applies a configuration's text to the
    // game's configuration, as a start-up would, and takes the settings from it. None when the text
    // is no configuration.
    static std::optional<SiegeSettings> applied(std::string_view configText);
};
