/*
 * Shows two buttons that lead to the public games and to the player's own games, and settles
 * challenges left unfinished. Setup builds the title bar first, then the buttons, whose layout
 * depends on its height, then starts their entrance. Leaving plays a short exit and runs the
 * completion from a timer. The surrender requests are independent of the display and work on the
 * user record.
 */
#include "screens/multiplayer/MultiplayerMenuScr.h"

#include "data/Conf.h"
#include "data/challenges/ChallengeIntermediary.h"
#include "data/model/ShootingGameResult.h"
#include "data/user/UserDataController.h"
#include "engine/audio/UISoundsController.h"
#include "engine/display/DisplayObjects.h"
#include "engine/help/Help.h"
#include "global/AppContext.h"
#include "global/Log.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "ui/component/MenuScreenTitleBar.h"
#include "ui/component/UIButtons.h"

namespace {
constexpr float BUTTON_GAP = 40;  // design units between the two buttons
constexpr double IN_SECONDS = 0.3, IN_STAGGER = 0.1;
// The second button's exit ends at 0.06 + 0.15 = 0.21 s, so the 0.5 s wait outlasts both fades.
constexpr double OUT_SECONDS = 0.15, OUT_STAGGER = 0.06, LEAVE_AFTER = 0.5;
constexpr float START_SCALE = 0.6f;
}  // namespace

void MultiplayerMenuScr::initialize() {
    MultiplayerScr::initialize();
    addBackground();
    addTitleBar("Hello, " + user().userData().userName.value_or(""));
    publicBtn = addButton("Public games", [this] { onClickPublicRoom(); });
    challengesBtn = addButton("My games", [this] { onClickChallenges(); });
    const float gap = BUTTON_GAP * scaleFactor();
    const float total = publicBtn->height() + gap + challengesBtn->height();
    // Centres the pair in the room under the title bar. With a stage 1000 high, a bar of 100 and a
    // total of 240, top is 100 + 660 / 2 = 430, leaving 330 above and below.
    const float top =
        titleBar->height() + (static_cast<float>(stage()->stageHeight()) - titleBar->height() - total) / 2;
    const float centreX = DisplayObjects::half(static_cast<float>(stage()->stageWidth()));
    // The pivots are at the buttons' centres, so pivotY is added to turn a top edge into a
    // position.
    publicBtn->setPosition(centreX, top + publicBtn->pivotY());
    challengesBtn->setPosition(centreX, top + publicBtn->height() + gap + challengesBtn->pivotY());
    animateIn();
    sendLateSurrenders();
    context->help->show(Help::MULTIPLAYER);
}

UIButton* MultiplayerMenuScr::addButton(const std::string& label, std::function<void()> onTriggered) {
    auto button = std::make_shared<UIButton>();
    button->setName(label);
    button->onClickedSoundCallback = [] { AppContext::singleton().uiSoundsManager->playSoundScreenLeave(); };
    button->on(EventType::TRIGGERED, std::move(onTriggered), guard());
    UIButton* raw = addChild(std::move(button));
    raw->setLabel(label);
    // The label must be laid out before the pivots are centred, because they depend on the
    // button's final size.
    raw->validate();
    DisplayObjects::centerPivots(*raw);
    return raw;
}

void MultiplayerMenuScr::animateIn() {
    double delay = 0;
    for (UIButton* button : {publicBtn, challengesBtn}) {
        button->setScale(START_SCALE);
        button->setAlpha(0);
        juggler().tween(button, IN_SECONDS).scale(1).alpha(1).ease(Ease::outBack).delay(delay);
        delay += IN_STAGGER;
    }
}

void MultiplayerMenuScr::animateOut(bool /*hideBg*/, std::function<void()> completion) {
    double delay = 0;
    for (UIButton* button : {publicBtn, challengesBtn}) {
        // An entrance tween may still be running if the player leaves quickly; it would pull scale
        // and alpha back against the exit.
        juggler().removeTweens(button);
        juggler()
            .tween(button, OUT_SECONDS)
            .scaleX(0.9f)
            .scaleY(0.99f)
            .alpha(0)
            .ease(Ease::inBack)
            .delay(delay);
        delay += OUT_STAGGER;
    }
    juggler().delayedCall(LEAVE_AFTER, std::move(completion), guard());
}

// Back leads to the campaign map whatever the history holds; the two ways on name their screen.
void MultiplayerMenuScr::goBack(std::optional<std::string> target) {
    MultiplayerScr::goBack(target ? target : std::string(ScreenIds::LEVELSLIST_SCREEN));
}

// The replies touch only the user record and the log, so they count after the screen has gone.
void MultiplayerMenuScr::sendLateSurrenders() {
    UserDataController& users = user();
    if (!users.hasUnfinishedChallenges()) return;
    ShootingGameResult surrender;
    surrender.surrendered = true;
    // A copy, since deregistering an id changes the user's record while this loop may still be
    // going through the ids.
    const std::vector<int> ids = users.userData().unfinishedChallengesIds;
    // The callbacks hold the record and not the screen, which may be gone when a reply comes.
    UserDataController* record = &users;
    for (const int id : ids) {
        Log::print("4:SENDING LATE CHALLENGE FINISH REQUEST FOR CH#" + std::to_string(id),
                   Log::CNF_UNFINISHED_CH);
        context->challenges->finish(
            id, surrender,
            [record, id](const nlohmann::json&) {
                // An id leaves the record only once the server has answered for it. If 7 is
                // accepted and the request for 9 gets no answer, 9 stays and is sent again on the
                // next visit.
                record->deregisterUnfinishedChallenge(id);
                Log::print(
                    "4:LATE CHALLENGE FINISH REQUEST FOR CH#" + std::to_string(id) + " SUCCESSFULLY SENT",
                    Log::CNF_UNFINISHED_CH);
            },
            [record, id](const ServerError& e) {
                // Refused by the server: it will never take this result. Anything else is sent again.
                if (e.id == ServerError::STATUS_ERROR) record->deregisterUnfinishedChallenge(id);
                error(e.toString());
            });
    }
}

// Public games are gated by the player's progress; the player's own games below open without a
// check.
void MultiplayerMenuScr::onClickPublicRoom() {
    if (!user().isUnlockedPublicChallenges()) {
        alert("Complete level " + std::to_string(Conf::ig().LVL_UNLOCK_PUBLIC_CHALLENGES) +
                  " to play public games!",
              70);
        return;
    }
    leaveTo(ScreenIds::PUBLIC_ROOM_SCREEN);
}

void MultiplayerMenuScr::onClickChallenges() { leaveTo(ScreenIds::CHALLENGES_SCREEN); }
