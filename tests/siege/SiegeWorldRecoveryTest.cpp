// A step that yields a value that is not finite fails: the last good state comes back and play
// goes on; only repeated failures alert the player. Damage follows the collision rule exactly.

#include <limits>

#include "SiegeTestSupport.h"
#include "siege/world/blocks/Block.h"
#include "siege/world/projectiles/Projectile.h"
#include "siege/world/projectiles/ProjectileFactory.h"

using namespace siegetest;

TEST(SiegeWorldRecovery, ANonFiniteStepIsUndoneAndPlayGoesOn) {
    // 1e8 units is beyond any level; the engine itself would bound a huge velocity.
    for (double poison :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e8}) {
        Errors errors;
        Game g;
        g.load(tower());
        g.untilRest();
        const auto before = g.positions();
        SiegeObject& victim = *g.world().objects()[2];
        victim.physics->wake();
        if (std::isfinite(poison))
            victim.physics->setX(poison);
        else
            victim.physics->setVelocity(poison, poison);
        g.frames(1);
        EXPECT_TRUE(errors.contains("PHYSICS BROKE BADLY")) << poison;
        const auto after = g.positions();
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i) {
            EXPECT_TRUE(std::isfinite(after[i].first) && std::isfinite(after[i].second));
            EXPECT_NEAR(after[i].first, before[i].first, 1.0);
        }
        g.frames(120);
        for (const auto& o : g.world().objects()) EXPECT_FALSE(o->physics->anyNaNs());
        EXPECT_EQ(g.context->alerts, 0);
    }
}

TEST(SiegeWorldRecovery, AnObjectAddedAfterTheLastGoodStepIsRemoved) {
    Errors errors;
    Game g;
    g.load(tower());
    g.untilRest();
    Projectile& p = g.context->shoot(ProjectileFactory::STRAW, 0.3, 0.8);
    p.physics->setVelocity(std::numeric_limits<double>::quiet_NaN(), 0);
    g.frames(1);
    EXPECT_EQ(g.world().objectsCount, 7);
    EXPECT_EQ(g.context->flyingProjectile(), nullptr);
}

TEST(SiegeWorldRecovery, FiveFailuresInARowAlertAndLeave) {
    Errors errors;
    Game g;
    g.load(tower());
    // The load itself is a good state to come back to.
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(g.world().objects().size(), 7u);
        g.world().objects()[0]->physics->wake();
        g.world().objects()[0]->physics->setVelocity(std::numeric_limits<double>::quiet_NaN(), 0);
        g.world().updatePhysics();
    }
    EXPECT_EQ(g.context->alerts, 1);
    EXPECT_TRUE(g.context->left);
    EXPECT_TRUE(g.context->paused());
}

TEST(SiegeObjectDamage, HitsFollowTheCollisionRule) {
    Game g;
    LevelLists l;
    l.blocks = {{700, 16, 0, WOOD, SQUARE_M}};
    g.load(l);
    auto& block = static_cast<Block&>(*g.world().objects()[0]);
    g.context->setAllowDamage(true);
    // A ground hit of 31.9 is truncated away; 63.9 is 63 >> 5 = 1, times 10.
    block.onCollision({31.9, 0, nullptr, true});
    EXPECT_EQ(block.life, 100);
    block.onCollision({63.9, 0, nullptr, true});
    EXPECT_NEAR(block.life, 100 - 10 * 0.88 / 0.1, 1e-9);
    EXPECT_EQ(block.currentDamageState, 2);
    // A projectile's hit doubles: 0.2 x 2 x 10 x 0.88 / 0.1 = 35.2.
    Projectile& p = g.context->shoot(ProjectileFactory::WOOD, 0, 0);
    block.heal();
    block.onCollision({0, 0.2, p.physics.get(), false});
    EXPECT_NEAR(block.life, 100 - 35.2, 1e-9);
    EXPECT_EQ(block.currentDamageState, 1);
    EXPECT_TRUE(g.context->worldDamaged);
    // Before the first shot nothing takes damage.
    g.context->setAllowDamage(false);
    const double life = block.life;
    block.onCollision({0, 5, p.physics.get(), false});
    EXPECT_EQ(block.life, life);
}

TEST(SiegeWorldShots, TheSameShotsAndSeedGiveTheSameLevel) {
    auto play = [] {
        Game g;
        g.load(tower());
        g.untilRest();
        g.context->shoot(ProjectileFactory::STEEL, 0.35, 0.75);
        g.untilRest();
        g.context->shoot(ProjectileFactory::TNT, 0.5, 0.9);
        g.frames(40);
        g.context->tap(800, 100);
        g.untilRest();
        return std::make_pair(g.positions(), g.context->score);
    };
    const auto first = play();
    const auto second = play();
    EXPECT_EQ(first, second);
}

TEST(SiegeWorldRecovery, AFailedStepRightAfterALoadKeepsTurnedBlocksTurned) {
    // The load's own record, and the one after the first good step, both come back here.
    for (int goodSteps : {0, 1}) {
        Errors errors;
        Game g;
        g.load(tower());
        g.frames(goodSteps);
        SiegeObject& plank = *g.world().objects()[2];
        plank.physics->wake();
        plank.physics->setVelocity(std::numeric_limits<double>::quiet_NaN(), 0);
        g.frames(1);
        ASSERT_TRUE(errors.contains("PHYSICS BROKE BADLY")) << goodSteps;
        // The posts stand on end; the planks lie flat.
        const LevelLists level = tower();
        ASSERT_EQ(g.world().objects().size(), level.blocks->size() + 1);
        for (std::size_t i = 0; i < level.blocks->size(); ++i) {
            const SiegeObject& o = *g.world().objects()[i];
            EXPECT_NEAR(o.physics->rotation(), (*level.blocks)[i].r, 0.01) << goodSteps << " block " << i;
            EXPECT_NEAR(o.rotation(), (*level.blocks)[i].r, 0.01) << goodSteps << " block " << i;
        }
    }
}
