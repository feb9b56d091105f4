#include "data/model/LevelFiles.h"

#include <algorithm>

#include "engine/utils/Strings.h"
#include "global/Const.h"
#include "global/Log.h"
#include "platform/host/Clock.h"
#include "platform/host/Files.h"

namespace {

// The instant from which names beyond the free range are counted.
constexpr double NAME_EPOCH_MS = 1389349079090.0;

}  // namespace

std::string LevelFiles::levelFileName(int levelNum) {
    // A negative number has no padded form; it is written whole like one above 999.
    return levelNum < 0 ? std::to_string(levelNum) : Strings::zeroPadInteger(levelNum, 3);
}

std::string LevelFiles::getCampaignLevelFile(int levelNum) {
    return std::string(Const::PATH_SINGLES) + levelFileName(levelNum);
}

std::string LevelFiles::getRebuildLevelFile(int levelNum) {
    return std::string(Const::PATH_REBUILDS) + levelFileName(levelNum);
}

bool LevelFiles::rebuildExists(int levelNum) {
    return Files::exists(Files::Root::storage, getRebuildLevelFile(levelNum));
}

int LevelFiles::getCampaignBackground(int levelNum) {
    if (levelNum < 1 || levelNum > 100) return MAPS.back() + 1;
    return MAPS[static_cast<std::size_t>((levelNum - 1) / 10)] + 1;
}

std::string LevelFiles::getSingleplayerPreviewFile(int levelNum) {
    return std::string(Const::PATH_SINGLES_JPG) + levelFileName(levelNum) +
           std::string(Const::PREVIEWS_EXTENSION);
}

std::string LevelFiles::getMyRebuildPreviewFile(int levelNum) {
    return std::string(Const::PATH_REBUILDS_JPG) + levelFileName(levelNum) +
           std::string(Const::PREVIEWS_EXTENSION);
}

std::string LevelFiles::getChallengePreviewFile(std::int64_t challengeId) {
    return std::string(Const::PATH_CH_PREVIEWS) + std::to_string(challengeId) +
           std::string(Const::PREVIEWS_EXTENSION);
}

LevelFileWrite LevelFiles::saveMapDataToFile(MapData& mapData, std::string_view folder,
                                             std::optional<std::string> fileName) {
    LevelFileWrite written;
    if (!fileName || fileName->empty()) {
        written.name = getNewName(folder);
        mapData.name = written.name;
    } else {
        written.name = *fileName;
    }
    const std::string file = std::string(folder) + written.name;
    const FileResult result = Files::save(file, mapData.toFileJson());
    if (!result.ok()) {
        const auto full = Files::path(Files::Root::storage, file);
        written.error = result.error + " - " + (full ? full->string() : file);
        error(written.error);
    }
    return written;
}

std::string LevelFiles::getNewName(std::string_view folder) {
    const auto names = Files::list(Files::Root::storage, folder);
    for (int i = 1; i < FREE_NAMES; ++i) {
        std::string candidate = std::to_string(i);
        if (!std::binary_search(names.begin(), names.end(), candidate)) return candidate;
    }
    const double since = Clock::wallMs() - NAME_EPOCH_MS;
    // Wrapped to 32 bits as an unsigned count; a clock before the epoch counts from 0.
    const auto ms = static_cast<std::uint64_t>(since > 0 && since < 1.8e19 ? since : 0);
    return std::to_string(static_cast<std::uint32_t>(FREE_NAMES + ms));
}
