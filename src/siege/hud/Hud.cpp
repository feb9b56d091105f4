/*
 * Creates the mode HUDs hidden under one root sprite and forwards frame ticks and resizes to the
 * current one only. The kind of play is read from the context at each call, while visibility
 * changes only through showModeHud. Disposal first cuts off the frame and stage events, then
 * disposes the HUDs and removes the root.
 */
#include "siege/hud/Hud.h"

#include "platform/core/Event.h"
#include "platform/display/Stage.h"
#include "siege/SiegeContext.h"
#include "siege/SiegeScr.h"
#include "siege/hud/building/HudBuilding.h"
#include "siege/hud/shooting/HudShooting.h"

Hud::Hud(SiegeContext& context) : context_(context), root_(std::make_shared<Sprite>()) {
    root_->setName("hud");
    context_.root().addChild(root_);
    if (context_.buildingAllowed) {
        building_ = std::make_shared<HudBuilding>(context_);
        building_->setVisible(false);
        root_->addChild(building_);
    }
    shooting_ = std::make_shared<HudShooting>(context_);
    shooting_->setVisible(false);
    root_->addChild(shooting_);
    context_.addFrameListener(this, [this](double passedTime) { onEnterFrame(passedTime); });
    if (Stage* stage = context_.stage())
        stage->on(
            EventType::RESIZE, [this] { onResize(true); }, life_.guard());
    reset();
}

Hud::~Hud() = default;

SiegeSubHud* Hud::current() const {
    // Without a building HUD, build mode falls back to the shooting HUD, matching showModeHud.
    if (context_.buildMode() && building_) return building_.get();
    return shooting_.get();
}

void Hud::showModeHud(bool buildMode) {
    if (building_) building_->setVisible(buildMode);
    if (shooting_) shooting_->setVisible(!buildMode || !building_);
}

void Hud::onEnterFrame(double passedTime) {
    if (disposed_) return;
    if (SiegeSubHud* hud = current()) hud->onEnterFrame(passedTime);
}

void Hud::onResize(bool resized) {
    if (disposed_) return;
    if (SiegeSubHud* hud = current()) hud->onResize(resized);
}

void Hud::reset() {
    // Both HUDs are reset, but the resize that follows reaches just the current one.
    if (building_) building_->reset();
    if (shooting_) shooting_->reset();
    onResize();
}

void Hud::alert(const std::string& message, std::function<void()> then) {
    context_.screen.popAlerto(message, std::move(then));
}

void Hud::dispose() {
    // A second call does nothing, and the same flag stops ticks and resizes.
    if (disposed_) return;
    disposed_ = true;
    context_.removeFrameListener(this);
    life_.end();
    if (building_) building_->dispose();
    if (shooting_) shooting_->dispose();
    root_->removeFromParent(true);
}
