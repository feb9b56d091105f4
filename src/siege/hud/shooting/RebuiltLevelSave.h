#pragma once
// Where a level rebuilt in the editor is written: the player's rebuilds folder, under the name
// the editor was given, or a fresh one when it has none.

#include <string>

#include "data/model/LevelFiles.h"

LevelFileWrite saveRebuiltLevel(MapData& map, const std::string& filename);
