// Every ability, shown by what it does to the level: how many objects there are, their lives,
// positions and sizes, and what each ability must leave alone.

#include <cmath>
#include <set>

#include "SiegeAbilityScene.h"
#include "platform/display/Quad.h"
#include "siege/graphics/GraphicalWorld.h"

using namespace siegetest;

namespace {
constexpr double COEFF_SPECIAL = 10, COEFF_GLOBAL = 0.88;
}

TEST(SiegeAbility, TheFruitSpitsFourSeedsTowardsTheTapThatFlyAndDamage) {
    AbilityScene s;
    s.blocksAt({{900, 16, 0, STONE, SQUARE_M}});
    Projectile& fruit = s.place(ProjectileFactory::FRUIT, 900, 220);
    const double fx = fruit.x(), fy = fruit.y();
    s.context->tap(900, 0);  // straight below
    s.context->tap(900, 0);  // once only: a second tap does nothing
    ASSERT_EQ(s.count(ProjectileFactory::FRUIT_SEED), 1);
    const Projectile* seed = s.all(ProjectileFactory::FRUIT_SEED)[0];
    // (36 + 10) x 0.75 from the fruit's centre, along the tap direction.
    EXPECT_NEAR(seed->x(), fx, 1e-6);
    EXPECT_NEAR(seed->y(), fy - 34.5, 1e-6);
    // Seeds that hit the block break, so each is counted when it first shows.
    std::set<unsigned> seen{seed->uid()};
    auto watch = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) {
            s.frames(1);
            for (Projectile* p : s.all(ProjectileFactory::FRUIT_SEED)) seen.insert(p->uid());
        }
    };
    watch(0.3);
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_TRUE(s.has(&fruit));
    // One every 0.14 s, each due on the frame after its time.
    watch(0.2);
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_FALSE(s.has(&fruit));
    s.seconds(1);
    EXPECT_LT(s.block(0)->life, 100) << "the seeds flew down onto the block";
}

TEST(SiegeAbility, TheRocketBoostsTowardsEachTapUntilItIsHit) {
    AbilityScene s;
    s.blocksAt({{1000, 16, 0, STEEL, SQUARE_L}});
    Projectile& rocket = s.place(ProjectileFactory::PAPER_ROCKET, 700, 300, 200, -50);
    const double m = rocket.physics->mass();
    s.context->tap(700, 600);  // straight up
    EXPECT_NEAR(rocket.physics->velocityX(), 200 * 0.025, 1);
    EXPECT_NEAR(rocket.physics->velocityY(), -50 * 0.025 + 1000, 1);
    EXPECT_NEAR(rocket.rotation(), 0, 1e-9);
    EXPECT_EQ(rocket.physics->torque(), 0);
    s.frames(10);
    s.context->tap(rocket.x() + 300, rocket.y());  // and now to the right
    EXPECT_GT(rocket.physics->velocityX(), 900);
    EXPECT_NEAR(rocket.physics->velocityY(), 0, 40);
    EXPECT_EQ(rocket.physics->mass(), m);
    // Once damaged it boosts no more.
    rocket.life = 99;
    const double vx = rocket.physics->velocityX();
    rocket.activateAbility(rocket.x(), -rocket.y() - 300);
    EXPECT_EQ(rocket.physics->velocityX(), vx);
    // Its first hit, a soft landing here, shows it damaged and ends the wait for a tap.
    Projectile& second = s.place(ProjectileFactory::PAPER_ROCKET, 700, 40);
    EXPECT_TRUE(s.context->activeAbilityAwaits());
    for (int i = 0; i < 120 && s.context->activeAbilityAwaits(); ++i) s.frames(1);
    EXPECT_FALSE(s.context->activeAbilityAwaits());
    ASSERT_TRUE(s.has(&second));
    EXPECT_EQ(second.currentDamageState, 1);
}

TEST(SiegeAbility, TheArmadilloSwellsTriplesItsMassAndDrops) {
    AbilityScene s;
    s.blocksAt({});
    Projectile& a = s.place(ProjectileFactory::ARMADILLO, 800, 300, 300, 100);
    const double m = a.physics->mass();
    a.physics->setTorque(4);
    s.context->tap(0, 0);
    EXPECT_EQ(a.physics->velocityX(), 0);
    EXPECT_EQ(a.physics->velocityY(), 0);
    EXPECT_EQ(a.physics->torque(), 2);
    EXPECT_FALSE(s.context->activeAbilityAwaits());
    s.frames(8);
    EXPECT_EQ(a.size(), 80);
    EXPECT_DOUBLE_EQ(a.physics->mass(), 3 * m);
    // Once only: it swells no further, nor gains more mass.
    a.activateAbility(0, 0);
    s.frames(8);
    EXPECT_DOUBLE_EQ(a.physics->mass(), 3 * m);
    s.untilRest();
    // It fell straight down and lies on the ground on its swollen body, the radius of 20 scaled
    // as the size.
    EXPECT_NEAR(a.x(), 800, 25);
    EXPECT_NEAR(a.y(), 20 * 80.0 / 48, 0.5);
}

TEST(SiegeAbility, TheHedgehogSpinsOnTapAndGrindsWhatItTouches) {
    auto moved = [](bool tap) {
        AbilityScene s;
        // A round block that the hedgehog rests against; its radius is 16 as the hedgehog's.
        s.blocksAt({{800, 16, 0, STONE, CIRCLE_S}});
        const double y = s.block(0)->y();
        Projectile& h = s.place(ProjectileFactory::HEDGEHOG, 832.5, y);
        s.frames(20);
        const double before = s.block(0)->rotation();
        if (tap) {
            // It landed, which ends the wait for a tap, but its spin is still there to use.
            h.activateAbility(0, 0);
            EXPECT_EQ(h.physics->torque(), 40);
        }
        s.frames(60);
        return s.block(0)->physics->rotation() - before;
    };
    // Counter-clockwise at 40, it turns its neighbour the other way, 0.8 less spin each frame.
    EXPECT_EQ(moved(false), 0);
    EXPECT_LT(moved(true), -0.2);
}

// The blast of both bombs: blocks within range take damage that falls with distance, banana
// targets never do, and a bomb that leaves the world does not explode at all.
TEST(SiegeAbility, BombsBlastBlocksWithFalloffAndSpareTargets) {
    struct Case {
        int weapon;
        double range;
        bool tap;
        double wait;
    };
    for (const Case c :
         {Case{ProjectileFactory::TNT, 160, true, 0}, Case{ProjectileFactory::TNT, 160, false, 10},
          Case{ProjectileFactory::SUPER_BOMB, 320, false, 5}}) {
        AbilityScene s;
        const double near = c.range * 0.7, far = c.range * 0.92, out = c.range * 1.2;
        LevelLists l;
        l.blocks = {{700 + near, 24, 0, STEEL, SQUARE_M},
                    {700 + far, 24, 0, STEEL, SQUARE_M},
                    {700 + out, 24, 0, STEEL, SQUARE_M}};
        l.targets = {{700 - near, 20, 0}};
        s.load(l);
        s.untilRest();
        Block *nearBlock = s.block(0), *farBlock = s.block(1), *outBlock = s.block(2);
        Projectile& bomb = s.place(c.weapon, 700, 20);
        s.seconds(c.wait - 0.2);
        ASSERT_TRUE(s.has(&bomb)) << c.weapon;
        if (c.tap) s.context->tap(0, 0);
        s.seconds(1);
        EXPECT_FALSE(s.has(&bomb));
        ASSERT_TRUE(s.has(nearBlock) && s.has(farBlock) && s.has(outBlock));
        EXPECT_LT(nearBlock->life, farBlock->life) << c.weapon;
        EXPECT_LT(farBlock->life, 100) << c.weapon;
        EXPECT_EQ(outBlock->life, 100) << c.weapon;
        ASSERT_TRUE(s.target());
        EXPECT_EQ(s.target()->life, 100);
        EXPECT_GT(s.world().quakeValue(), 0);
    }
    AbilityScene s;
    s.blocksAt({{700, 24, 0, STEEL, SQUARE_M}});
    Projectile& lost = s.place(ProjectileFactory::TNT, 700, -150);
    s.frames(2);
    EXPECT_FALSE(s.has(&lost));
    s.seconds(1);
    EXPECT_EQ(s.world().quakeValue(), 0);
    EXPECT_EQ(s.block(0)->life, 100);
}

TEST(SiegeAbility, TheSuperBombsBlastDrawsAWhiteCurtainThatFades) {
    AbilityScene s;
    s.blocksAt({});
    s.place(ProjectileFactory::SUPER_BOMB, 800, 20);
    auto curtains = [&] {
        int n = 0;
        Sprite& layer = s.world().graphics().layer(GraphicalWorld::LAYER_FX_FRONT_PARTICLES);
        for (int i = 0; i < layer.numChildren(); ++i)
            if (auto* q = dynamic_cast<Quad*>(layer.getChildAt(i)); q && q->width() >= 1800) ++n;
        return n;
    };
    s.seconds(4.9);
    EXPECT_EQ(curtains(), 0);
    s.seconds(0.2);
    EXPECT_EQ(curtains(), 1);
    s.seconds(0.6);
    EXPECT_EQ(curtains(), 0);
}

TEST(SiegeAbility, AcidBurstsIntoFiveDropsAtItsFirstHit) {
    AbilityScene s;
    s.blocksAt({});
    Projectile& flask = s.place(ProjectileFactory::ACID, 800, 80);
    for (int i = 0; i < 120 && s.has(&flask); ++i) s.frames(1);
    EXPECT_FALSE(s.has(&flask));
    EXPECT_EQ(s.count(ProjectileFactory::ACID_DROP), 5);
    // Drops end by themselves within three to four seconds.
    s.seconds(4.1);
    EXPECT_EQ(s.count(ProjectileFactory::ACID_DROP), 0);
}

// Per second of contact: acid eats blocks at `damage`, steel at `damageToSteel`, and spares glass
// and ice; the Sun burns at its own rate and spares ice.
TEST(SiegeAbility, AcidAndTheSunEatWhatTheyTouchAtTheirRates) {
    struct Case {
        int weapon, mat;
        double rate;  // of the weapon, per second, before the block's durability
    };
    const Case cases[] = {{ProjectileFactory::ACID_DROP, WOOD, 0.05},
                          {ProjectileFactory::ACID_DROP, STONE, 0.05},
                          {ProjectileFactory::ACID_DROP, STEEL, 0.3},
                          {ProjectileFactory::ACID_DROP, GLASS, 0},
                          {ProjectileFactory::ACID_DROP, ICE, 0},
                          {ProjectileFactory::SUN, WOOD, 0.08},
                          {ProjectileFactory::SUN, ICE, 0}};
    for (const Case& c : cases) {
        AbilityScene s;
        s.blocksAt({{800, 32, 0, c.mat, SQUARE_L}});
        Projectile& p = s.place(c.weapon, 800, 80);
        // It lands on the block softly before the clock starts.
        s.context->setAllowDamage(false);
        s.seconds(0.5);
        ASSERT_TRUE(s.has(&p));
        s.context->setAllowDamage(true);
        Block& b = *s.block(0);
        const double life = b.life;
        s.seconds(1);
        const double expected = c.rate * COEFF_SPECIAL * COEFF_GLOBAL / b.material.durability();
        EXPECT_NEAR(life - b.life, expected, 0.1 * expected + 1e-9) << c.weapon << " on " << c.mat;
    }
}

TEST(SiegeAbility, TheSunEntersAtHalfSizeAndSwellsToItsEndAfterItsFirstHit) {
    AbilityScene s;
    s.blocksAt({});
    Projectile& sun = s.place(ProjectileFactory::SUN, 800, 200);
    EXPECT_EQ(sun.size(), 20);
    double smallest = sun.size();
    int landed = -1, died = -1;
    for (int i = 0; i < 60 * 8 && died < 0; ++i) {
        s.frames(1);
        if (!s.has(&sun)) {
            died = i;
        } else {
            smallest = std::min(smallest, sun.size());
            if (landed < 0 && sun.size() > 20) landed = i;
        }
    }
    EXPECT_EQ(smallest, 20);
    ASSERT_GE(landed, 0);
    ASSERT_GT(died, landed);
    // From 20 to above 60 at 10 a second of game time.
    const double lasted = (died - landed) * FRAME;
    EXPECT_GT(lasted, 3.9);
    EXPECT_LT(lasted, 4.3);
}

// Each special weapon ends by itself; a paused game holds the timer.
TEST(SiegeAbility, SelfDestructTimersEndEachSpecialWeaponAndPauseWithTheGame) {
    const std::pair<int, double> timers[] = {
        {ProjectileFactory::FRUIT, 12},    {ProjectileFactory::PAPER_ROCKET, 12},
        {ProjectileFactory::ARMADILLO, 8}, {ProjectileFactory::TNT, 10},
        {ProjectileFactory::HEDGEHOG, 8},  {ProjectileFactory::ACID, 10},
        {ProjectileFactory::SUN, 6},       {ProjectileFactory::SUPER_BOMB, 5}};
    for (const auto& [weapon, t] : timers) {
        AbilityScene s;
        s.blocksAt({});
        s.world().physics().setGravity(0);
        Projectile& p = s.place(weapon, 800, 400);
        s.context->setPaused(true);
        s.seconds(2);
        s.context->setPaused(false);
        s.seconds(t - 0.1);
        EXPECT_TRUE(s.has(&p)) << weapon;
        s.seconds(0.2);
        EXPECT_FALSE(s.has(&p)) << weapon;
    }
}

TEST(SiegeAbility, ALoadEndsWhatTheOldLevelStartedAndNothingElse) {
    AbilityScene s;
    s.blocksAt({{900, 16, 0, STONE, SQUARE_M}});
    s.place(ProjectileFactory::FRUIT, 900, 220);
    s.context->tap(900, 0);  // one seed now, three to come
    s.place(ProjectileFactory::PAPER_ROCKET, 700, 300);
    s.context->tap(700, 600);                                          // its marker and smoke
    s.place(ProjectileFactory::SUPER_BOMB, 800, 20).die(true, false);  // the curtain and the blast
    s.frames(1);
    GraphicalWorld& g = s.world().graphics();
    ASSERT_GT(g.layer(GraphicalWorld::LAYER_FX_FRONT_PARTICLES).numChildren(), 0);
    ASSERT_GT(g.layer(GraphicalWorld::LAYER_FX_FRONT_ANIMATIONS).numChildren(), 0);
    bool othersRan = false;
    s.context->juggler().delayedCall(0.5, [&] { othersRan = true; });

    s.load(tower());
    EXPECT_EQ(g.layer(GraphicalWorld::LAYER_FX_FRONT_PARTICLES).numChildren(), 0);
    EXPECT_EQ(g.layer(GraphicalWorld::LAYER_FX_FRONT_ANIMATIONS).numChildren(), 0);
    EXPECT_EQ(g.numChildren(), GraphicalWorld::LAYERS_COUNT) << "the rocket's marker is gone too";
    s.seconds(1);
    EXPECT_EQ(s.count(ProjectileFactory::FRUIT_SEED), 0) << "the fruit's last seeds stayed in its level";
    for (std::size_t i = 0; s.block(i); ++i) EXPECT_EQ(s.block(i)->life, 100) << i;
    EXPECT_TRUE(othersRan) << "what others scheduled on the game clock runs on";
}
