/*
 * Turns the text of a shot into a Shot. parseShot splits it at the colons, looks up the weapon by
 * id or name and reads the other parts as finite numbers. The first part that does not fit throws
 * an error that quotes the whole shot, so the bad one can be found in a list.
 */
#include "ShotList.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "siege/world/projectiles/ProjectileFactory.h"

namespace {

// stod stops at the first character it cannot use, so the whole part must have been consumed:
// "12x" uses 2 of 3 characters and is refused. The test for an empty part is needed because there
// 0 used equals size 0. stod also accepts "inf" and "nan", which isfinite turns away.
double numberOf(const std::string& part, const std::string& shot, const char* what) {
    std::size_t used = 0;
    double v = 0;
    try {
        v = std::stod(part, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != part.size() || part.empty() || !std::isfinite(v))
        throw std::runtime_error("shot " + shot + ": " + what + " \"" + part + "\" is not a number");
    return v;
}

// Names match in any case, but an id must be written just as to_string writes it, so "01" does not
// match 1.
int weaponOf(const std::string& part, const std::string& shot) {
    std::string lower = part;
    // The lambda takes unsigned char because tolower is undefined for negative values other than
    // EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    for (int id : ProjectileFactory::ALL_PROJECTILES) {
        std::string name = ProjectileFactory::getTextureNameById(id);
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        if (name == lower || std::to_string(id) == part) return id;
    }
    throw std::runtime_error("shot " + shot + ": unknown weapon \"" + part + "\"");
}

}  // namespace

Shot parseShot(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string p; std::getline(in, p, ':');) parts.push_back(p);
    if (parts.size() != 3 && parts.size() != 6)
        throw std::runtime_error("shot " + text + ": expected WEAPON:DEGREES:POWER[:TAP_SECONDS:X:Y]");
    Shot s;
    s.weapon = weaponOf(parts[0], text);
    s.degrees = numberOf(parts[1], text, "angle");
    s.power = numberOf(parts[2], text, "power");
    if (s.power < 0 || s.power > 1) throw std::runtime_error("shot " + text + ": power must lie from 0 to 1");
    if (parts.size() == 6) {
        // A set tapSeconds is what marks a shot as having a tap; without it tapX and tapY stay 0
        // and shotText leaves them out.
        s.tapSeconds = numberOf(parts[3], text, "tap time");
        if (*s.tapSeconds < 0) throw std::runtime_error("shot " + text + ": tap time is negative");
        s.tapX = numberOf(parts[4], text, "tap x");
        s.tapY = numberOf(parts[5], text, "tap y");
    }
    return s;
}
