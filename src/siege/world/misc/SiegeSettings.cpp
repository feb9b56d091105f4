#include "siege/world/misc/SiegeSettings.h"

#include <nlohmann/json.hpp>

#include "global/Log.h"

namespace {

MaterialProps readMaterial(const nlohmann::json& entry, const std::string& what) {
    MaterialProps m;
    if (!entry.is_object()) return m;
    if (entry.contains("durability") && entry["durability"].is_number()) m.durability = entry["durability"];
    if (entry.contains("density") && entry["density"].is_number()) m.density = entry["density"];
    // Damage is divided by durability, so none may be 0 or below.
    if (m.durability <= 0) {
        error("durability " + std::to_string(m.durability) + " of " + what + " is not above 0; taking 1");
        m.durability = 1;
    }
    return m;
}

}  // namespace

MaterialProps SiegeSettings::getBlockMaterialProps(int id) const {
    auto it = blockMaterials.find(id);
    if (it != blockMaterials.end()) return it->second;
    error("could not find config-props for block material of type ID#" + std::to_string(id));
    return {};
}

const ProjectileProps& SiegeSettings::getProjectileProps(int id) const {
    static const ProjectileProps none;
    auto it = projectiles.find(id);
    if (it != projectiles.end()) return it->second;
    error("could not find config-props for projectile of type ID#" + std::to_string(id));
    return none;
}

SiegeSettings SiegeSettings::fromConfig(const nlohmann::json& config) {
    SiegeSettings s;
    if (config.contains("global") && config["global"].is_object()) {
        const auto& g = config["global"];
        auto take = [&](const char* key, double& field) {
            if (g.contains(key) && g[key].is_number()) field = g[key];
        };
        take("SIEGE_PHYSICS_ITERATIONS", s.SIEGE_PHYSICS_ITERATIONS);
        take("SIEGE_PHYSICS_GRAVITY", s.SIEGE_PHYSICS_GRAVITY);
        take("SIEGE_TIME_SPEED_PHYSICS", s.SIEGE_TIME_SPEED_PHYSICS);
        take("SIEGE_COEFF_DAMAGE_GLOBAL", s.SIEGE_COEFF_DAMAGE_GLOBAL);
        take("SIEGE_COEFF_DAMAGE_SPECIAL", s.SIEGE_COEFF_DAMAGE_SPECIAL);
        take("SIEGE_PROJECTILE_DURABILITY", s.SIEGE_PROJECTILE_DURABILITY);
        take("SIEGE_TREASURE_DURABILITY", s.SIEGE_TREASURE_DURABILITY);
        take("SIEGE_TREASURE_FORCE_TOLERANCE", s.SIEGE_TREASURE_FORCE_TOLERANCE);
        if (s.SIEGE_TREASURE_DURABILITY <= 0) {
            error("SIEGE_TREASURE_DURABILITY is not above 0; taking 1");
            s.SIEGE_TREASURE_DURABILITY = 1;
        }
    }
    if (!config.contains("items") || !config["items"].is_object()) return s;
    const auto& items = config["items"];
    if (items.contains("blockMaterials")) {
        for (const auto& e : items["blockMaterials"]) {
            if (!e.contains("id") || !e["id"].is_number()) continue;
            const int id = e["id"];
            s.blockMaterials[id] = readMaterial(e.value("material", nlohmann::json::object()),
                                                "block material #" + std::to_string(id));
        }
    }
    if (items.contains("projectiles")) {
        for (const auto& e : items["projectiles"]) {
            if (!e.contains("id") || !e["id"].is_number()) continue;
            const int id = e["id"];
            ProjectileProps p;
            if (e.contains("name") && e["name"].is_string()) p.name = e["name"];
            p.material = readMaterial(e.value("material", nlohmann::json::object()),
                                      "projectile #" + std::to_string(id));
            if (e.contains("special") && e["special"].is_object()) {
                for (auto it = e["special"].begin(); it != e["special"].end(); ++it) {
                    if (it.value().is_number()) p.special[it.key()] = it.value();
                }
            }
            s.projectiles[id] = std::move(p);
        }
    }
    return s;
}
