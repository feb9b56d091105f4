// The same level, shots and seed give the same level afterwards, bit for bit, in every run and
// in every build: the digest of the final state is a constant of this test. A change of physics
// or abilities that moves anything changes it, and must record the new one on purpose.

#include <bit>
#include <cstdint>
#include <cstdio>

#include "SiegeTestSupport.h"
#include "siege/world/projectiles/Projectile.h"
#include "siege/world/projectiles/ProjectileFactory.h"

using namespace siegetest;

namespace {

constexpr std::uint64_t RECORDED = 0xf73455746f9113b6ull;

class Digest {
public:
    void add(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h_ ^= (v >> (8 * i)) & 0xFF;
            h_ *= 1099511628211ull;
        }
    }
    void add(double v) { add(std::bit_cast<std::uint64_t>(v)); }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 14695981039346656037ull;
};

std::uint64_t playFixedLevel() {
    Game g;
    Random::seed(2024);
    LevelLists level = tower(WOOD, 760);
    const LevelLists second = tower(STONE, 980);
    level.blocks->insert(level.blocks->end(), second.blocks->begin(), second.blocks->end());
    level.targets->insert(level.targets->end(), second.targets->begin(), second.targets->end());
    g.load(level);
    g.untilRest();
    struct Shot {
        int weapon;
        double angle, power, tapAfter;
    };
    for (const Shot s :
         {Shot{ProjectileFactory::STEEL, 0.35, 0.75, -1}, Shot{ProjectileFactory::FRUIT, 0.6, 0.8, 0.7},
          Shot{ProjectileFactory::TNT, 0.5, 0.85, 1.0}, Shot{ProjectileFactory::ACID, 0.7, 0.8, -1}}) {
        g.context->shoot(s.weapon, s.angle, s.power);
        if (s.tapAfter >= 0) {
            g.frames(static_cast<int>(s.tapAfter * 60));
            g.context->tap(900, 80);
        }
        EXPECT_GT(g.untilRest(), 0);
    }
    Digest d;
    d.add(static_cast<std::uint64_t>(g.context->score));
    for (const auto& o : g.world().objects()) {
        d.add(static_cast<std::uint64_t>(o->uid()));
        d.add(o->x());
        d.add(o->y());
        d.add(o->physics->rotation());
        d.add(o->life);
    }
    return d.value();
}

}  // namespace

TEST(SiegeDeterminism, AFixedPlayEndsInTheRecordedState) {
    const std::uint64_t first = playFixedLevel();
    EXPECT_EQ(playFixedLevel(), first);
    char text[32];
    std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(first));
    EXPECT_EQ(first, RECORDED) << "digest " << text;
}
