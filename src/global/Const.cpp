/*
 * Lowers the frame rates and spots slow devices; the system text is lowercased first, so
 * "iPhone3,1" matches, but only when iOS is true.
 */
#include "global/Const.h"

#include <algorithm>
#include <cctype>
#include <string>

void Const::lowerFrameRatesForSlowDevice() {
    FPS_FULL = 31;
    FPS_HALF = 15;
    FPS_SIEGE = 15;
}

bool Const::slowDevice(bool iOS, std::string_view osText) {
    std::string lower(osText);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return iOS && lower.find("iphone3") != std::string::npos;
}
