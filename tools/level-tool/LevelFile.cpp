/*
 * Turns level files and the server form into the world's lists by way of MapData, and turns a
 * refused reading into an exception with its reason.
 */
#include "LevelFile.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "siege/world/LevelMapData.h"

MapData readLevelRecord(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::stringstream text;
    text << in.rdbuf();
    MapDataRefusal refusal;
    const auto map = MapData::fromJSON(text.str(), false, &refusal);
    // A refusal that gives no reason still yields a usable line, "holds no level" after the path.
    if (!map)
        throw std::runtime_error(path + ": " + (refusal.reason.empty() ? "holds no level" : refusal.reason));
    return *map;
}

LevelLists readLevelFile(const std::string& path) {
    return LevelMapData::toLevelLists(readLevelRecord(path));
}

LevelLists throughServerForm(const MapData& map) {
    MapDataRefusal refusal;
    // The flag is true here and false for the file's text.
    const auto back = MapData::fromVO(map.toVO(), true, &refusal);
    if (!back) throw std::runtime_error("the server form is refused: " + refusal.reason);
    return LevelMapData::toLevelLists(*back);
}
