/*
 * Gives menu screens their music, background, title bar and way out. The context must be set
 * before initialize, which otherwise skips the music and frame rate. Leaving runs from goBack
 * through startLeaving to animateOut, whose completion dispatches the event naming the target.
 */
#include "ui/screen/BaseMenuScr.h"

#include <limits>

#include "engine/assets/AdvancedAssetsManager.h"
#include "engine/audio/MusicController.h"
#include "global/AppContext.h"
#include "global/Const.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "ui/component/MenuScreenTitleBar.h"

namespace {
constexpr float BG_STRETCH = 1.5f;
constexpr const char* MENU_TRACK = "menus";
}  // namespace

float BaseMenuScr::scaleFactor() const {
    return context ? context->scaleFactor() : std::numeric_limits<float>::quiet_NaN();
}

Juggler& BaseMenuScr::juggler() const { return *AppContext::singleton().uiJuggler; }

void BaseMenuScr::initialize() {
    BaseScr::initialize();
    if (!context) return;
    if (playMenuMusic && context->musicCtrl) context->musicCtrl->setCurrentTrack(MENU_TRACK);
    context->frameRate(Const::FPS_FULL);
}

Image* BaseMenuScr::addBackground() {
    if (!context || !context->assets) return nullptr;
    auto image = context->assets->getImage("bg");
    // The stretched image is centred and may overhang the stage: 600 high becomes 900, which on a
    // stage 800 high puts y at -50.
    image->setHeight(image->height() * BG_STRETCH);
    const Stage* s = context->stage;
    const float w = s ? static_cast<float>(s->stageWidth()) : width();
    const float h = s ? static_cast<float>(s->stageHeight()) : height();
    image->setPosition(static_cast<float>(static_cast<int>((w - image->width()) / 2)),
                       static_cast<float>(static_cast<int>((h - image->height()) / 2)));
    bg = addChild(std::move(image));
    return bg;
}

MenuScreenTitleBar* BaseMenuScr::addTitleBar(const std::string& text, bool showCredits, bool showFarming,
                                             bool showShop) {
    if (!context) return nullptr;
    titleBar = addChild(std::make_shared<MenuScreenTitleBar>(
        *context, text, [this] { goBack(); }, showCredits, showFarming, showShop));
    return titleBar;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the screens that animate keep the completion
void BaseMenuScr::animateOut(bool /*hideBg*/, std::function<void()> completion) {
    if (completion) completion();
}

void BaseMenuScr::goBack(std::optional<std::string> target) {
    if (titleBar && titleBar->isBuyPopupActive()) return;
    startLeaving(false, [this, target = std::move(target)] { dispatchEventWith(target ? *target : "back"); });
}

// Both locks come before the animation: clearing interactive stops the back key, clearing
// touchable stops taps, so leaving cannot be started twice by the player.
void BaseMenuScr::startLeaving(bool hideBg, std::function<void()> completion) {
    setInteractive(false);
    setTouchable(false);
    animateOut(hideBg, std::move(completion));
}

// The title bar puts its dialogs on the stage, not on the screen.
void BaseMenuScr::onStageChanged(bool onStage) {
    // Closed here because removing the screen would not take away a dialog whose parent is the
    // stage.
    if (!onStage && titleBar) titleBar->closeActivePopup();
    BaseScr::onStageChanged(onStage);
}

void BaseMenuScr::onUserDataUpdated() {
    if (titleBar) titleBar->updateInfo();
}

void BaseMenuScr::dispose() {
    if (bg) bg->removeFromParent(true);
    if (titleBar) titleBar->removeFromParent(true);
    // These are plain pointers to disposed children; null makes later calls such as
    // onUserDataUpdated skip them.
    bg = nullptr;
    titleBar = nullptr;
    context = nullptr;
    BaseScr::dispose();
}
