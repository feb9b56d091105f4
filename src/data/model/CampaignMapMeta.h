#pragma once
// The fixed facts of a campaign level: how many shots earn three or two stars, the tip line of
// the shooting HUD and the bananas it offers per star.

#include <optional>
#include <string>

#include "data/model/SiegeSingleplayerRewards.h"
#include "data/model/UserCampaignMapData.h"

struct CampaignMapMeta {
    int levelNum = 0;
    unsigned perfectShots = 1;
    unsigned goodShots = 2;
    std::string tip;
    SiegeSingleplayerRewards rewards;
    // Attached by the screen table when the campaign map starts the level.
    std::optional<UserCampaignMapData> userCampaignMapData;

    // Stars for a game in which every target fell after this many shots.
    unsigned starsFor(unsigned shots) const;
    bool operator==(const CampaignMapMeta&) const = default;
};

class CampaignMapMetas {
public:
    CampaignMapMetas() = delete;
    static constexpr int LEVELS = 100;

    // The tip asks for the multiplayer on levels 2 to 7 while it is still locked for the player.
    static CampaignMapMeta generate(int levelNum, bool multiplayerUnlocked);
    static unsigned perfectShots(int levelNum);
};
