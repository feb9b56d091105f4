#pragma once
// The "BANANA FARMING" dialog between the menus and the farm: how many farming games the player
// has, PLAY while there are some, the offer of double farming, and a reminder of the free daily
// games. The title bar puts it on the stage and decides what PLAY and close lead to.

#include <functional>
#include <memory>

#include "data/model/ShopVOs.h"
#include "platform/display/Sprite.h"

class AppContext;
class CloseButton;
class Label;
class UIButton;
class UIYellowButton;

class FarmingIntro : public Sprite {
public:
    static constexpr int WIDTH_DESIGN = 1250;
    static constexpr int HEIGHT_DESIGN = 600;
    // The farming pack that sells double farming.
    static constexpr int DOUBLE_FARMING_PACK = ShopFarmingPackVO::PACK_DOUBLE_FARMING;

    FarmingIntro(AppContext& context, std::function<void()> onGoFarming, std::function<void()> onClose);

    void close();
    void dispose() override;

    UIButton* playButton() const { return playBtn_; }
    UIYellowButton* priceButton() const { return priceBtn_; }
    CloseButton* closeButton() const { return closeBtn_; }
    Label* doubleFarmingText() const { return doubleText_; }
    Label* gamesLabel() const { return gamesL_; }
    Sprite* body() const { return body_; }

protected:
    void onStageChanged(bool onStage) override;

private:
    void build();
    void showDoubleFarmingText(bool owned);
    void onDoubleFarming();
    void onPackDialogClosed();
    void leave(const std::function<void()>& then);

    AppContext& context_;
    std::function<void()> onGoFarming_, onClose_;
    float s_;
    bool built_ = false;
    Sprite* body_ = nullptr;
    Sprite* doublePad_ = nullptr;
    Label* doubleText_ = nullptr;
    UIYellowButton* priceBtn_ = nullptr;
    Label* gamesL_ = nullptr;
    UIButton* playBtn_ = nullptr;
    CloseButton* closeBtn_ = nullptr;
    std::weak_ptr<DisplayObject> packDialog_;
};

// For the opener that the title bar asks for the intro.
std::shared_ptr<DisplayObject> makeFarmingIntro(AppContext& context, std::function<void()> onGoFarming,
                                                std::function<void()> onClose);
