#pragma once
// What the screen table needs of the two screens whose routes hand them data: the siege screen,
// launched with the game to play, and the opponent chooser, which may be sending a gift. Both
// live on higher floors and implement these.

#include <optional>
#include <string>

#include "data/model/GameMode.h"
#include "data/model/MapData.h"
#include "data/model/ShopVOs.h"
#include "data/model/UserCampaignMapData.h"

// The data of a "shootingScreen" event.
struct ShootingLaunchData {
    std::optional<GameMode> gameMode;
    std::optional<MapData> initMapData;
    // The player's entry of a campaign level; used only with a level that has campaign metadata.
    std::optional<UserCampaignMapData> userCampaignMapData;
    // Where the siege screen goes after the game; empty is none.
    std::optional<std::string> nextScrID;
};

class SiegeLaunchTarget {
public:
    virtual ~SiegeLaunchTarget() = default;
    virtual void setGameMode(GameMode mode) = 0;
    virtual void setInitMapData(MapData data) = 0;
    virtual void setNextScrID(std::optional<std::string> id) = 0;
    // Called once, after the fields above.
    virtual void startLoading() = 0;
};

class GiftTarget {
public:
    virtual ~GiftTarget() = default;
    // With a gift, choosing a player sends it instead of a challenge.
    virtual void setGiftData(std::optional<GiftVO> gift) = 0;
};
