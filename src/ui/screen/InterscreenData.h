#pragma once
// What one screen leaves for the screens that follow it: the challenges being prepared and
// played, the campaign level last started, how the campaign map reopens, and what a visit to the
// level editor is for. Each show builds a new screen, so whatever must outlive a screen is here.

#include "data/challenges/ChallengeModel.h"
#include "data/model/BuildingAgenda.h"

class InterscreenData {
public:
    // Made at start-up as a default challenge of the player.
    ChallengeModel currentChallengeOutgoing;
    // A second, separate default challenge.
    ChallengeModel currentChallengeIncoming;
    // 0: none. The siege screen puts 0 back when it goes.
    int currentSinglePlayerLevelN = 0;
    // -1 lets the campaign map choose its page from the progress.
    int levelsListPage = -1;
    bool levelsListRebuildMode = false;
    int levelsListSelectedLevelNum = -1;
    BuildingAgenda buildingAgenda;
};
