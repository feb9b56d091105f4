/*
 * Turns an id into a descriptor and a descriptor into a projectile. Fixed traits come from the
 * catalogue table, tunable numbers from the settings, and abilitiesOf joins the two into the hooks
 * for that id. An unknown id makes generateVO throw, and generate with it, while the size and
 * picture lookups answer with 0 or an empty string.
 */
#include "siege/world/projectiles/ProjectileFactory.h"

#include <stdexcept>

#include "platform/host/Random.h"
#include "siege/world/ISiegeContext.h"
#include "siege/world/misc/SiegeSettings.h"
#include "siege/world/projectiles/Projectile.h"

namespace {

// Rows are filled by position, so a new or moved field means going through the whole table.
struct Row {
    int id;
    const char* typename_;
    const char* longname;  // none: the configuration's name
    const char* material;
    double rollingFriction;  // NONE: the default
    double damageMultiplier;
    double size, inset;
    bool damageStates, useFxOnDeath;
};

// Passed on to SiegeObjectMaterial, whose constructor replaces it with the default rolling
// friction of 0.9.
constexpr double NONE = __builtin_nan("");
// Keep the array size equal to the number of rows. With too large a size the code still compiles,
// and the spare rows get id 0 and a null typename_, which rowOf(0) would then find.
constexpr std::array<Row, 15> CATALOGUE{{
    {1, "straw", nullptr, "straw", 64, 0.5, 50, 5, true, true},
    {2, "wood", nullptr, "wood", NONE, 1, 24, 0, true, true},
    {4, "glass", nullptr, "glass", NONE, 1, 24, 0, true, true},
    {5, "Rockball", nullptr, "rock", NONE, 1, 38, 0, true, true},
    {7, "SteelBall", nullptr, "steel", NONE, 1, 40, 0, true, true},
    {8, "MangustanFruit", nullptr, "ice", 0.95, 1, 36, 0, false, true},
    {9, "PaperRocket", nullptr, "rubber", NONE, 2, 48, 16, true, true},
    {10, "Armadillo", nullptr, "rock", NONE, 1, 48, 8, true, true},
    {11, "Bomb", nullptr, "steel", 0.125, 1, 48, 12, false, true},
    {12, "Hedgehog", nullptr, "steel", 0.25, 1, 40, 8, true, true},
    {13, "AcidBall", nullptr, "glass", NONE, 0.1, 30, 10, false, true},
    {14, "Sun", nullptr, "magma", NONE, 1, 40, 10, false, true},
    {15, "SuperBomb", nullptr, "steel", 0.25, 0.1, 32, 4, false, true},
    {20, "MangustanSeed", "Mangustan Fruit Seed", "ice", 0.1, 3.3, 10, 2.5, false, true},
    {21, "AcidDrop", "Drop of Acid", "acid", 0.8, 1, 10, 0, false, false},
}};

// Searches instead of indexing because the ids have gaps: 3 has no row and gives null. The pointer
// refers to static data and stays valid.
const Row* rowOf(int id) {
    for (const Row& r : CATALOGUE)
        if (r.id == id) return &r;
    return nullptr;
}

// The ability wiring of each id; the numbers come from the entry's "special" object.
std::optional<AbilityDescription> abilitiesOf(int id, const ProjectileProps& props) {
    AbilityDescription d;
    AbilityParams& p = d.specialParams;
    // Read ahead of the switch so that each id with a case gets it. For ids that reach the default
    // case it is dropped along with the description.
    d.selfDestructTime = props.specialOr("selfDestructTime", 0);
    switch (id) {
        case 8:
            d.onActivate = Ability::shootApart;
            d.onActivateOnceOnly = true;
            // The cast drops any fraction, so a configured 4.9 gives 4 shots.
            p.count = static_cast<int>(props.specialOr("shotsCount", 4));
            p.shootForce = props.specialOr("shootForce", 1000);
            p.shot = ProjectileFactory::FRUIT_SEED;
            break;
        case 9:
            d.onActivate = Ability::boostTo;
            d.onCollision = Ability::rocketOnCollision;
            p.boostForce = props.specialOr("boostForce", 1000);
            break;
        case 10:
            d.onActivate = Ability::drop;
            d.onActivateOnceOnly = true;
            break;
        case 11:
        // Both ids explode through the death hook and share its parameters; they differ in what
        // leads up to it. For 11 a tap triggers die, while 15 is driven by its frame hook.
        case 15:
            if (id == 11) {
                d.onActivate = Ability::die;
                d.onActivateOnceOnly = true;
                // Projectile::onCollision reads this flag before it ends the wait for a tap.
                d.collisionPreventsActivation = false;
            } else {
                d.onEnterFrame = Ability::nukeEnferframe;
                p.nuke = true;
            }
            d.onDeath = Ability::explode;
            // Without configured values both range and damage are 0.
            p.range = props.specialOr("range", 0);
            p.damage = props.specialOr("damage", 0);
            p.clipName = id == 11 ? "ExplosionTnt/" : "Explosion/";
            p.ignoreTreasure = true;
            break;
        case 12:
            d.onActivate = Ability::powerWind;
            d.onContact = Ability::powerWindContact;
            d.onActivateOnceOnly = true;
            p.torque = props.specialOr("torque", 0);
            break;
        case 13:
            // The two hooks form a chain: the collision triggers die, and the death then triggers
            // the burst.
            d.onCollision = Ability::die;
            d.onDeath = Ability::acidBurst;
            break;
        case 14:
            d.onAppear = Ability::magmaBallOnAppear;
            d.onCollision = Ability::magmaBallFirstCollision;
            d.onEnterFrame = Ability::magmaBallEnterframe;
            d.onContact = Ability::magmaContactBurn;
            d.onCollisionFirstOnly = true;
            d.onActivateOnceOnly = true;
            p.damage = props.specialOr("contactDamagePerSecond", 0);
            p.trailPeriod = 0.01;
            break;
        // Wires no hooks but still needs its own case: in the default case the seed would lose its
        // description, and its selfDestructTime with it.
        case 20: break;
        case 21:
            d.onAppear = Ability::acidDropInit;
            d.onContact = Ability::contactAcidBurn;
            d.onDeath = Ability::acidDropDie;
            d.raiseDust = false;
            p.damage = props.specialOr("damage", 0);
            p.damageToSteel = props.specialOr("damageToSteel", 0);
            // Spreads the lifetimes of drops. The draw happens once per descriptor, so projectiles
            // built from the same descriptor share one time, and each generateVO call for this id
            // advances the random sequence.
            d.selfDestructTime += Random::next();
            break;
        // The plain balls, such as 1 and 7, end here; Projectile then passes a null pointer for
        // their special parameters.
        default: return std::nullopt;
    }
    return d;
}

}  // namespace

bool ProjectileFactory::known(int id) { return rowOf(id) != nullptr; }

siege::ProjectileVO ProjectileFactory::generateVO(int id, const SiegeSettings& settings) {
    // Comes before the catalogue check, so an id unknown to both is reported in the log before the
    // exception is thrown.
    const ProjectileProps& props = settings.getProjectileProps(id);
    const Row* r = rowOf(id);
    if (!r) throw std::invalid_argument("Unrecognised projectile requested - #" + std::to_string(id));
    // Elasticity and the dynamic and static frictions are left at their defaults for all
    // projectiles; durability and density come from the settings, the rest from the row.
    SiegeObjectMaterial material(r->material, props.material.durability, SiegeObjectMaterial::NONE,
                                 SiegeObjectMaterial::NONE, SiegeObjectMaterial::NONE, props.material.density,
                                 r->rollingFriction, r->damageMultiplier);
    return siege::ProjectileVO(static_cast<unsigned>(id), r->typename_,
                               r->longname ? r->longname : props.name, std::move(material), r->size,
                               SiegeObjectShape::CIRCLE1, abilitiesOf(id, props), r->useFxOnDeath,
                               r->damageStates, r->inset);
}

std::unique_ptr<Projectile> ProjectileFactory::generate(int id, ISiegeContext& context) {
    return generateFromVO(generateVO(id, context.settings()), context);
}

std::unique_ptr<Projectile> ProjectileFactory::generateFromVO(const siege::ProjectileVO& descriptor,
                                                              ISiegeContext& context) {
    return std::make_unique<Projectile>(context, descriptor);
}

// Gives the configured name even where the row has a longname, so for 20 it can differ from the
// longname in the descriptor.
std::string ProjectileFactory::getName(int id, const SiegeSettings& settings) {
    return settings.getProjectileProps(id).name;
}

// This is the picture's size, with the inset not taken off: 48 for id 9, whose body measures 32.
double ProjectileFactory::getSize(int id) {
    const Row* r = rowOf(id);
    return r ? r->size : 0;
}

std::string ProjectileFactory::getTextureNameById(int id) {
    // Goes through the shootable ids, so 20 and 21 give an empty string although they have rows.
    // The result of rowOf is used unchecked, which requires a catalogue row for every id in
    // ALL_PROJECTILES.
    for (int shootable : ALL_PROJECTILES)
        if (shootable == id) return rowOf(id)->typename_;
    return {};
}
