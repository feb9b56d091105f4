// The world asks for the sound of what a shot does: a tower of each material is hit and broken to
// the sounds of its material, the projectile to its own, and a banana's fall to the banana's.

#include <set>

#include "SiegeTestSupport.h"
#include "siege/game/SiegeSoundsController.h"
#include "siege/world/projectiles/Projectile.h"

using namespace siegetest;

namespace {

// Keeps every name it is asked to play; it plays nothing, so no crowd ever forms.
class RecordingSounds : public SiegeSoundsController {
public:
    std::vector<std::string> played;

protected:
    void playSound(const std::string& name, double /*volume*/) override { played.push_back(name); }
};

TEST(SiegeWorldSounds, EachMaterialSoundsAsItself) {
    struct Case {
        int material;
        int weapon;
    };
    const Case cases[] = {{WOOD, 7}, {GLASS, 7}, {ICE, 7}, {STONE, 7}, {BRICK, 7}, {STRAW, 5}};
    for (const Case& c : cases) {
        Game g;
        RecordingSounds sounds;
        g.context->soundsOverride = &sounds;
        g.load(tower(c.material));
        ASSERT_GE(g.untilRest(), 0);
        // Thrown down hard on the top plank.
        Projectile& p = g.context->shoot(c.weapon, 0, 0);
        p.setXY(750, 260);
        p.physics->setVelocity(0, -1500);
        g.untilRest();
        const std::set<std::string> allowed = {SiegeSoundsController::blockDamageSound(c.material),
                                               SiegeSoundsController::blockDieSound(c.material),
                                               SiegeSoundsController::projectileDamageSound(c.weapon),
                                               SiegeSoundsController::projectileDieSound(c.weapon),
                                               "die-treasure",
                                               "die-default"};
        bool materialHeard = false;
        for (const std::string& name : sounds.played) {
            EXPECT_TRUE(allowed.contains(name)) << c.material << ": " << name;
            materialHeard = materialHeard || name == SiegeSoundsController::blockDamageSound(c.material) ||
                            name == SiegeSoundsController::blockDieSound(c.material);
        }
        EXPECT_TRUE(materialHeard) << "material " << c.material << " was hit without a sound";
        g.context->soundsOverride = nullptr;
    }
}

TEST(SiegeWorldSounds, AClearedLevelIsSilent) {
    Game g;
    RecordingSounds sounds;
    g.context->soundsOverride = &sounds;
    g.load(tower(GLASS));
    g.untilRest();
    g.load(tower(WOOD));
    g.frames(5);
    EXPECT_TRUE(sounds.played.empty());
    g.context->soundsOverride = nullptr;
}

}  // namespace
