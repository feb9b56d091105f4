#pragma once
// Reads a level file (the file form of the level record: "blocks" with x, y, r, mat and mdl,
// "targets" with x, y and r) into the world's level lists. The record's own reading decides
// what is refused, as it does for the game.

#include <string>

#include "data/model/MapData.h"
#include "siege/world/LevelLists.h"

// Each throws std::runtime_error with one line that says what is wrong.
MapData readLevelRecord(const std::string& path);
LevelLists readLevelFile(const std::string& path);
// The level as it comes back from the server form that a challenge carries it in.
LevelLists throughServerForm(const MapData& map);
