/*
 * Draws one list row in two forms with the same four text fields. commitData fills either the
 * three columns or the centred label and blanks the rest, so a row reused for another item keeps
 * nothing of the earlier one.
 */
#include "screens/multiplayer/PublicChallengeItemRenderer.h"

#include "data/user/UserDataController.h"
#include "engine/utils/Strings.h"
#include "global/AppContext.h"
#include "platform/display/Image.h"

namespace {
// Design units.
constexpr float TEXT_Y = 15;
// The header columns in PublicRoomMenuScr::initialize repeat these positions and widths; change
// both together, or titles and values no longer line up.
constexpr float UPLOADER_X = 40, UPLOADER_W = 420, BET_X = 620, BET_W = 260, AGE_X = 940, AGE_W = 280;
}  // namespace

PublicChallengeItemRenderer::PublicChallengeItemRenderer() {
    fadeFirstRow = true;
    uploader_ = addText(UPLOADER_X, TEXT_Y, UPLOADER_W);
    bet_ = addText(BET_X, TEXT_Y, BET_W, HAlign::center);
    age_ = addText(AGE_X, TEXT_Y, AGE_W, HAlign::center);
    const float rowWidth = background()->width() / scale();
    more_ = addText(0, TEXT_Y, rowWidth, HAlign::center);
    more_->setName("showMore");
    on(
        EventType::SELECT,
        [this] {
            // The first test asks whether the row holds an item at all, the second whether that
            // item is an empty optional.
            if (data() && !*data() && onClickedMore) onClickedMore();
        },
        guard());
}

// Only drawn differently: a greyed row still opens its panel, whose " Play " then refuses.
void PublicChallengeItemRenderer::setActive(bool v) {
    active_ = v;
    setTint(v ? NO_TINT : GREY_TINT);
}

void PublicChallengeItemRenderer::commitData(const std::optional<ChallengeModel>& c, int) {
    if (!c) {
        setActive(true);
        // Must come after setActive(true), which sets NO_TINT and would wipe out the green.
        setTint(GREEN_TINT);
        uploader_->setText("");
        bet_->setText("");
        age_->setText("");
        more_->setText(SHOW_MORE);
        return;
    }
    const int bananas = context().userDataCtrl ? context().userDataCtrl->getBananas() : 0;
    setActive(c->bet <= bananas);
    uploader_->setText(c->senderName);
    bet_->setText(std::string("¼").append(std::to_string(c->bet)));
    age_->setText(Strings::ageToString(c->age));
    more_->setText("");
}
