#pragma once
// Where levels and their preview pictures lie and how they are named: the campaign's files in
// the application directory, the player's rebuilt levels and pictures in the storage directory.
// A level file name is the level number padded to three digits ("007"), without extension.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/model/MapData.h"

struct LevelFileWrite {
    std::string name;   // the file name used
    std::string error;  // empty when the file was written
    bool ok() const { return error.empty(); }
};

class LevelFiles {
public:
    // Art number of each campaign map page; the siege background of its levels is one more.
    static constexpr std::array<int, 10> MAPS{0, 1, 1, 2, 2, 3, 3, 3, 4, 4};
    static constexpr int FREE_NAMES = 9999;

    static std::string levelFileName(int levelNum);
    // In the application directory.
    static std::string getCampaignLevelFile(int levelNum);
    // In the storage directory.
    static std::string getRebuildLevelFile(int levelNum);
    static bool rebuildExists(int levelNum);
    // 1 to 5; any number outside 1 to 100 gives 5.
    static int getCampaignBackground(int levelNum);

    static std::string getSingleplayerPreviewFile(int levelNum);           // application directory
    static std::string getMyRebuildPreviewFile(int levelNum);              // storage directory
    static std::string getChallengePreviewFile(std::int64_t challengeId);  // storage directory

    // Writes the level's file form into a storage folder ending in "/" as a safe save. Without a
    // name the first free number is used and becomes the level's name too. A failed write is
    // reported with the file's path and described in the result.
    static LevelFileWrite saveMapDataToFile(MapData& mapData, std::string_view folder,
                                            std::optional<std::string> fileName = std::nullopt);
    // The first number from 1 below FREE_NAMES that names no file of the storage folder.
    static std::string getNewName(std::string_view folder);

protected:
    // Only the siege world's level manager, which adds loading to these names, is ever made.
    LevelFiles() = default;
};
