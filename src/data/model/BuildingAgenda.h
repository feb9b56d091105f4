#pragma once
// Tells the level editor which level file it rebuilds. The memory between screens holds one,
// of the kind NONE, into which the campaign map writes the file's name and the level number.

#include <string>
#include <string_view>

struct BuildingAgenda {
    enum class Kind { NONE, SEND, SAVE_NEW };

    Kind kind = Kind::NONE;
    std::string filename;  // "007": the name the save writes back under in the rebuilds folder
    int levelNum = 0;

    std::string_view toString() const {
        switch (kind) {
            case Kind::SEND: return "snd";
            case Kind::SAVE_NEW: return "new";
            case Kind::NONE: break;
        }
        return "N/A";
    }
};
