/*
 * Falls back to the campaign file even when a rebuilt file exists but cannot be read, and stamps
 * the level number on whichever map was read.
 */
#include "siege/editor/AgendaLevel.h"

#include "data/model/LevelFiles.h"

std::optional<MapData> AgendaLevel::read(const BuildingAgenda& agenda) {
    const int n = agenda.levelNum;
    if (n < 1) return std::nullopt;
    std::optional<MapData> map;
    if (LevelFiles::rebuildExists(n)) map = MapData::fromFile(true, LevelFiles::getRebuildLevelFile(n));
    if (!map) map = MapData::fromFile(false, LevelFiles::getCampaignLevelFile(n));
    if (map) map->levelNum = n;
    return map;
}
