/*
 * Shows a centred column of buttons over a dimmed stage and animates both in and out. The menu
 * must be on the stage before buttons are added, because their column is centred by the stage's
 * size. After that animateIn and animateOut alternate, guarded by the hidden flag, and each marks
 * the menu busy for a while.
 */
#include "ui/pausemenu/PauseMenu.h"

#include "engine/assets/AdvancedAssetsManager.h"
#include "engine/display/Animations.h"
#include "engine/display/DisplayObjects.h"
#include "global/AppContext.h"
#include "platform/display/Stage.h"
#include "ui/component/UIButtons.h"

namespace {
constexpr float ROW = 120;
constexpr float SHOP_ICON_SCALE = 0.6f;
constexpr float SHOP_ICON_OFFSET_X = -10;
constexpr float DIM_ALPHA = 0.8f;
constexpr double DIM_TIME = 0.3, STAGGER = 0.1, BUTTON_TIME = 0.25, BUSY_TIME = 1;
}  // namespace

PauseMenu::PauseMenu(AdvancedAssetsManager& a) : assets(a) {
    dimmer = add<Quad>(1, 1, 0x000000);
    buttonsContainer = add<Sprite>();
}

// A juggler set on the menu wins; otherwise the app's UI juggler, which must then exist, runs the
// animations.
Juggler& PauseMenu::juggler() const { return _juggler ? *_juggler : *AppContext::singleton().uiJuggler; }

void PauseMenu::onStageChanged(bool onStage) {
    // Just the first time on stage counts, so adding the menu again neither resizes the dimmer nor
    // hides the menu.
    if (!onStage || added_) return;
    added_ = true;
    onAddedToStage();
}

void PauseMenu::onAddedToStage() {
    const Stage* s = stage();
    // The dimmer is made as a 1 by 1 quad because the stage's size can't be read before this
    // point.
    dimmer->setQuadSize(static_cast<float>(s->stageWidth()), static_cast<float>(s->stageHeight()));
    setVisible(false);
}

// Type 2 makes a red button, 1 a yellow one with the shop icon, and any other number a plain one.
// The returned pointer is not owning: the container holds the button.
UIButtonBase* PauseMenu::addButton(const std::string& labelText, std::function<void()> onClickCallback,
                                   int buttonType) {
    const float s = 1 / assets.scaleFactor();
    std::shared_ptr<UIButtonBase> button;
    if (buttonType == 2) {
        button = std::make_shared<UIRedButton>();
    } else if (buttonType == 1) {
        button = std::make_shared<UIYellowButton>();
        auto icon = assets.getImage("icon-shop");
        icon->setScale(SHOP_ICON_SCALE);
        button->setDefaultIcon(icon);
        button->setIconOffset(SHOP_ICON_OFFSET_X, 0);
    } else {
        button = std::make_shared<UIButton>();
    }
    button->setLabel(labelText);
    UIButtonBase* raw = buttonsContainer->addChild(button);
    // Validated first, so that the pivot and the row use the button's measured size.
    raw->validate();
    DisplayObjects::centerPivots(*raw);
    // The pivot is at the centre, so half the height is added to bring the top edge to the row's
    // start. With a scale factor of 2 the rows are 60 apart, and the third button's top is at 120.
    raw->setY(static_cast<float>(buttons.size()) * ROW * s + DisplayObjects::half(raw->height()));
    buttons.push_back(raw);
    // Registered before the caller's callback, so the menu has already begun to leave when that
    // runs. The autohide flag is read at the click and may change after the button is added.
    raw->on(
        EventType::TRIGGERED,
        [this] {
            if (autohide) animateOut();
        },
        guard());
    if (onClickCallback) raw->on(EventType::TRIGGERED, std::move(onClickCallback), guard());
    const Stage* st = stage();
    // Measured again after each button, so the whole column is recentred as it grows. On a stage
    // 800 high, a column ending at 360 puts the container at 220.
    const Rect column = buttonsContainer->getBounds(buttonsContainer);
    buttonsContainer->setPosition(
        DisplayObjects::half(static_cast<float>(st->stageWidth())),
        DisplayObjects::half(static_cast<float>(st->stageHeight()) - (column.y + column.height)));
    return raw;
}

// Busy for a second after the latest change: an earlier change's second ends nothing.
void PauseMenu::markBusy() {
    busy = true;
    // Shown at 0 s and hidden at 0.4 s, the menu stays busy until 1.4 s: the call due at 1 s
    // carries an older number and is ignored.
    const int change = ++changes_;
    juggler().delayedCall(
        BUSY_TIME,
        [this, change] {
            if (change == changes_) busy = false;
        },
        guard());
}

void PauseMenu::animateIn() {
    if (!hidden) return;
    hidden = false;
    setVisible(true);
    dimmer->setAlpha(0);
    // An unfinished fade is dropped first, or two tweens would write the dimmer's alpha at once.
    juggler().removeTweens(dimmer);
    juggler().tween(dimmer, DIM_TIME).alpha(DIM_ALPHA);
    std::vector<DisplayObject*> items(buttons.begin(), buttons.end());
    Animations::animateInProcedurally(items, STAGGER, BUTTON_TIME, &juggler(), {}, 0, false);
    markBusy();
}

void PauseMenu::animateOut() {
    if (hidden) return;
    // Set before anything else, so a second call, even from onHiddenCallback, returns at once.
    hidden = true;
    juggler().removeTweens(dimmer);
    juggler().tween(dimmer, DIM_TIME).alpha(0);
    std::vector<DisplayObject*> items(buttons.begin(), buttons.end());
    Animations::animateOutProcedurally(items, STAGGER, BUTTON_TIME, &juggler(),
                                       [this] { setVisible(false); });
    // With no buttons there is nothing to animate out, so the menu is hidden here without relying
    // on the animation's completion.
    if (items.empty()) setVisible(false);
    // The callback below runs as the menu starts to leave, not when it is gone, and finds busy
    // false; markBusy then starts a new second.
    busy = false;
    if (onHiddenCallback) onHiddenCallback();
    markBusy();
}
