#include "LevelFile.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "data/model/MapData.h"
#include "siege/world/LevelMapData.h"

LevelLists readLevelFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::stringstream text;
    text << in.rdbuf();
    MapDataRefusal refusal;
    const auto map = MapData::fromJSON(text.str(), false, &refusal);
    if (!map)
        throw std::runtime_error(path + ": " + (refusal.reason.empty() ? "holds no level" : refusal.reason));
    return LevelMapData::toLevelLists(*map);
}
