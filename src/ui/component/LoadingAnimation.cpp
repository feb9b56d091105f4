/*
 * Shows a clock picture through a clip rectangle whose height follows the progress, with a
 * percentage label below it. The children are built when it first reaches a stage, because their
 * place comes from the size of the parent or, failing that, of the stage.
 */
#include "ui/component/LoadingAnimation.h"

#include <cmath>

#include "engine/assets/AdvancedAssetsManager.h"
#include "engine/display/DisplayObjects.h"
#include "platform/controls/Label.h"
#include "platform/display/Stage.h"

namespace {
// In the asset manager's units, whose texture scale is the inverse of the layout scale.
constexpr float LABEL_W = 700, LABEL_GAP = 10;
}  // namespace

LoadingAnimation::LoadingAnimation(AdvancedAssetsManager& a) : assets(a) {}

void LoadingAnimation::onStageChanged(bool onStage) {
    // The clock pointer doubles as the built flag, so a return to the stage adds no second set of
    // children.
    if (!onStage || clock) return;
    float cx = 0, cy = 0;
    if (parent() && parent()->width() > 0 && parent()->height() > 0) {
        cx = DisplayObjects::half(parent()->width());
        cy = DisplayObjects::half(parent()->height());
    } else {
        cx = DisplayObjects::half(static_cast<float>(stage()->stageWidth()));
        cy = DisplayObjects::half(static_cast<float>(stage()->stageHeight()));
    }
    clockContainer = add<Sprite>();
    clockContainer->setPosition(cx, cy);
    clock = clockContainer->addChild(assets.getAtlasImage("loading/clockWhite", "atlas_main"));
    clock->alignPivot();
    const float s = 1 / assets.scaleFactor();
    t = add<Label>();
    t->setWidth(LABEL_W * s);
    t->validate();
    t->setPosition(cx - DisplayObjects::half(t->width()),
                   cy + DisplayObjects::half(clockContainer->height()) + LABEL_GAP * s);
    setProgress(0);
}

void LoadingAnimation::setProgress(float value) {
    if (!clock) return;
    t->setText("Loading " + std::to_string(static_cast<int>(std::floor(value * 100 + 0.5f))) + "%");
    const float w = clock->width(), h = clock->height();
    // The clock is centred on its container, so its bottom edge lies at h / 2. With h = 100 and
    // value 0.25 the clip starts at 75 - 50 = 25 and is 25 high, the lowest quarter.
    clockContainer->setClipRect(Rect{-DisplayObjects::half(w), h * (1 - value) - DisplayObjects::half(h), w,
                                     static_cast<float>(static_cast<int>(h * value))});
}

void LoadingAnimation::setText(const std::string& text) {
    if (t) t->setText(text);
}
