/*
 * Measures a level and its shots against the campaign's rules without replaying them. layoutFaults
 * turns each block and target into a convex polygon and compares it with the area, the grid and
 * the polygons before it, while Rewards works out from configured prices whether a player could
 * have paid for the weapons. Broken rules come back as sentences for the caller to report. Nothing
 * is kept between calls except the prices that Rewards reads once in its constructor.
 */
#include "Campaign.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "data/user/UserDataModel.h"
#include "siege/slingshot/SlingshotStrings.h"
#include "siege/world/blocks/BlockModelFactory.h"
#include "siege/world/headless/HeadlessSiegeContext.h"
#include "siege/world/projectiles/Projectile.h"
#include "siege/world/projectiles/ProjectileFactory.h"
#include "siege/world/treasure/Treasure.h"

namespace Campaign {
namespace {
constexpr double PI = std::numbers::pi;
// Objects may touch face to face; closer than this counts as overlapping.
constexpr double TOUCH = 0.5;
constexpr double GRID_TOLERANCE = 1e-9;

struct P {
    double x, y;
};
using Outline = std::vector<P>;

// Gives the corners in world units: laid out around the origin, turned by r radians, then moved to
// x, y. The turn has to come before the move, or the object would swing around the world's origin.
// Each outline is convex, which separated() relies on.
Outline outline(SiegeObjectShape shape, double w, double h, double x, double y, double r) {
    Outline local;
    const double hw = w / 2 - TOUCH, hh = h / 2 - TOUCH;
    // A circle becomes 24 corners, one every 15 degrees, with w alone giving the radius: w = 40
    // puts them 19.5 from the centre.
    if (SiegeObjectShapes::isCircle(shape) || shape == SiegeObjectShape::BANANAS) {
        for (int i = 0; i < 24; ++i)
            local.push_back({hw * std::cos(i * PI / 12), hw * std::sin(i * PI / 12)});
    } else if (SiegeObjectShapes::isTriangle(shape)) {
        // The right angle at the upper left, as the physics builds it; pulled in towards the
        // centroid so that faces laid together do not count.
        const double k = (w / 2 - 3 * TOUCH) / (w / 2);
        // With w = h = 60, k is 28.5 / 30 = 0.95, so the corners lie at 28.5 instead of 30.
        local = {{-w / 2 * k, -h / 2 * k}, {w / 2 * k, h / 2 * k}, {-w / 2 * k, h / 2 * k}};
    } else {
        local = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    }
    Outline world;
    for (const P& p : local)
        world.push_back(
            {x + p.x * std::cos(r) - p.y * std::sin(r), y + p.x * std::sin(r) + p.y * std::cos(r)});
    return world;
}

// Two convex polygons are apart exactly when, seen along the normal of some edge of either one,
// their extents do not overlap, so trying every edge of both is enough. The normal is not scaled
// to length 1, as only the order of the projections matters. Extents that just meet count as
// apart.
bool separated(const Outline& a, const Outline& b) {
    for (const Outline* o : {&a, &b}) {
        for (std::size_t i = 0; i < o->size(); ++i) {
            const P p = (*o)[i], q = (*o)[(i + 1) % o->size()];
            const double nx = q.y - p.y, ny = p.x - q.x;
            double minA = 1e18, maxA = -1e18, minB = 1e18, maxB = -1e18;
            for (const P& v : a)
                minA = std::min(minA, v.x * nx + v.y * ny), maxA = std::max(maxA, v.x * nx + v.y * ny);
            for (const P& v : b)
                minB = std::min(minB, v.x * nx + v.y * ny), maxB = std::max(maxB, v.x * nx + v.y * ny);
            if (maxA <= minB || maxB <= minA) return true;
        }
    }
    return false;
}

bool onGrid(double v) { return std::abs(v - std::round(v)) < GRID_TOLERANCE; }
// Takes radians: 3π/4 gives 3 and passes, π/6 gives about 0.67 and fails. The tolerance absorbs
// the rounding of π.
bool eighthTurn(double r) { return std::abs(r / (PI / 4) - std::round(r / (PI / 4))) < 1e-9; }

std::string where(const char* what, std::size_t i) { return std::string(what) + " " + std::to_string(i + 1); }
}  // namespace

double maxPower(double degrees) {
    // The pull is opposite to the shot, in the band's display axes (y down).
    const double a = PI - degrees * PI / 180;
    // The remainder brings the difference into -π to π, so two directions on either side of the
    // wrap still compare as close. After the division below, 0 means along the shaft and 1 the
    // edge of its influence, between which the limit changes linearly.
    double d = std::abs(std::remainder(a - SlingshotStrings::SHAFT_ANGLE, 2 * PI));
    d /= SlingshotStrings::SHAFT_ANGLE_MAX_PROXIMITY;
    const double limit =
        d < 1 ? SlingshotStrings::MAX_STRETCH_AT_SHAFT +
                    (SlingshotStrings::MAX_STRETCH - SlingshotStrings::MAX_STRETCH_AT_SHAFT) * d
              : SlingshotStrings::MAX_STRETCH;
    // As a share of the full stretch, so 1 is the most that any angle allows.
    return limit / SlingshotStrings::MAX_STRETCH;
}

// Asks the projectile itself, built in a headless game made for this one question.
bool tapWeapon(int weaponId) {
    HeadlessSiegeContext game;
    return ProjectileFactory::generate(weaponId, game)->hasActiveAbility();
}

bool starterWeapon(int weaponId) {
    const auto starters = UserInvertoryDefaults::getDefaultUnlockedProjectiles();
    return std::find(starters.begin(), starters.end(), weaponId) != starters.end();
}

std::vector<std::string> layoutFaults(const LevelLists& level) {
    std::vector<std::string> faults;
    std::vector<Outline> outlines;
    const auto check = [&](const std::string& name, SiegeObjectShape shape, double w, double h, double x,
                           double y, double r) {
        if (!onGrid(x) || !onGrid(y)) faults.push_back(name + " is not at whole coordinates");
        if (!eighthTurn(r)) faults.push_back(name + " is not turned by a multiple of 45 degrees");
        // The added 2 * TOUCH cancels what outline() takes off circles and boxes, so these meet
        // the area's edge at full size; the overlap test below uses the shrunken outline.
        Outline o = outline(shape, w + 2 * TOUCH, h + 2 * TOUCH, x, y, r);
        for (const P& p : o) {
            if (p.x < AREA_LEFT - 1e-6 || p.x > AREA_RIGHT + 1e-6 || p.y < AREA_BOTTOM - 1e-6 ||
                p.y > AREA_TOP + 1e-6) {
                faults.push_back(name + " reaches out of the level area");
                break;
            }
        }
        o = outline(shape, w, h, x, y, r);
        // Compares with earlier objects only, so a pair is reported once, under the later one.
        // Numbers run on from blocks to targets: after 3 known blocks the first target is object
        // 4.
        for (std::size_t i = 0; i < outlines.size(); ++i)
            if (!separated(o, outlines[i]))
                faults.push_back(name + " overlaps object " + std::to_string(i + 1));
        outlines.push_back(std::move(o));
    };
    const auto& blocks = level.blocks ? *level.blocks : std::vector<BlockEntry>{};
    const auto& targets = level.targets ? *level.targets : std::vector<TargetEntry>{};
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const BlockEntry& b = blocks[i];
        // Without a known model there is no row to take a size from, so the block is reported and
        // left out of the other checks.
        if (!BlockModelFactory::known(b.mdl)) {
            faults.push_back(where("block", i) + " has no known model");
            continue;
        }
        // Models count from 1 and the table from 0.
        const auto& row = BlockModelFactory::TABLE[static_cast<std::size_t>(b.mdl - 1)];
        const Vector2D d = SiegeObjectShapes::calculateDimensions(row.shape, row.size);
        check(where("block", i), row.shape, d.x, d.y, b.x, b.y, b.r);
    }
    for (std::size_t i = 0; i < targets.size(); ++i)
        check(where("target", i), SiegeObjectShape::BANANAS, Treasure::SIZE, Treasure::SIZE, targets[i].x,
              targets[i].y, targets[i].r);
    if (targets.empty() || targets.size() > static_cast<std::size_t>(MAX_TARGETS))
        faults.push_back("it has " + std::to_string(targets.size()) + " targets, where 1 to 5 are allowed");
    return faults;
}

// A missing path reads as 0 or as an empty list. With no prices at all, allowed() refuses any list
// that holds a shot.
Rewards::Rewards(const nlohmann::json& config) {
    baseReward_ = config.value("/global/REWARD_FOR_SINGLE"_json_pointer, 0L);
    for (const auto& p : config.value("/items/projectiles"_json_pointer, nlohmann::json::array())) {
        prices_.push_back({p.value("id", 0), p.value("/unlockPrice/bananas"_json_pointer, 0L),
                           p.value("baseUsagePrice", 0L)});
    }
}

long Rewards::bananasBefore(int levelNum) const {
    // Three stars pay the level's number times 100, 200 and 300, and every game the base reward.
    long bananas = 1000;
    // Level 1 starts with 1000. With a base reward of 50, level 3 has 1000 + 650 + 1250 = 2900.
    for (int k = 1; k < levelNum; ++k) bananas += baseReward_ + 600L * k;
    return bananas;
}

// Adds up the whole solution before comparing: a weapon's unlock price counts once, its usage
// price for each shot. Two shots of a weapon that unlocks for 500 and costs 20 to use come to 540.
// `why` is written only on refusal and may be null.
bool Rewards::allowed(const std::vector<Shot>& shots, int levelNum, std::string* why) const {
    const auto refuse = [why](std::string text) {
        if (why) *why = std::move(text);
        return false;
    };
    long cost = 0;
    std::vector<int> unlocked;
    for (const Shot& s : shots) {
        if (levelNum <= 10 && s.weapon != 1)
            return refuse("levels 1 to 10 are won with the straw ball alone");
        const auto it =
            std::find_if(prices_.begin(), prices_.end(), [&](const Price& p) { return p.id == s.weapon; });
        if (it == prices_.end()) return refuse("weapon " + std::to_string(s.weapon) + " is not sold");
        if (!starterWeapon(s.weapon) &&
            std::find(unlocked.begin(), unlocked.end(), s.weapon) == unlocked.end()) {
            // A price of 0, which a missing entry also reads as, means not for sale for bananas
            // rather than free.
            if (it->unlockBananas <= 0)
                return refuse("weapon " + std::to_string(s.weapon) + " cannot be unlocked with bananas");
            cost += it->unlockBananas;
            unlocked.push_back(s.weapon);
        }
        cost += it->usage;
    }
    if (cost > bananasBefore(levelNum))
        return refuse("its weapons cost " + std::to_string(cost) + " bananas, more than the " +
                      std::to_string(bananasBefore(levelNum)) + " a player has by then");
    return true;
}
}  // namespace Campaign
