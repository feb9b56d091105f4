#pragma once
// The level that the editor opens for the building agenda: the player's rebuilt file of the
// agenda's level when there is a readable one, else the campaign's file.

#include <optional>

#include "data/model/BuildingAgenda.h"
#include "data/model/MapData.h"

class AgendaLevel {
public:
    AgendaLevel() = delete;

    // None when the agenda names no level or no file of it can be read.
    static std::optional<MapData> read(const BuildingAgenda& agenda);
};
