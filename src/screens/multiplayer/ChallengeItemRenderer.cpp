/*
 * Builds one row of the challenge log and refills it for each challenge it is given. The
 * constructor makes the labels and the icon once, and commitData only writes new values into them.
 * What a row shows depends on the viewing user as well as on the challenge: the opponent's name
 * and the icon are both worked out from that user's id.
 */
#include "screens/multiplayer/ChallengeItemRenderer.h"

#include "data/user/UserDataController.h"
#include "engine/assets/AdvancedAssetsManager.h"
#include "engine/display/SmartDisplayObject.h"
#include "engine/utils/Strings.h"
#include "global/AppContext.h"
#include "global/Const.h"
#include "platform/display/Image.h"

namespace {
// Design units.
constexpr float TEXT_Y = 15;
constexpr float ICON_X = 14, NAME_X = 90, NAME_W = 440, LEVEL_X = 560, LEVEL_W = 180, BET_X = 760,
                BET_W = 220;
constexpr float EXPIRY_X = 1000, EXPIRY_W = 260;
// An icon state is an index into this list, so state 5 loads "challengeStatusIcons/view". The
// order must stay in step with statusIconState, which also returns ChallengeStatus values cast to
// int.
constexpr const char* STATES[] = {"unknown", "new", "declined", "play", "waiting", "view"};
}  // namespace

ChallengeItemRenderer::ChallengeItemRenderer() {
    fadeFirstRow = true;
    AppContext& ctx = context();
    // The six states, one image each.
    std::shared_ptr<SmartDisplayObject> states;
    if (ctx.assets) {
        auto image = [&](int i) {
            return std::make_shared<Image>(
                ctx.assets->getTexture(std::string("challengeStatusIcons/") + STATES[i]));
        };
        states = std::make_shared<SmartDisplayObject>("statusIcon", image(0), image(1), image(2), image(3),
                                                      image(4), image(5));
    } else {
        states = std::make_shared<SmartDisplayObject>("statusIcon");
    }
    states->setTouchable(false);
    statusIcon_ = addChild(std::move(states));
    // Centres a box 64 design units high within the row.
    statusIcon_->setPosition(ICON_X * scale(), (background()->height() - 64 * scale()) / 2);
    name_ = addText(NAME_X, TEXT_Y, NAME_W);
    level_ = addText(LEVEL_X, TEXT_Y, LEVEL_W, HAlign::center);
    bet_ = addText(BET_X, TEXT_Y, BET_W, HAlign::center);
    expiry_ = addText(EXPIRY_X, TEXT_Y, EXPIRY_W, HAlign::center);
}

// Public games and expiry are settled before the status counts. A user with no result of their own
// sees "play" (3) whatever the status, so the status picks the icon only after they have played.
int ChallengeItemRenderer::statusIconState(const ChallengeModel& c, std::int64_t userId) {
    if (c.isPublic()) return c.receiverId > 0 || c.reward > 0 ? 5 : 4;
    if (c.expired) return 5;
    if (c.getMyResult(userId)) return static_cast<int>(c.status);
    return 3;
}

void ChallengeItemRenderer::commitData(const ChallengeModel& c, int) {
    const std::int64_t me = context().userDataCtrl ? context().userDataCtrl->userData().userId : 0;
    // The server may hold names longer than a player can choose; the row shows the start.
    name_->setText(c.isPublic()
                       ? std::string("¾ PUBLIC")
                       : Strings::shortened(c.getOpponentName(me).value_or(""), Const::MAX_CHAR_USERNAME));
    level_->setText(std::to_string(c.levelNum()));
    bet_->setText("¼" + std::to_string(c.bet));
    // Only a private challenge that is still open has a deadline worth showing.
    const bool showsExpiry = !c.isPublic() && c.status != ChallengeStatus::FINISHED &&
                             c.status != ChallengeStatus::DECLINED && !c.expired;
    expiry_->setText(showsExpiry ? Strings::expiryToString(c.expiry) : "");
    iconState_ = statusIconState(c, me);
    // An icon built without assets has no images, so the state is checked against the count first;
    // iconState_ keeps the value either way.
    if (iconState_ >= 0 && iconState_ < statusIcon_->statesCount()) statusIcon_->setState(iconState_);
}
