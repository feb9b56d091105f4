// A tower stands still until it is hit: it sleeps soon after loading, drifts less than a unit,
// and waking it without a hit hurts nothing; what has nothing under it falls.

#include "SiegeAbilityScene.h"
#include "siege/world/blocks/BlockFactory.h"

using namespace siegetest;

TEST(SiegeWorldRest, TowersWithExactFacesSleepWithinASecondAndBarelyDrift) {
    for (int mat : {WOOD, STONE, STEEL, GLASS, ICE, STRAW, BRICK}) {
        Game g;
        const LevelLists level = tower(mat);
        g.load(level);
        const auto before = g.positions();
        int asleepAt = -1;
        for (int i = 1; i <= 60 && asleepAt < 0; ++i) {
            g.frames(1);
            if (g.allAsleep()) asleepAt = i;
        }
        EXPECT_GT(asleepAt, 0) << "material " << mat;
        g.frames(120);
        double drift = 0;
        const auto after = g.positions();
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i)
            drift = std::max(
                drift, std::hypot(after[i].first - before[i].first, after[i].second - before[i].second));
        EXPECT_LT(drift, 1.0) << "material " << mat;
        EXPECT_EQ(g.blocks(), 6);
        EXPECT_EQ(g.context->rests, 1);
    }
}

TEST(SiegeWorldRest, ABlockInTheAirFallsToTheGround) {
    Game g;
    LevelLists l;
    l.blocks = {{700, 300, 0, WOOD, SQUARE_M}};
    g.load(l);
    g.frames(180);
    EXPECT_NEAR(g.world().objects()[0]->y(), 16, 1.0);
}

TEST(SiegeWorldRest, WhatRestedOnADestroyedBlockFalls) {
    Game g;
    LevelLists l;
    l.blocks = {{700, 16, 0, STONE, SQUARE_M}, {700, 48, 0, WOOD, SQUARE_M}};
    g.load(l);
    g.untilRest();
    SiegeObject& top = *g.world().objects()[1];
    ASSERT_TRUE(top.physics->asleep());
    g.world().objects()[0]->die();
    g.frames(120);
    ASSERT_EQ(g.world().objects().size(), 1u);
    EXPECT_NEAR(top.y(), 16, 1.0);
}

TEST(SiegeWorldRest, WakingATowerWithoutAHitHurtsNothing) {
    for (int mat : {WOOD, GLASS, STRAW}) {
        Game g;
        g.load(tower(mat));
        g.untilRest();
        g.context->setAllowDamage(true);
        for (int round = 0; round < 5; ++round) {
            for (const auto& o : g.world().objects()) o->physics->wake();
            g.untilRest();
        }
        for (const auto& o : g.world().objects()) EXPECT_EQ(o->life, 100) << o->toString();
        EXPECT_EQ(g.context->score, 0);
    }
}

TEST(SiegeWorldRest, TheRestNoticeComesOncePerRest) {
    Game g;
    g.load(tower());
    EXPECT_GT(g.untilRest(), 0);
    g.frames(60);
    EXPECT_EQ(g.context->rests, 1);
    g.world().objects()[0]->physics->wake();
    g.world().objects()[0]->physics->setVelocity(0, 40);
    EXPECT_GT(g.untilRest(), 0);
    EXPECT_EQ(g.context->rests, 2);
}

TEST(SiegeWorldRest, AWorldInWhichNothingHasMovedGivesNoRestNotice) {
    Game g;
    g.load(LevelLists{});
    g.frames(60);
    EXPECT_EQ(g.context->rests, 0);
    // Once something has been awake, a rest is noticed.
    g.load(tower());
    EXPECT_GT(g.untilRest(), 0);
    EXPECT_EQ(g.context->rests, 1);
}

TEST(SiegeWorldRest, AShotDyingOnTheThornsEndsItsWaitForATapWithinThePass) {
    AbilityScene s;
    s.blocksAt({});
    Projectile& rocket = s.place(ProjectileFactory::PAPER_ROCKET, 1320, 0);
    rocket.setXY(1320, rocket.radius() + 10);  // above the ground, over the right thorns
    // A block right of the level, after the rocket in the list, counts only while a tap awaits.
    s.world().addObject(BlockFactory::generate(WOOD, SQUARE_M, *s.context), 1250, 300);
    ASSERT_TRUE(s.context->activeAbilityAwaits());
    s.frames(1);
    EXPECT_FALSE(s.has(&rocket));
    EXPECT_EQ(s.world().awakeCount, 0);
}
