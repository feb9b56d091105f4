#pragma once
// The campaign's preview pictures, drawn by the game's own code from the level files: each
// level's area at half scale on its siege background, as the build popup and a new challenge
// show them. And a contact sheet of them all, numbered, to look them over at a glance.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/host/Bitmap.h"

namespace Previews {

struct Result {
    int written = 0;
    std::vector<std::string> failures;  // one line each: the level and what went wrong
};

// The level files of a folder: the names made only of digits, in their order.
std::vector<std::string> levelFiles(const std::filesystem::path& levels);

// Writes outDir/NNN.jpg for every level file of `levels`, with the pictures of the baked
// application directory appDir. Needs an open GPU. The files written are named in `log`.
Result render(const std::filesystem::path& levels, const std::filesystem::path& outDir,
              const std::filesystem::path& appDir, std::ostream& log);

// The pictures NNN.jpg of a folder at half size in rows of `columns`, each over its number.
// Empty when the folder holds none.
Bitmap contactSheet(const std::filesystem::path& previews, int columns = 10);

}  // namespace Previews
