/*
 * Looks up the settings of one catalogue id and, when the id is missing, reports it and hands back
 * defaults so that the caller can go on.
 */
#include "siege/world/misc/SiegeSettings.h"

#include "global/Log.h"

MaterialProps SiegeSettings::getBlockMaterialProps(int id) const {
    auto it = blockMaterials.find(id);
    if (it != blockMaterials.end()) return it->second;
    error("could not find config-props for block material of type ID#" + std::to_string(id));
    return {};
}

const ProjectileProps& SiegeSettings::getProjectileProps(int id) const {
    // Static because a reference is returned, which must outlive the call.
    static const ProjectileProps none;
    auto it = projectiles.find(id);
    if (it != projectiles.end()) return it->second;
    error("could not find config-props for projectile of type ID#" + std::to_string(id));
    return none;
}
