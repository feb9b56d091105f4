/*
 * Joins two sources into one material: the frictions, damage multiplier and collision threshold
 * come from TABLE, durability and density from the settings under the same id.
 */
#include "siege/world/blocks/BlockFactory.h"

#include <string>

#include "global/Log.h"
#include "siege/world/ISiegeContext.h"
#include "siege/world/blocks/Block.h"
#include "siege/world/misc/SiegeSettings.h"

namespace {
const BlockFactory::Row* rowOf(int id) {
    // The ids have gaps (1, 5, 6, 8 and on), so they are searched for and cannot serve as indexes.
    for (const auto& r : BlockFactory::TABLE)
        if (r.id == id) return &r;
    return nullptr;
}
}  // namespace

std::optional<std::string_view> BlockFactory::getMaterialName(int id) {
    const Row* r = rowOf(id);
    return r ? std::optional(r->name) : std::nullopt;
}

std::unique_ptr<Block> BlockFactory::generate(int materialId, int modelId, ISiegeContext& context) {
    const Row* r = rowOf(materialId);
    if (!r) {
        error("Unrecognised block requested - #" + std::to_string(materialId));
        // loadLevel() skips a null block and goes on with the next entry.
        return nullptr;
    }
    const MaterialProps props = context.settings().getBlockMaterialProps(materialId);
    SiegeObjectMaterial material(std::string(r->name), props.durability, SiegeObjectMaterial::NONE,
                                 r->dynamicFriction, r->staticFriction, props.density,
                                 SiegeObjectMaterial::NONE, r->damageMultiplier, r->collisionThreshold);
    return std::make_unique<Block>(context, std::string(r->name), materialId, modelId, std::move(material));
}
