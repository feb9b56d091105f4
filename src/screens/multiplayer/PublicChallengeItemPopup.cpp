/*
 * Fills the challenge panel of the base class with a waiting message, a table of the game's
 * figures and a play button. The constructor hands title and size to the base, and the two init
 * overrides add the content. The button leads to onClickedPlay, which compares the balance with
 * the bet and either shows an alert or passes the challenge to onPlayCallback.
 */
#include "screens/multiplayer/PublicChallengeItemPopup.h"

#include "data/user/UserDataController.h"
#include "engine/utils/Strings.h"
#include "global/AppContext.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "screens/multiplayer/MultiplayerScr.h"
#include "ui/component/UIButtons.h"
#include "ui/popups/Alerto.h"

namespace {
// Design units.
constexpr float LINE_Y = 100, FIELD_Y = 200;

// Changes only the ASCII letters a to z, so the bytes of other UTF-8 characters pass through as
// they are: "zoé" becomes "ZOé".
std::string upper(std::string text) {
    for (char& ch : text)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return text;
}
}  // namespace

PublicChallengeItemPopup::PublicChallengeItemPopup(AppContext& ctx, const ChallengeModel& c)
    : ChallengeItemPopup(ctx, c, upper(c.senderName) + "'s Public Challenge", DEFAULT_W, H) {
    lift_ = LIFT;
}

std::string PublicChallengeItemPopup::message(const ChallengeModel& c) {
    std::string text = c.senderName + " is ";
    if (c.timesPlayed > 0) text += "still ";
    text += "waiting\nfor someone to ";
    // After 6 plays both conditions hold and the text has "still" and "finally"; after 1 to 5 it
    // has only "still", after 0 neither.
    if (c.timesPlayed > 5) text += "finally ";
    return text + "beat his challenge.";
}

void PublicChallengeItemPopup::initBaseContent() {
    addLine(message(challenge_), LINE_Y)->setName("publicMessage");
    addLevelDataField(FIELD_Y, FIELD_H,
                      {{"Bet", std::string("¼").append(std::to_string(challenge_.bet))},
                       {"Based on level", std::string("#").append(std::to_string(challenge_.levelNum()))},
                       {"Times Played", Strings::timesPlayedToString(challenge_.timesPlayed)},
                       {"Age", Strings::ageToString(challenge_.age)},
                       {"Targets", std::to_string(challenge_.targets)}},
                      true);
}

void PublicChallengeItemPopup::initButtons() {
    ChallengeItemPopup::initButtons();
    addBottomUIButton(" Play ", [this] { onClickedPlay(); });
}

void PublicChallengeItemPopup::onClickedPlay() {
    // Without a user data controller the balance counts as 0, which refuses any bet above 0. A
    // balance equal to the bet passes.
    const int bananas = context.userDataCtrl ? context.userDataCtrl->getBananas() : 0;
    if (bananas < challenge_.bet) {
        if (stage()) Alerto::addTo(stage(), MultiplayerScr::NOT_ENOUGH_BANANAS, 70);
        return;
    }
    if (onPlayCallback) onPlayCallback(challenge_);
}
