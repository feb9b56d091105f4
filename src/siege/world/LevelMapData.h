#pragma once
// Converts between the stored record of a level and the lists the world loads and exports, so
// that files and the server reach the world only through the record's own reading and checks.

#include "data/model/MapData.h"
#include "siege/world/LevelLists.h"

class LevelMapData {
public:
    LevelMapData() = delete;

    // Blocks and targets in the record's order; a block without material or model gets 0, which
    // the block catalogue refuses when the level is loaded.
    static LevelLists toLevelLists(const MapData& map);
    // The record of the lists, its counts restored; name and level number as given.
    static MapData toMapData(const LevelLists& level);
};
