#pragma once
// A headless game in which a test puts a weapon where its ability should be seen, as if it had
// just been fired there: it is the flying projectile, awaits its tap, and damage is on.

#include <cmath>
#include <numbers>

#include "SiegeTestSupport.h"
#include "siege/world/blocks/Block.h"
#include "siege/world/projectiles/Projectile.h"
#include "siege/world/projectiles/ProjectileFactory.h"

namespace siegetest {

class AbilityScene : public Game {
public:
    // A level of blocks on the ground; each entry is x, material and model.
    void blocksAt(std::initializer_list<BlockEntry> blocks) {
        LevelLists l;
        l.blocks = std::vector<BlockEntry>(blocks);
        l.targets.emplace();
        load(l);
        // A level with nothing in it never moves, so it never rests either.
        if (blocks.size() > 0) untilRest();
    }
    Projectile& place(int weapon, double x, double y, double vx = 0, double vy = 0) {
        Projectile& p = context->shoot(weapon, 0, 0);
        p.setXY(x, y);
        p.physics->setVelocity(vx, vy);
        p.physics->setTorque(0);
        return p;
    }
    int count(int typeId) {
        int n = 0;
        for (const auto& o : world().objects())
            if (Projectile* p = o->asProjectile(); p && p->typeID == typeId) ++n;
        return n;
    }
    std::vector<Projectile*> all(int typeId) {
        std::vector<Projectile*> out;
        for (const auto& o : world().objects())
            if (Projectile* p = o->asProjectile(); p && p->typeID == typeId) out.push_back(p);
        return out;
    }
    Block* block(std::size_t i) {
        std::size_t n = 0;
        for (const auto& o : world().objects())
            if (auto* b = dynamic_cast<Block*>(o.get()); b && n++ == i) return b;
        return nullptr;
    }
    SiegeObject* target() {
        for (const auto& o : world().objects())
            if (o->isTreasure()) return o.get();
        return nullptr;
    }
    bool has(const SiegeObject* o) {
        for (const auto& p : world().objects())
            if (p.get() == o) return true;
        return false;
    }
    void seconds(double s) { frames(static_cast<int>(std::lround(s * 60))); }
};

}  // namespace siegetest
