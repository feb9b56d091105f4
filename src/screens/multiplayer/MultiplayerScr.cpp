/*
 * Gives the multiplayer screens their shared layout, their access to the player's record and their
 * link to the challenge flow. Challenges pass between screens through the interscreen data, and a
 * game is started by an event that carries its launch data. Replies that change the balance go
 * into the user record, which is shared through the context.
 */
#include "screens/multiplayer/MultiplayerScr.h"

#include "data/model/JsonRead.h"
#include "data/server/ServerError.h"
#include "data/user/UserDataController.h"
#include "global/AppContext.h"
#include "platform/controls/List.h"
#include "platform/core/Event.h"
#include "platform/display/Stage.h"
#include "ui/component/MenuScreenTitleBar.h"
#include "ui/popups/Alerto.h"
#include "ui/screen/InterscreenData.h"
#include "ui/screen/ScreenRouteTargets.h"

void MultiplayerScr::setIncomingChallenge(const ChallengeModel& challenge) {
    context->interscreenData->currentChallengeIncoming = challenge;
}

// The event's type is the id of the screen to open, and the level and mode travel inside it.
void MultiplayerScr::openSiegeGame(const MapData& level, GameMode mode) {
    DataEvent<ShootingLaunchData> launch(ScreenIds::SHOOTING_SCREEN,
                                         ShootingLaunchData{mode, level, std::nullopt, std::nullopt});
    dispatchEvent(launch);
}

UserDataController& MultiplayerScr::user() const { return *context->userDataCtrl; }

std::int64_t MultiplayerScr::myId() const { return user().userData().userId; }

int MultiplayerScr::bananas() const { return user().getBananas(); }

void MultiplayerScr::alert(const std::string& text, float widthPercent) {
    Alerto::addTo(this, text, widthPercent);
}

// Static, with the record passed in, so that a reply can be stored after the screen has gone. A
// reply without a "userData" object leaves the record as it was.
void MultiplayerScr::takeUserData(UserDataController& record, const nlohmann::json& data) {
    if (const nlohmann::json* u = JsonRead::find(data, "userData"); u && u->is_object())
        record.setUserData(*u);
}

void MultiplayerScr::askBalanceAfter(const ServerError& failure) {
    if (failure.id != ServerError::STATUS_ERROR) context->syncUserData();
}

// Needs the title bar to exist already. With a bar of 100, a header of 50 and a stage of 1000, the
// list starts at 150 and is 850 high. The list is only sized and placed here, not added to the
// screen.
Sprite* MultiplayerScr::addListHeader(const std::vector<MenuListColumn>& columns, ListBase& list) {
    const float top = titleBar->height();
    Sprite* header = addChild(makeMenuListHeader(*context, columns));
    header->setY(top);
    header->setVisible(false);
    const float listTop = top + header->height();
    list.setSelectable(false);
    list.setSize(static_cast<float>(stage()->stageWidth()),
                 static_cast<float>(stage()->stageHeight()) - listTop);
    list.setY(listTop);
    list.setVisible(false);
    return header;
}

Sprite* MultiplayerScr::addPopupContainer() {
    constexpr float BELOW_CENTRE = 40;  // design units
    auto* container = add<Sprite>();
    container->setPosition(static_cast<float>(stage()->stageWidth()) / 2,
                           static_cast<float>(stage()->stageHeight()) / 2 + BELOW_CENTRE * scaleFactor());
    return container;
}
