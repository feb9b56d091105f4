#pragma once
// Reads a level file (the JSON file form: "blocks" with x, y, r, mat and mdl, "targets" with x, y
// and r) into the world's level lists, refusing anything the world could not build.

#include <string>

#include "siege/world/LevelLists.h"

// Throws std::runtime_error with one line that says what is wrong.
LevelLists readLevelFile(const std::string& path);
