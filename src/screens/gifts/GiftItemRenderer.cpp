#include "screens/gifts/GiftItemRenderer.h"

#include <algorithm>

#include "engine/utils/Strings.h"
#include "global/Chars.h"
#include "platform/display/Image.h"
#include "ui/component/UIButtons.h"

namespace {
// Design units from the row's top-left corner.
constexpr float NAME_X = 20, NAME_Y = 15, NAME_W = 560, AMOUNT_X = 600, AMOUNT_W = 400;
constexpr float BUTTON_X = 1130, BUTTON_SCALE = 0.6f, BUTTON_RIGHT_GAP = 15, BUTTON_MARGIN = 6;
}  // namespace

GiftItemRenderer::GiftItemRenderer() {
    nameL_ = addText(NAME_X, NAME_Y, NAME_W);
    amountL_ = addText(AMOUNT_X, NAME_Y, AMOUNT_W);
    auto button = std::make_shared<UIYellowButton>();
    // Drawn only: the row takes the tap.
    button->setTouchable(false);
    getBtn_ = addChild(std::move(button));
    getBtn_->setLabel(GET_IT);
    getBtn_->setScale(BUTTON_SCALE);
    getBtn_->setX(BUTTON_X * scale());
}

// The theme sizes the button once it is on the stage; it must stay within its row, its label
// must not run off the row's end.
void GiftItemRenderer::placeButton() {
    getBtn_->setScale(1);
    getBtn_->validate();
    const float rowHeight = background()->height();
    if (getBtn_->height() > 0)
        getBtn_->setScale(
            std::min(BUTTON_SCALE, (rowHeight - 2 * BUTTON_MARGIN * scale()) / getBtn_->height()));
    getBtn_->setY((rowHeight - getBtn_->height()) / 2);
    const float rightmost = background()->width() - BUTTON_RIGHT_GAP * scale() - getBtn_->width();
    getBtn_->setX(std::min(BUTTON_X * scale(), rightmost));
}

std::string GiftItemRenderer::shownName(const std::string& senderName) {
    return Strings::shortened(senderName, NAME_CHARS);
}

void GiftItemRenderer::commitData(const GiftVO& gift, int /*index*/) {
    nameL_->setText(shownName(gift.senderName));
    amountL_->setText(std::string(Chars::BANANA) + std::to_string(gift.bananas));
    placeButton();
}

void GiftItemRenderer::unbind() {
    MenuListRow::unbind();
    nameL_->setText("");
    amountL_->setText("");
}
