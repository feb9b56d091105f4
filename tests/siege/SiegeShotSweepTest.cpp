// Every shot comes to rest, so that a game always ends: a sweep of angles, powers and every
// shootable weapon at three towers of different materials. Weapons with a tap ability are tapped
// at a fixed time after the shot, at the tower. Game time is counted, never wall time.

#include <cstdio>
#include <numbers>
#include <sstream>

#include "SiegeTestSupport.h"
#include "siege/world/projectiles/ProjectileFactory.h"

using namespace siegetest;

namespace {

constexpr double ANGLES[] = {0.1, 0.35, 0.6, 0.85, 1.1};
constexpr double POWERS[] = {0.45, 0.7, 0.95};
constexpr double TAP_AFTER = 0.8;
constexpr double TAP_X = 800, TAP_Y = 100;
constexpr int SOON = 25 * 60, LIMIT = 60 * 60;

// Two storeys of posts and planks with a target on top; each storey of its own materials.
LevelLists mixedTower(int lowPosts, int lowPlank, int highPosts, int highPlank) {
    LevelLists l = tower();
    const int mats[] = {lowPosts, lowPosts, lowPlank, highPosts, highPosts, highPlank};
    for (std::size_t i = 0; i < l.blocks->size(); ++i) (*l.blocks)[i].mat = mats[i];
    return l;
}

struct TowerCase {
    const char* name;
    LevelLists level;
};

TowerCase towerCase(int i) {
    switch (i) {
        case 0: return {"wood", tower(WOOD)};
        case 1: return {"stone and steel", mixedTower(STONE, STEEL, STEEL, STONE)};
        default: return {"glass and ice", mixedTower(GLASS, ICE, ICE, GLASS)};
    }
}

// Frames from the shot until the game rests; LIMIT + 1 when it never does.
int framesToRest(const LevelLists& level, int weapon, double angle, double power) {
    Game g;
    g.load(level);
    if (g.untilRest() < 0) return LIMIT + 1;
    const int rests = g.context->rests;
    g.context->shoot(weapon, angle, power);
    const int tapAt = static_cast<int>(TAP_AFTER * 60);
    for (int i = 1; i <= LIMIT; ++i) {
        if (i == tapAt) g.context->tap(TAP_X, TAP_Y);
        g.context->frame(FRAME);
        if (g.context->rests > rests) return i;
    }
    return LIMIT + 1;
}

class SiegeShotSweep : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(SiegeShotSweep, EveryShotComesToRest) {
    const TowerCase t = towerCase(GetParam());
    int shots = 0, soon = 0, inTime = 0, slowest = 0;
    std::ostringstream slow;
    for (int weapon : ProjectileFactory::ALL_PROJECTILES)
        for (double angle : ANGLES)
            for (double power : POWERS) {
                const int f = framesToRest(t.level, weapon, angle, power);
                ++shots;
                soon += f <= SOON;
                inTime += f <= LIMIT;
                slowest = std::max(slowest, f);
                if (f > SOON) slow << " " << weapon << "@" << angle << "/" << power << "=" << f / 60.0 << "s";
            }
    std::printf("%s: %d shots, %d at rest within 25 s, %d within 60 s, slowest %.2f s\n", t.name, shots, soon,
                inTime, slowest / 60.0);
    EXPECT_EQ(inTime, shots) << t.name << ":" << slow.str();
    EXPECT_GE(soon * 100, shots * 99) << t.name << ": " << soon << " of " << shots << ";" << slow.str();
}

INSTANTIATE_TEST_SUITE_P(Towers, SiegeShotSweep, ::testing::Values(0, 1, 2));
