/*
 * Builds a half-transparent black sheet with a pulsing clock when first put on the stage, then
 * fades the whole sprite in and out. The fades are tweens on the overlay itself and the pulse is a
 * tween on the inner graphic, so each can be stopped without the other.
 */
#include "ui/screen/WaitingOverlay.h"

#include "engine/assets/AdvancedAssetsManager.h"
#include "engine/display/Animations.h"
#include "engine/display/DisplayObjects.h"
#include "global/AppContext.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

namespace {
constexpr float DIM_ALPHA = 0.5f;
constexpr float CLOCK_SCALE = 0.75f;
constexpr double PULSE_TIME = 0.25;
constexpr float PULSE_SCALE = 1.05f;
constexpr double FADE = 0.15;
}  // namespace

WaitingOverlay::WaitingOverlay(Juggler* j) : juggler(j ? j : AppContext::singleton().uiJuggler) {}

void WaitingOverlay::onStageChanged(bool onStage) {
    // The stage size is known only from here on. The dimmer test keeps a second arrival from
    // building the children again.
    if (!onStage || dimmer) return;
    const Stage* s = stage();
    dimmer = add<Quad>(static_cast<float>(s->stageWidth()), static_cast<float>(s->stageHeight()), 0x000000);
    dimmer->setAlpha(DIM_ALPHA);
    graphic = add<Sprite>();
    graphic->setPosition(DisplayObjects::half(static_cast<float>(s->stageWidth())),
                         DisplayObjects::half(static_cast<float>(s->stageHeight())));
    if (auto* assets = AppContext::singleton().assets) {
        auto clock = assets->getImage("loading/clockWhite");
        clock->alignPivot();
        clock->setScale(CLOCK_SCALE);
        graphic->addChild(clock);
    }
    Animations::pulsate(*graphic, PULSE_TIME, PULSE_SCALE, Ease::in, juggler);
}

void WaitingOverlay::show() {
    juggler->removeTweens(this);
    // The flag is read before it is cleared: a fade-out caught at alpha 0.4 climbs from 0.4,
    // otherwise the fade starts at 0.
    if (!fadingOut_) setAlpha(0);
    fadingOut_ = false;
    setVisible(true);
    juggler->tween(this, FADE).alpha(1);
}

void WaitingOverlay::hide(std::function<void()> completion, bool disposeAtEnd) {
    juggler->removeTweens(this);
    fadingOut_ = true;
    juggler->tween(this, FADE).alpha(0).then([this, completion = std::move(completion), disposeAtEnd] {
        // Cleared before completion runs, so a callback that calls show starts a fresh fade-in.
        fadingOut_ = false;
        if (disposeAtEnd) {
            removeFromParent(true);
        } else {
            setVisible(false);
        }
        if (completion) completion();
    });
}

void WaitingOverlay::dispose() {
    // The fades only remove tweens on the overlay, so the pulse has to be stopped here.
    if (graphic) juggler->removeTweens(graphic);
    Sprite::dispose();
}
