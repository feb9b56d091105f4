#include "screens/gifts/GiftItemRenderer.h"

#include <string>

#include "global/Chars.h"
#include "platform/display/TextField.h"
#include "ui/component/UIButtons.h"
#include "ui/skin/UISkin.h"

namespace {
// Design units from the row's top-left corner.
constexpr float NAME_X = 20, NAME_Y = 15, NAME_W = 560, AMOUNT_X = 600, AMOUNT_W = 400, TEXT_H = 46;
constexpr float BUTTON_X = 1130, BUTTON_Y = 10, BUTTON_SCALE = 0.6f;
}  // namespace

std::string GiftItemRenderer::shownName(const std::string& senderName) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < senderName.size(); ++i) {
        // A character begins at every byte that does not continue one.
        if ((static_cast<unsigned char>(senderName[i]) & 0xC0) == 0x80) continue;
        if (chars++ == NAME_CHARS) return senderName.substr(0, i) + "...";
    }
    return senderName;
}

void GiftItemRenderer::initialize() {
    ListRowBase::initialize();
    const float s = scaleFactor();
    TextFormat left = UISkin::TEXTFORMAT_DEFAULT;
    left.hAlign = HAlign::left;
    const auto text = [&](float x, float w) {
        auto field = std::make_shared<TextField>(w * s, TEXT_H * s, "", left);
        field->setWordWrap(false);
        field->setAutoScale(true);
        field->setTouchable(false);
        field->setPosition(x * s, NAME_Y * s);
        return addChild(std::move(field));
    };
    nameL_ = text(NAME_X, NAME_W);
    amountL_ = text(AMOUNT_X, AMOUNT_W);

    getBtn_ = add<UIYellowButton>();
    getBtn_->setLabel(GET_IT);
    getBtn_->setScale(BUTTON_SCALE);
    getBtn_->setPosition(BUTTON_X * s, BUTTON_Y * s);
    // Drawn only: the row takes the tap.
    getBtn_->setTouchable(false);
}

void GiftItemRenderer::commitData(const GiftVO& gift, int /*index*/) {
    if (!nameL_) validate();
    nameL_->setText(shownName(gift.senderName));
    amountL_->setText(std::string(Chars::BANANA) + std::to_string(gift.bananas));
}

void GiftItemRenderer::unbind() {
    ListRowBase::unbind();
    if (!nameL_) return;
    nameL_->setText("");
    amountL_->setText("");
}
