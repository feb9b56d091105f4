/*
 * Draws one shop tab from the shop atlas: a background that follows the selection, with an icon
 * and a text label on top. The constructor only stores what it is given; initialize fetches the
 * pictures and places the children, and draw puts them back above the skin.
 */
#include "screens/shop/ShopTab.h"

#include "engine/assets/AdvancedAssetsManager.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"
#include "ui/skin/UISkin.h"

namespace {
constexpr const char* ATLAS = "atlas_shop";
constexpr float ICON_X = 15, ICON_Y = 25, LABEL_X = 60, LABEL_Y = 5;
constexpr float WEAPONS_ICON_X = 10, WEAPONS_ICON_Y = 35, FARMING_ICON_Y = 15;
}  // namespace

ShopTab::ShopTab(const std::string& iconName, const std::string& label, AdvancedAssetsManager& assets,
                 float scaleFactor)
    : iconName_(iconName), text_(label), assets_(assets), s_(scaleFactor) {}

void ShopTab::initialize() {
    setDefaultSkin(assets_.getAtlasImage("tab", ATLAS));
    // Both skins are handed over before the base class initializes.
    setDefaultSelectedSkin(assets_.getAtlasImage("tab-selected", ATLAS));
    UIButtonBase::initialize();
    float iconX = ICON_X, iconY = ICON_Y;
    if (text_ == "WEAPONS") {
        iconX = WEAPONS_ICON_X;
        iconY = WEAPONS_ICON_Y;
    } else if (text_ == "FARMING") {
        iconY = FARMING_ICON_Y;
    }
    icon_ = addChild(assets_.getAtlasImage(iconName_, ATLAS));
    icon_->setTouchable(false);
    // Offsets are scaled, then cut to whole pixels: at scale 1.5 the "WEAPONS" icon's y of 35
    // becomes 52.5 and lands on 52.
    icon_->setPosition(static_cast<float>(static_cast<int>(iconX * s_)),
                       static_cast<float>(static_cast<int>(iconY * s_)));
    TextFormat format = UISkin::TEXTFORMAT_SMALL;
    format.hAlign = HAlign::left;
    label_ = add<Label>(text_);
    label_->setTextFormat(format);
    label_->setWordWrap(false);
    label_->setTouchable(false);
    label_->validate();
    label_->setPosition(static_cast<float>(static_cast<int>(LABEL_X * s_)),
                        static_cast<float>(static_cast<int>(LABEL_Y * s_)));
}

void ShopTab::draw() {
    UIButtonBase::draw();
    // The skin changes with the selection; the icon and the label stay above it.
    if (icon_) setChildIndex(icon_, numChildren() - 1);
    // Raised after the icon, so the label ends topmost.
    if (label_) setChildIndex(label_, numChildren() - 1);
}
