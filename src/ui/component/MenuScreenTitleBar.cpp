/*
 * Lays out a screen's header when it first reaches the stage: a back button and a title, with an
 * optional farming button, currency counters and shop button. A refresh reads the user's numbers
 * and places the right-hand items from right to left, each by the final width of the texts beside
 * it. It does so at once while building and with short moves by default afterwards. Overlays
 * opened from the bar go onto the stage, one at a time, and the bar keeps only a weak reference to
 * the current one.
 */
#include "ui/component/MenuScreenTitleBar.h"

#include <cstdio>

#include "data/user/UserDataController.h"
#include "engine/assets/AdvancedAssetsManager.h"
#include "engine/audio/UISoundsController.h"
#include "engine/display/Animations.h"
#include "engine/display/DisplayObjects.h"
#include "global/AppContext.h"
#include "global/Log.h"
#include "platform/controls/Label.h"
#include "platform/display/Stage.h"
#include "ui/component/AnimatedValueLabel.h"
#include "ui/component/TextureButton.h"
#include "ui/component/UIButtons.h"
#include "ui/screen/BaseScr.h"
#include "ui/screen/ScreenController.h"
#include "ui/screen/ShopOpener.h"

namespace {
constexpr float BACK_X = 5, BACK_Y = 2;
constexpr float TITLE_X = 130, TITLE_RAISE = 5, TITLE_MAX_W = 500;
constexpr float BUTTONS_Y = 5, SHOP_MARGIN = 2;
constexpr float RIGHT_GAP = 20, ITEM_GAP = 10, COUNTER_GAP = 30;
constexpr float COUNTER_RAISE = 5;
constexpr double COUNT_TIME = 0.75, MOVE_TIME = 0.1;
constexpr int MILLIONS_FROM = 10000000;
constexpr float SHOP_DIM_ALPHA = 0.5f;
// The back arrow's entry, in screen pixels.
constexpr float BACK_FROM_X = -25, BACK_TO_X = 6;

// Looked up at each call and possibly null, so the callers test it before they play a sound.
UISoundsController* sounds() { return AppContext::singleton().uiSoundsManager; }
}  // namespace

MenuScreenTitleBar::MenuScreenTitleBar(AppContext& context, std::string title, std::function<void()> onBack,
                                       bool credits, bool farming, bool shop)
    : showCredits(credits),
      showFarming(farming),
      showShop(shop),
      titleText(std::move(title)),
      onBackCallback(std::move(onBack)),
      scaleFactor(context.scaleFactor()),
      appContext(context) {}

// 9,999,999 is still written in full. 10,000,000 becomes 10.0M and 12,990,000 becomes 12.9M, where
// ordinary rounding would give 13.0M.
std::string MenuScreenTitleBar::formatBananas(int value) {
    if (value < MILLIONS_FROM) return std::to_string(value);
    const int tenthsOfMillions = value / 100000;  // rounded down: 1.29 million shows as 1.2M
    char text[32];
    std::snprintf(text, sizeof text, "%.1fM", static_cast<double>(tenthsOfMillions) / 10.0);
    return text;
}

void MenuScreenTitleBar::onStageChanged(bool onStage) {
    if (onStage && !built_) build();
}

float MenuScreenTitleBar::headerHeight() const { return titleBg ? titleBg->height() : 0; }

// The bar reports the back button's height as its own, while its items are centred on
// headerHeight(), the height of the background. Both are 0 until the bar is built.
float MenuScreenTitleBar::height() const { return backBtn ? backBtn->height() : 0; }

void MenuScreenTitleBar::build() {
    built_ = true;
    const float s = scaleFactor;
    const float stageW = static_cast<float>(stage()->stageWidth());
    AdvancedAssetsManager& assets = *appContext.assets;

    // Added first, so that everything else in the bar lies over it.
    titleBg = addChild(assets.getImage("headerPad"));
    titleBg->setTouchable(false);
    titleBg->setHeight(static_cast<float>(static_cast<int>(titleBg->height() * 2)));
    titleBg->setWidth(stageW);

    backBtn = add<BackButton>();
    backBtn->setPosition(static_cast<int>(BACK_X * s), static_cast<int>(BACK_Y * s));
    backBtn->on(
        EventType::TRIGGERED,
        [this] {
            if (onBackCallback) onBackCallback();
        },
        guard());
    backBtn->onClickedSoundCallback = [] {
        if (sounds()) sounds()->playSoundScreenLeaveBack();
    };
    backBtn->validate();

    titleL = add<Label>(titleText);
    titleL->setWordWrap(false);
    titleL->setX(static_cast<int>(TITLE_X * s));
    // Wrapping is off, so this gives the width of the whole title on one line, which the test
    // below needs.
    titleL->validate();
    if (titleL->width() > static_cast<int>(TITLE_MAX_W * s)) {
        // Too long a title shrinks to the room it has.
        if (auto* field = titleL->textRenderer()) field->setAutoScale(true);
        titleL->setWidth(static_cast<int>(TITLE_MAX_W * s));
        titleL->validate();
    }
    // Worked out after any shrinking, since it depends on the title's final height.
    titleL->setY(static_cast<int>(DisplayObjects::half(headerHeight() - titleL->height()) - TITLE_RAISE * s));

    const auto leave = [] {
        if (sounds()) sounds()->playSoundScreenLeave();
    };
    if (showFarming) {
        const int games = appContext.userDataCtrl ? appContext.userDataCtrl->userData().farmingGamesCount : 0;
        farmBtn = addChild(std::make_shared<TextureButton>(
            assets.getTexture("farm-icon"), std::to_string(games), [this] { onGoFarmingIntro(); }, leave));
        farmBtn->setY(static_cast<int>(BUTTONS_Y * s));
    }
    if (showShop) {
        shopBtn = addChild(std::make_shared<TextureButton>(
            assets.getTexture("button-shop"), "", [this] { openShop(); }, leave));
        // The left edge is kept in a field because x() no longer gives it once the pivot has moved
        // to the centre. updateInfo() measures the other items from it, and the centred pivot lets
        // the entry grow the button from its middle.
        shopBtnX = static_cast<int>(stageW - shopBtn->width() - SHOP_MARGIN * s);
        shopBtn->setPosition(shopBtnX, static_cast<int>(BUTTONS_Y * s));
        DisplayObjects::centerPivotsButKeepInPlace(*shopBtn);
    }
    if (showCredits) {
        creditsContainer = add<Sprite>();
        creditsGemsL = creditsContainer->add<AnimatedValueLabel>("\u00BD%% \u215C", 0);
        creditsBananasL = creditsContainer->add<AnimatedValueLabel>("\u00BC%% \u215C", 0);
        creditsBananasL->valueFormatterCallback = formatBananas;
        // Added after the counters, so it lies over them. Its width starts at 1, and updateInfo()
        // sets it to that of the bananas text.
        creditsBananasHitArea = creditsContainer->add<Quad>(1, headerHeight(), 0x000000);
        creditsBananasHitArea->setAlpha(0);
        creditsBananasHitArea->on<TouchEvent>(
            EventType::TOUCH,
            [this](TouchEvent& e) {
                if (e.getTouch(creditsBananasHitArea, TouchPhase::ended)) onBananasTouched();
            },
            guard());
        for (AnimatedValueLabel* counter : {creditsGemsL, creditsBananasL}) {
            counter->animationDuration = COUNT_TIME;
            counter->onChangedCallback = [](int difference) {
                // Both counters share this sound, and a falling amount stays silent.
                if (difference > 0 && sounds()) sounds()->playSoundBananasIncrease();
            };
        }
    }
    // Instant, so the bar opens with the current amounts in place instead of counting up from
    // zero.
    updateInfo(true);
    animateIn();
}

// A move has a key of its own, the field that holds the item, so that a refresh stops only its
// own last move: the entry's fades, the exit and the counting run on.
void MenuScreenTitleBar::moveX(DisplayObject& item, const void* key, float x, bool instant) {
    Juggler& j = *appContext.uiJuggler;
    // Needed in the instant case too: a move still running would overwrite the x set below.
    j.removeTweens(key);
    if (instant) {
        item.setX(x);
        return;
    }
    j.tween(item.guard(), key, MOVE_TIME)
        .to([&item] { return item.x(); }, [&item](float v) { item.setX(v); }, x)
        .ease(Ease::out);
}

// From the right: the shop button, the bananas, the gems, the farming button. The widths used
// are those of the final texts, so the row settles where the counts end.
void MenuScreenTitleBar::updateInfo(bool instant) {
    // The layout needs the stage's width, and the children it places do not exist until the bar
    // has been on a stage.
    if (!stage()) {
        error("cannot update titlebar before you've added it to the stage");
        return;
    }
    const float s = scaleFactor;
    const float right = showShop ? shopBtnX - RIGHT_GAP * s : static_cast<float>(stage()->stageWidth());
    const UserDataController* user = appContext.userDataCtrl;
    const int games = user ? user->userData().farmingGamesCount : 0;
    if (farmBtn) farmBtn->setText(std::to_string(games));
    if (!showCredits) {
        // Without counters the farming button takes the rightmost place, and it jumps there even
        // when the refresh is not instant.
        if (farmBtn) moveX(*farmBtn, &farmBtn, right - farmBtn->width() - x() - ITEM_GAP * s, true);
        return;
    }
    const int bananas = user ? user->getBananas() : 0;
    const int gems = user ? user->getGems() : 0;
    if (instant) {
        creditsBananasL->hardSetValueTo(bananas);
        creditsGemsL->hardSetValueTo(gems);
    } else {
        creditsBananasL->setValue(bananas);
        creditsGemsL->setValue(gems);
    }
    // At scale 1, with the bar at x 0 and the shop button's left edge at 900, right is 880.
    // Bananas 100 wide go to 880 - 100 - 10 = 770, gems 60 wide to 770 - 60 - 30 = 680, and a
    // farming button 50 wide to 680 - 50 - 10 = 620.
    const float bananasX = right - creditsBananasL->eventualWidth() - x() - ITEM_GAP * s;
    moveX(*creditsBananasL, &creditsBananasL, bananasX, instant);
    const float gemsX = bananasX - creditsGemsL->eventualWidth() - COUNTER_GAP * s;
    moveX(*creditsGemsL, &creditsGemsL, gemsX, instant);
    for (AnimatedValueLabel* counter : {creditsBananasL, creditsGemsL}) {
        // The height used on the next line has to be that of the new text. Only x is tweened; y is
        // set directly.
        counter->validate();
        counter->setY(DisplayObjects::half(headerHeight() - counter->height()) - COUNTER_RAISE * s);
    }
    creditsBananasHitArea->setX(creditsBananasL->x());
    creditsBananasHitArea->setQuadSize(creditsBananasL->eventualWidth(), headerHeight());
    if (farmBtn) moveX(*farmBtn, &farmBtn, gemsX - farmBtn->width() - x() - ITEM_GAP * s, instant);
}

void MenuScreenTitleBar::animateIn(bool animateBackButton) {
    Juggler* j = appContext.uiJuggler;
    if (animateBackButton && backBtn) {
        // The arrow comes to rest at BACK_TO_X, which replaces the x it was given in build().
        Animations::animate(*backBtn, 0.2, {.x = BACK_FROM_X, .alpha = 0}, j).x(BACK_TO_X).alpha(1);
    }
    // Each item present adds 0.1 before it starts: with all four, the title begins at 0.25
    // seconds, the farming button at 0.35, the counters at 0.45 and the shop button at 0.55. A
    // missing item returns before the delay grows, so it leaves no gap.
    double delay = 0.15;
    const auto fadeIn = [&](DisplayObject* item) {
        if (!item) return;
        delay += 0.1;
        Animations::animate(*item, 0.2, {.alpha = 0}, j).alpha(1).delay(delay);
    };
    fadeIn(titleL);
    fadeIn(farmBtn);
    fadeIn(creditsContainer);
    if (shopBtn) {
        delay += 0.1;
        Animations::animate(*shopBtn, 0.3, {.scaleX = 0.1f, .scaleY = 0.1f, .alpha = 0}, j)
            .scale(1)
            .alpha(1)
            .ease(Ease::outBack)
            .delay(delay);
    }
}

void MenuScreenTitleBar::animateOut(double duration, std::function<void()> onComplete) {
    Juggler* j = appContext.uiJuggler;
    if (backBtn) {
        // The completion callback hangs on the back button because its tween is the longest. For a
        // duration of 0.4 the title and background take 0.3 and the counters 0.1.
        Animations::animate(*backBtn, duration, {}, j)
            .x(-backBtn->width())
            .alpha(0)
            .ease(Ease::in)
            .then([onComplete = std::move(onComplete)] {
                if (onComplete) onComplete();
            });
    }
    const float raised = -DisplayObjects::half(headerHeight());
    for (DisplayObject* item : {static_cast<DisplayObject*>(titleL), static_cast<DisplayObject*>(titleBg)}) {
        if (item) Animations::animate(*item, 0.75 * duration, {}, j).alpha(0).y(raised).ease(Ease::out);
    }
    if (showCredits) {
        for (AnimatedValueLabel* counter : {creditsGemsL, creditsBananasL})
            Animations::animate(*counter, 0.25 * duration, {}, j).alpha(0);
    }
}

// A null overlay, or a bar that is off the stage, leaves the current popup open. The overlay
// becomes a child of the stage rather than of the bar, so it stays visible when openShop() hides
// the bar.
void MenuScreenTitleBar::openPopup(std::shared_ptr<DisplayObject> overlay) {
    if (!overlay || !stage()) return;
    closeActivePopup();
    // The weak reference is taken before the pointer is moved into the stage, which then keeps the
    // overlay alive.
    popup = overlay;
    stage()->addChild(std::move(overlay));
}

void MenuScreenTitleBar::onPopupClosed() {
    // The animated form, so amounts that changed while the popup was open are seen counting to
    // their new values.
    updateInfo();
    closeActivePopup();
}

void MenuScreenTitleBar::onGoFarmingIntro() {
    ShopOpener* opener = ShopOpener::current();
    if (!opener) return;
    openPopup(opener->farmingIntro(
        appContext,
        [this] {
            // The popup belongs to the stage and not to this screen, so it is closed here before
            // the screen changes.
            closeActivePopup();
            if (appContext.scrCtrl) appContext.scrCtrl->showScreen(ScreenIds::FARMING_SCREEN);
        },
        [this] { onPopupClosed(); }));
}

void MenuScreenTitleBar::onBananasTouched() {
    if (ShopOpener* opener = ShopOpener::current())
        openPopup(opener->bananaPacks(appContext, [this] { onPopupClosed(); }));
}

// Returns the shop's screen, or null without an opener, a stage or a shop. The bar is hidden only
// after all three have been checked, so a failed call leaves it visible.
BaseScr* MenuScreenTitleBar::openShop() {
    ShopOpener* opener = ShopOpener::current();
    if (!opener || !stage()) return nullptr;
    std::shared_ptr<BaseScr> shop = opener->shop(appContext);
    if (!shop) return nullptr;
    setVisible(false);
    // The dimming quad and the shop share one container, so closing the popup removes both. The
    // quad goes in first and lies behind the shop.
    auto container = std::make_shared<Sprite>();
    auto* dim = container->add<Quad>(static_cast<float>(stage()->stageWidth()),
                                     static_cast<float>(stage()->stageHeight()), 0x000000);
    dim->setAlpha(SHOP_DIM_ALPHA);
    BaseScr* raw = container->addChild(shop);
    raw->on(
        EventType::BACK,
        [this] {
            // Leaving the shop has to undo both steps of opening it: the overlay goes and the
            // hidden bar comes back.
            closeActivePopup();
            setVisible(true);
        },
        guard());
    openPopup(std::move(container));
    return raw;
}

void MenuScreenTitleBar::closeActivePopup() {
    // The lock is empty when nothing is open or the overlay has already been destroyed, and the
    // call then has no effect.
    if (auto open = popup.lock()) open->removeFromParent(true);
    popup.reset();
}

void MenuScreenTitleBar::dispose() {
    // The area is null when the bar shows no credits or was never built.
    if (creditsBananasHitArea) creditsBananasHitArea->removeEventListeners(EventType::TOUCH);
    Sprite::dispose();
}
