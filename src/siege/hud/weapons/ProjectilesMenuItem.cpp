/*
 * The cell is stacked from the back as selector layer, invisible touch quad, picture, and a
 * details sprite holding the count text and the cross. The count and the active flag decide what
 * the details show: rebuildCountText makes the text, and applyDetails, which must follow it,
 * attaches or detaches the cross and shows or hides the text. Showing, hiding and updating animate
 * the details sprite as a whole, so the picture and the selector stay still.
 */
#include "siege/hud/weapons/ProjectilesMenuItem.h"

#include "engine/assets/AdvancedAssetsManager.h"
#include "engine/display/Animations.h"
#include "engine/display/DisplayObjects.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "siege/world/projectiles/ProjectileFactory.h"
#include "ui/skin/UISkin.h"

namespace {
constexpr const char* ATLAS = "atlas_siege_ui_shooting";
constexpr double POP_TIME = 0.2, HIDE_TIME = 0.1;
constexpr float POP_FROM = 0.8f, HIDDEN_SCALE = 0.48f;
}  // namespace

ProjectilesMenuItem::ProjectilesMenuItem(siege::ProjectileVO descriptor, int count, bool active,
                                         AdvancedAssetsManager& assets, float height, float width,
                                         Juggler* juggler)
    : vo(std::move(descriptor)),
      count_(count),
      active_(active),
      width_(width),
      height_(height),
      margin_(static_cast<float>(static_cast<int>(UISkin::TEXTFORMAT_DEFAULT.size / 2))),
      assets_(assets),
      juggler_(juggler) {
    setName("projectile" + std::to_string(vo.ID));
    selectorContainer_ = std::make_shared<Sprite>();
    addChild(selectorContainer_);

    // This quad takes the touches for the whole cell, since the picture and the details are not
    // touchable. It is shifted by half its size because the cell's origin is its centre.
    auto area = std::make_shared<Quad>(width_, height_, 0x000000);
    area->setAlpha(0);
    area->setPosition(-width_ / 2, -height_ / 2);
    addChild(area);

    const float s = 1 / assets_.scaleFactor();
    auto picture = assets_.getAtlasImage("projectiles/" + vo.typename_, ATLAS);
    // With a scale factor of 2, s is 0.5, so a relative size of 60 gives a picture 30 high.
    const float h = static_cast<float>(ProjectileFactory::getRelativeSize(40, 80, vo.size)) * s;
    // The width is set first because it needs the old height: 100 by 50 with h = 30 becomes 60 by
    // 30. A picture of height 0 keeps its size, as the ratio would divide by zero.
    if (picture->height() > 0) {
        picture->setWidth(picture->width() * h / picture->height());
        picture->setHeight(h);
    }
    picture->setTouchable(false);
    picture->setPosition(-picture->width() / 2, -picture->height() / 2);
    addChild(picture);

    details_ = std::make_shared<Sprite>();
    details_->setTouchable(false);
    addChild(details_);
    cross_ = assets_.getAtlasImage("cross", ATLAS);
    DisplayObjects::centerPivots(*cross_);
    rebuildCountText();
    applyDetails();
}

Juggler& ProjectilesMenuItem::juggler() const { return Animations::scheduler(juggler_); }

void ProjectilesMenuItem::rebuildCountText() {
    if (countText_) {
        countText_->removeFromParent(true);
        countText_.reset();
    }
    // A count below 0 leaves countText_ null, which applyDetails checks for.
    if (count_ < 0) return;
    TextFormat format = UISkin::TEXTFORMAT_DEFAULT;
    format.hAlign = HAlign::right;
    format.vAlign = VAlign::bottom;
    const float lineHeight = format.size * 1.2f;
    countText_ = std::make_shared<TextField>(width_ / 2 - margin_, lineHeight,
                                             count_ == UNLIMITED ? "∞" : std::to_string(count_), format);
    countText_->setPosition(0, height_ / 2 - margin_ - lineHeight);
    details_->addChild(countText_);
}

void ProjectilesMenuItem::applyDetails() {
    if (!active_) {
        if (!cross_->parent()) details_->addChild(cross_);
    } else if (cross_->parent()) {
        // cross_ still owns the detached image, so the same one is attached again when the weapon
        // becomes inactive.
        cross_->removeFromParent();
    }
    if (countText_) countText_->setVisible(active_);
}

void ProjectilesMenuItem::updateDetails(int count, bool active) {
    // Unchanged values return early, so repeated updates do not replay the pop.
    if (active == active_ && count == count_) return;
    active_ = active;
    if (count != count_) {
        count_ = count;
        rebuildCountText();
    }
    applyDetails();
    Animations::animate(*details_, POP_TIME, {.scaleX = POP_FROM, .scaleY = POP_FROM, .alpha = 0}, juggler_)
        .scale(1)
        .alpha(1)
        .ease(Ease::outBack);
}

void ProjectilesMenuItem::showDetails(double delay) {
    // Tweens still running are dropped first, or an unfinished hide would pull the same scale and
    // alpha the other way.
    juggler().removeTweens(details_.get());
    juggler().tween(details_.get(), POP_TIME).scale(1).alpha(1).ease(Ease::outBack).delay(delay);
}

void ProjectilesMenuItem::hideDetails(bool instant) {
    juggler().removeTweens(details_.get());
    if (instant) {
        details_->setScale(HIDDEN_SCALE);
        details_->setAlpha(0);
        return;
    }
    juggler().tween(details_.get(), HIDE_TIME).scale(HIDDEN_SCALE).alpha(0);
}

bool ProjectilesMenuItem::crossShown() const { return cross_ && cross_->parent(); }
