#pragma once
// The shots of a play: WEAPON:DEGREES:POWER, optionally followed by :TAP_SECONDS:X:Y, a tap at a
// world position that many seconds of game time after the shot. A weapon is an id or a name.

#include <optional>
#include <string>
#include <vector>

struct Shot {
    int weapon = 0;
    double degrees = 0;
    double power = 0;
    std::optional<double> tapSeconds;
    double tapX = 0, tapY = 0;
};

// Throws std::runtime_error with one line that says what is wrong.
Shot parseShot(const std::string& text);
