#include "siege/hud/Hud.h"

#include "siege/SiegeContext.h"

Hud::Hud(SiegeContext& context) : context_(context), root_(std::make_shared<Sprite>()) {
    root_->setName("hud");
    context_.root().addChild(root_);
}

Hud::~Hud() = default;

void Hud::showModeHud(bool) {}

void Hud::dispose() { root_->removeFromParent(true); }
