/*
 * Turns the configuration into the settings a siege world runs on. Both entry points, the current
 * configuration and a text applied to it first, end in from, which copies the plain numbers and
 * builds the material and projectile tables. Durabilities that serve as divisors are replaced when
 * not above 0.
 */
#include "siege/game/SiegeSettingsSource.h"

#include <string>
#include <vector>

#include "data/Conf.h"
#include "global/Log.h"

namespace {

// Damage is divided by durability, so none may be 0 or below.
MaterialProps materialOf(const ItemProps& item, const std::string& what) {
    MaterialProps m{item.durability, item.density};
    // A durability of 0 or -5 is reported and becomes 1; the density is kept.
    if (m.durability <= 0) {
        error("durability " + std::to_string(m.durability) + " of " + what + " is not above 0; taking 1");
        m.durability = 1;
    }
    return m;
}

}  // namespace

SiegeSettings SiegeSettingsSource::current() { return from(Conf::ig()); }

std::optional<SiegeSettings> SiegeSettingsSource::applied(std::string_view configText) {
    Conf& conf = Conf::ig();
    if (!conf.applyFile(configText)) return std::nullopt;
    return from(conf);
}

SiegeSettings SiegeSettingsSource::from(const Conf& c) {
    SiegeSettings s;
    s.SIEGE_PHYSICS_ITERATIONS = c.SIEGE_PHYSICS_ITERATIONS;
    s.SIEGE_PHYSICS_GRAVITY = c.SIEGE_PHYSICS_GRAVITY;
    s.SIEGE_TIME_SPEED_PHYSICS = c.SIEGE_TIME_SPEED_PHYSICS;
    s.SIEGE_COEFF_DAMAGE_GLOBAL = c.SIEGE_COEFF_DAMAGE_GLOBAL;
    s.SIEGE_COEFF_DAMAGE_SPECIAL = c.SIEGE_COEFF_DAMAGE_SPECIAL;
    s.SIEGE_PROJECTILE_DURABILITY = c.SIEGE_PROJECTILE_DURABILITY;
    // A target's damage is divided by it as well.
    if (c.SIEGE_TREASURE_DURABILITY > 0) {
        s.SIEGE_TREASURE_DURABILITY = c.SIEGE_TREASURE_DURABILITY;
    } else {
        // The default that SiegeSettings starts with stays in place, and the message names it.
        error("SIEGE_TREASURE_DURABILITY is not above 0; taking " +
              std::to_string(s.SIEGE_TREASURE_DURABILITY));
    }
    s.SIEGE_TREASURE_FORCE_TOLERANCE = c.SIEGE_TREASURE_FORCE_TOLERANCE;

    // A lookup finds the first entry of an id, so a later one of the same id is never seen.
    if (const auto& table = c.blockMaterialTable()) {
        // materialOf runs before try_emplace looks at the id, so even a repeated entry that is
        // then dropped can report a bad durability.
        for (const ItemProps& item : *table)
            s.blockMaterials.try_emplace(item.id,
                                         materialOf(item, "block material #" + std::to_string(item.id)));
    }
    if (const auto& table = c.projectileTable()) {
        for (const ItemProps& item : *table) {
            // Skipping a repeated id here also skips its checks and messages. Within one
            // projectile the first value of a repeated special key is kept.
            if (s.projectiles.contains(item.id)) continue;
            ProjectileProps p;
            p.name = item.name.value_or("");
            p.material = materialOf(item, "projectile #" + std::to_string(item.id));
            // Copied one by one, so each projectile owns its special values.
            for (const auto& [key, value] : item.special) p.special.try_emplace(key, value);
            s.projectiles.emplace(item.id, std::move(p));
        }
    }
    return s;
}
