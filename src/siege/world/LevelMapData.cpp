/*
 * Copies a level entry by entry between its stored record and the world's lists, so neither result
 * refers back to its source.
 */
#include "siege/world/LevelMapData.h"

LevelLists LevelMapData::toLevelLists(const MapData& map) {
    LevelLists level;
    // Both lists exist even for an empty record.
    level.blocks.emplace();
    level.targets.emplace();
    level.blocks->reserve(map.blocks.size());
    for (const SiegeObjectEntry& e : map.blocks)
        level.blocks->push_back({e.x, e.y, e.r, e.mat.value_or(0), e.mdl.value_or(0)});
    level.targets->reserve(map.targets.size());
    for (const SiegeObjectEntry& e : map.targets) level.targets->push_back({e.x, e.y, e.r});
    level.name = map.name;
    return level;
}

MapData LevelMapData::toMapData(const LevelLists& level) {
    MapData map;
    map.name = level.name;
    // An absent list adds no entries, so after a round trip it comes back empty, not absent.
    if (level.blocks)
        for (const BlockEntry& b : *level.blocks) map.blocks.push_back({b.x, b.y, b.r, b.mat, b.mdl});
    if (level.targets)
        for (const TargetEntry& t : *level.targets)
            map.targets.push_back({t.x, t.y, t.r, std::nullopt, std::nullopt});
    map.updateStats();
    return map;
}
