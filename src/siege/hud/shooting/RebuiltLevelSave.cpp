/*
 * Writes a rebuilt level's map into the rebuilds folder through LevelFiles.
 */
#include "siege/hud/shooting/RebuiltLevelSave.h"

#include "global/Const.h"

LevelFileWrite saveRebuiltLevel(MapData& map, const std::string& filename) {
    return LevelFiles::saveMapDataToFile(map, Const::PATH_REBUILDS, filename);
}
