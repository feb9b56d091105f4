#pragma once
// The header strip of the menu screens: a back arrow, the title, the farming games left on a
// button that opens the farming intro, the gems and bananas counting to each new balance, and a
// shop button that opens the shop over the screen. A touch on the bananas opens the banana packs.
// The bar opens at most one overlay at a time, on the stage, and its screen closes it on leaving.

#include <functional>
#include <memory>
#include <string>

#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

class AppContext;
class AnimatedValueLabel;
class BackButton;
class BaseScr;
class Label;
class TextureButton;

class MenuScreenTitleBar : public Sprite {
public:
    MenuScreenTitleBar(AppContext& appContext, std::string titleText, std::function<void()> onBackCallback,
                       bool showCredits = true, bool showFarming = true, bool showShop = true);

    // Refreshes the farming count and both counters; instant skips the counting and the moves.
    void updateInfo(bool instant = false);
    void animateIn(bool animateBackButton = true);
    void animateOut(double duration, std::function<void()> onComplete = {});
    BaseScr* openShop();
    bool isBuyPopupActive() const { return !popup.expired(); }
    void closeActivePopup();

    // As other screens read it to place their content below: the back arrow's height.
    float height() const override;
    void dispose() override;

    // The parts, for the screens that arrange themselves around them.
    Image* titleBg = nullptr;
    Label* titleL = nullptr;
    TextureButton* farmBtn = nullptr;
    AnimatedValueLabel* creditsGemsL = nullptr;
    AnimatedValueLabel* creditsBananasL = nullptr;
    Quad* creditsBananasHitArea = nullptr;
    TextureButton* shopBtn = nullptr;
    BackButton* backBtn = nullptr;
    Sprite* creditsContainer = nullptr;

    // A balance of ten million or more is written in millions, "12.3M".
    static std::string formatBananas(int value);

protected:
    void onStageChanged(bool onStage) override;

private:
    void build();
    void openPopup(std::shared_ptr<DisplayObject> overlay);
    void onPopupClosed();
    void onGoFarmingIntro();
    void onBananasTouched();
    void moveX(DisplayObject& item, const void* key, float x, bool instant);
    float headerHeight() const;

    bool showCredits, showFarming, showShop;
    std::string titleText;
    std::function<void()> onBackCallback;
    float scaleFactor;
    AppContext& appContext;
    std::weak_ptr<DisplayObject> popup;
    int shopBtnX = 0;
    bool built_ = false;
};
