#include "siege/game/SiegeSettingsSource.h"

#include <nlohmann/json.hpp>

#include "data/Conf.h"
#include "platform/host/Files.h"

SiegeSettings SiegeSettingsSource::current() {
    std::optional<std::string> text = Files::readText(Files::Root::storage, Conf::CACHE_FILE);
    if (!text) text = Files::readText(Files::Root::app, Conf::SHIPPED_FILE);
    nlohmann::json config = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json::object();
    if (config.is_discarded() || !config.is_object()) config = nlohmann::json::object();
    SiegeSettings s = SiegeSettings::fromConfig(config);
    const Conf& c = Conf::ig();
    // Before any configuration was applied the built-in numbers are no better than the file's.
    if (!c.hasProjectileTable()) return s;
    s.SIEGE_PHYSICS_ITERATIONS = c.SIEGE_PHYSICS_ITERATIONS;
    s.SIEGE_PHYSICS_GRAVITY = c.SIEGE_PHYSICS_GRAVITY;
    s.SIEGE_TIME_SPEED_PHYSICS = c.SIEGE_TIME_SPEED_PHYSICS;
    s.SIEGE_COEFF_DAMAGE_GLOBAL = c.SIEGE_COEFF_DAMAGE_GLOBAL;
    s.SIEGE_COEFF_DAMAGE_SPECIAL = c.SIEGE_COEFF_DAMAGE_SPECIAL;
    s.SIEGE_PROJECTILE_DURABILITY = c.SIEGE_PROJECTILE_DURABILITY;
    if (c.SIEGE_TREASURE_DURABILITY > 0) s.SIEGE_TREASURE_DURABILITY = c.SIEGE_TREASURE_DURABILITY;
    s.SIEGE_TREASURE_FORCE_TOLERANCE = c.SIEGE_TREASURE_FORCE_TOLERANCE;
    return s;
}
