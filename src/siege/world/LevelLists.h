#pragma once
// A level as the world reads and writes it: blocks with material and model ids, and banana
// targets, each at a world position and rotation. Files and the server have their own forms.

#include <optional>
#include <string>
#include <vector>

struct BlockEntry {
    double x = 0, y = 0, r = 0;
    int mat = 0, mdl = 0;
};

struct TargetEntry {
    double x = 0, y = 0, r = 0;
};

struct LevelLists {
    std::optional<std::vector<BlockEntry>> blocks;
    std::optional<std::vector<TargetEntry>> targets;
    // Set on export when the level the screen was started with has a name.
    std::optional<std::string> name;
};
