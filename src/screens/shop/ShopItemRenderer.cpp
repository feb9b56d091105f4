/*
 * Gives a shop card its common frame, tells a tap from a swipe and runs the card's one fade-in.
 * The frame has to be built before a subclass fills the card, because filling writes straight to
 * the bars and labels stored here. Touch state lives between events: one finger is followed from
 * its start to its end.
 */
#include "screens/shop/ShopItemRenderer.h"

#include <cmath>

#include "engine/display/Animations.h"
#include "global/AppContext.h"
#include "platform/display/Stage.h"
#include "screens/shop/ShopFrame.h"
#include "ui/skin/UISkin.h"

namespace {
constexpr float BAR_X = 8, BAR_H = 55, NAME_BAR_Y = 15, PRICE_BAR_Y = 350, NAME_Y = 20, PRICE_Y = 358;
constexpr double FADE_TIME = 0.5, FADE_STAGGER = 0.05;
}  // namespace

ShopCardBase::ShopCardBase(AppContext& context, AdvancedAssetsManager& assets, int widthDesign)
    : context_(context), assets_(assets), widthDesign_(widthDesign), s_(context.scaleFactor()) {}

void ShopCardBase::buildFrame(ItemRendererBase& card) {
    // The frame comes from the application's assets, not from the ones passed to the constructor.
    // Children are added from back to front: background, bars, then texts.
    AdvancedAssetsManager& frame = *context_.assets;
    const float w = static_cast<float>(widthDesign_);
    background_ = card.addChild(ShopFrame::background(frame, s_, w, HEIGHT_DESIGN));
    nameBar_ = card.addChild(ShopFrame::bar(frame, s_, w - 17, BAR_H, NAME_BAR));
    nameBar_->setPosition(px(BAR_X), px(NAME_BAR_Y));
    priceBar_ = card.addChild(ShopFrame::bar(frame, s_, w - 20, BAR_H, PRICE_BAR));
    priceBar_->setPosition(px(BAR_X), px(PRICE_BAR_Y));
    nameL_ = card.add<Label>();
    nameL_->setWidth(px(w));
    nameL_->setY(px(NAME_Y));
    nameL_->setTouchable(false);
    priceL_ = card.add<Label>();
    priceL_->setWidth(px(w));
    priceL_->setY(px(PRICE_Y));
    priceL_->setTouchable(false);
}

void ShopCardBase::validateLabels() {
    if (background_ && background_->parent()) ShopFrame::validateLabels(*background_->parent());
}

bool ShopCardBase::tapped(ItemRendererBase& card, TouchEvent& event) {
    if (touchId_ < 0) {
        if (const Touch* began = event.getTouch(&card, TouchPhase::began)) {
            touchId_ = began->id;
            moved_ = 0;
        }
        return false;
    }
    const Touch* t = event.getTouch(&card, std::nullopt, touchId_);
    if (!t) return false;
    // Whole units only, so that moves of less than a pixel never add up to a swipe.
    moved_ = static_cast<int>(moved_ + std::fabs(t->getMovement(&card).x));
    if (t->phase != TouchPhase::ended) return false;
    // The finger is released before the hit test, so a rejected touch does not block the next one.
    touchId_ = -1;
    const DisplayObject* hit = card.stage() ? card.stage()->hitTestGlobal({t->globalX, t->globalY}) : nullptr;
    // The finger must still be over the card or something inside it. At s = 0.5 the limit is 25
    // pixels, so 24 is a tap and 25 a swipe.
    return hit && hit->isDescendantOf(&card) && moved_ < SWIPE_DESIGN * s_;
}

void ShopCardBase::fadeInOnce(ItemRendererBase& card) {
    // Returning before the flag is set lets a later draw try again once the card has an index and
    // a list.
    if (faded_ || card.index() < 0 || !card.owner()) return;
    faded_ = true;
    // Cards that start beyond the list's width are marked as faded too, so they appear at once
    // when scrolled in. With 320-unit cards, s = 0.5 and a list 800 pixels wide, indexes 0 to 4
    // fade, the last after 0.2 seconds; index 5 starts at 800 and does not.
    if (card.index() * widthDesign_ * s_ >= card.owner()->width()) return;
    Animations::animate(card, FADE_TIME, {.alpha = 0}, context_.uiJuggler)
        .alpha(1)
        .delay(FADE_STAGGER * card.index());
}
