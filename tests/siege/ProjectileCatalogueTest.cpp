// The projectile catalogue as the world builds from it: each id's material, display and body, the
// names and pictures the shop and the HUD show, and the damage pictures of a first hit.

#include <stdexcept>

#include "SiegeAbilityScene.h"
#include "siege/graphics/GraphicalObject.h"
#include "siege/world/misc/SiegeSettings.h"

using namespace siegetest;

namespace {
constexpr double PROJECTILE_DURABILITY = 0.6;
}

// A ball at rest on the ground lies at the height of its body's radius: the diameter less the
// inset, halved to a whole unit.
TEST(ProjectileCatalogue, EachIdIsBuiltWithItsMaterialDisplayAndBody) {
    struct Case {
        int id;
        const char* material;
        double size, radius, damageMultiplier, rollingFriction;
        bool damagePictures;
    };
    const Case cases[] = {
        {ProjectileFactory::STRAW, "straw", 50, 22, 0.5, 64, true},
        {ProjectileFactory::PAPER_ROCKET, "rubber", 48, 16, 2, 0.9, true},
        {ProjectileFactory::TNT, "steel", 48, 18, 1, 0.125, false},
        {ProjectileFactory::SUPER_BOMB, "steel", 32, 14, 0.1, 0.25, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.id);
        AbilityScene s;
        s.blocksAt({});
        const siege::ProjectileVO vo = ProjectileFactory::generateVO(k.id, s.context->settings());
        const double configured = s.context->settings().getProjectileProps(k.id).material.durability;
        Projectile& p = s.place(k.id, 800, 60);
        EXPECT_EQ(p.material.name(), k.material);
        EXPECT_EQ(p.material.damageMultiplier(), k.damageMultiplier);
        EXPECT_EQ(p.material.rollingFriction(), k.rollingFriction);
        EXPECT_DOUBLE_EQ(p.material.durability(), configured * PROJECTILE_DURABILITY);
        EXPECT_EQ(vo.material.durability(), configured);
        EXPECT_EQ(p.damageStates, k.damagePictures);
        EXPECT_FLOAT_EQ(p.graphics->width(), static_cast<float>(k.size));
        // Two of one kind do not share a material.
        Projectile& other = s.place(k.id, 600, 60);
        other.material.setDurability(99);
        EXPECT_DOUBLE_EQ(p.material.durability(), configured * PROJECTILE_DURABILITY);
        s.context->setAllowDamage(false);
        s.seconds(2.5);
        EXPECT_NEAR(p.y(), k.radius, 0.5);
    }
}

TEST(ProjectileCatalogue, NamesPicturesAndIconSizes) {
    Game g;
    const SiegeSettings& settings = g.context->settings();
    EXPECT_EQ(ProjectileFactory::getTextureNameById(ProjectileFactory::FRUIT), "MangustanFruit");
    EXPECT_EQ(ProjectileFactory::getTextureNameById(ProjectileFactory::FRUIT_SEED), "");
    EXPECT_EQ(ProjectileFactory::generateVO(ProjectileFactory::FRUIT_SEED, settings).longname,
              "Mangustan Fruit Seed");
    EXPECT_EQ(ProjectileFactory::generateVO(ProjectileFactory::ACID_DROP, settings).longname, "Drop of Acid");
    EXPECT_EQ(ProjectileFactory::generateVO(ProjectileFactory::TNT, settings).longname,
              ProjectileFactory::getName(ProjectileFactory::TNT, settings));
    // 40 + 4 x 40 / 30 = 45.33, the fraction dropped.
    EXPECT_EQ(ProjectileFactory::getRelativeSize(40, 80, 24), 45);
    EXPECT_EQ(ProjectileFactory::getRelativeSize(40, 80, 50), 80);
    EXPECT_EQ(ProjectileFactory::getRelativeSize(80, 160, 20), 80);
    // An id outside the catalogue: its missing configuration is reported, then it is refused.
    Errors errors;
    try {
        ProjectileFactory::generateVO(3, settings);
        ADD_FAILURE() << "id 3 was built";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Unrecognised projectile requested - #3");
    }
    EXPECT_TRUE(errors.contains("could not find config-props for projectile of type ID#3"));
}

// The first hit of a ball with damage pictures shows it damaged whatever the blow, and badly
// damaged when its life falls to 95, and ends the wait for its tap; a bomb, without pictures,
// still waits for its tap.
TEST(ProjectileCatalogue, AFirstHitShowsTheDamagePictureOfTheLifeLeft) {
    struct Case {
        int id;
        double lifeAtHit;
        int state;
        bool stillAwaits;
    };
    const Case cases[] = {
        {ProjectileFactory::ARMADILLO, 99, 1, false},
        {ProjectileFactory::ARMADILLO, 95, 2, false},
        {ProjectileFactory::TNT, 99, 0, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.id);
        SCOPED_TRACE(k.lifeAtHit);
        AbilityScene s;
        s.blocksAt({});
        Projectile& p = s.place(k.id, 800, 300);
        p.life = k.lifeAtHit;
        // A touch of the ground too soft to do damage.
        p.onCollision(CollisionData{0, 0, nullptr, true});
        EXPECT_EQ(p.currentDamageState, k.state);
        EXPECT_EQ(s.context->activeAbilityAwaits(), k.stillAwaits);
        p.heal();
        EXPECT_EQ(p.currentDamageState, 0);
    }
}
