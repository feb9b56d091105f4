/*
 * Checks the dialogs and the shop that open from a menu screen's title bar, and how they act on
 * the back key and on leaving the screen. Taps on the bar reach a recording opener, which keeps
 * the callbacks it is given; a case then calls them as the dialog would. isBuyPopupActive, the
 * active screen id and the number of stage children show the result.
 */
#include "ui/UiStage.h"
#include "ui/component/AnimatedValueLabel.h"
#include "ui/component/MenuScreenTitleBar.h"
#include "ui/component/TextureButton.h"
#include "ui/screen/BaseMenuScr.h"
#include "ui/screen/ScreenController.h"
#include "ui/screen/ShopOpener.h"

namespace S = ScreenIds;

namespace {

class BarScreen : public BaseMenuScr {
public:
    void onBackButton() override { goBack(); }

protected:
    void initialize() override {
        // The base class sets itself up before the bar is added to it.
        BaseMenuScr::initialize();
        addTitleBar("MULTIPLAYER");
    }
};

class ShopScreen : public BaseScr {
public:
    // Lets a test send the event with which the shop asks to be closed.
    void leave() { dispatchEventWith(S::BACK); }
};

// Stands in for the shop floor: plain overlays that remember their callbacks.
class FakeOpener : public ShopOpener {
public:
    // Filled when an overlay is opened; calling one earlier would throw, as an empty std::function
    // does.
    std::function<void()> goFarming, close;
    ShopScreen* shopScreen = nullptr;
    std::shared_ptr<DisplayObject> farmingIntro(AppContext&, std::function<void()> onGo,
                                                std::function<void()> onClose) override {
        goFarming = std::move(onGo);
        close = std::move(onClose);
        return std::make_shared<Quad>(100, 100);
    }
    std::shared_ptr<DisplayObject> bananaPacks(AppContext&, std::function<void()> onClose) override {
        close = std::move(onClose);
        return std::make_shared<Quad>(100, 100);
    }
    std::shared_ptr<BaseScr> shop(AppContext&) override {
        auto s = std::make_shared<ShopScreen>();
        // Only borrowed: the returned shared pointer owns the shop, so this is valid no longer
        // than the shop itself.
        shopScreen = s.get();
        return s;
    }
};

class TitleBarOverlaysTest : public UiTest {
protected:
    void SetUp() override {
        ShopOpener::install(&opener);
        AppContext::singleton().scrCtrl = &table;
        table.init(AppContext::singleton());
        for (std::string_view id : {S::MAINMENU_SCREEN, S::OPTIONS_SCREEN, S::FARMING_SCREEN})
            table.registerScreen(id, [] { return std::make_shared<BarScreen>(); });
        // Shown first so that back from the options screen has somewhere to go.
        table.showScreen(S::MAINMENU_SCREEN);
        screen = dynamic_cast<BarScreen*>(table.showScreen(S::OPTIONS_SCREEN));
        ui->wait(1);
    }
    void TearDown() override {
        // Screens go first, while the opener is still installed; then the pointer to it is cleared
        // before the fixture's member dies.
        table.navigator().clearScreen();
        ShopOpener::install(nullptr);
        UiTest::TearDown();
    }
    FakeOpener opener;
    ScreenController table;
    BarScreen* screen = nullptr;
};

}  // namespace

TEST_F(TitleBarOverlaysTest, WhileTheFarmingIntroIsOpenTheBackKeyDoesNothing) {
    ui->tap(*screen->titleBar->farmBtn);
    EXPECT_TRUE(screen->titleBar->isBuyPopupActive());
    // The key neither leaves the screen nor closes the intro, and only the close callback frees it
    // again.
    ui->back();
    EXPECT_EQ(table.activeScreenID(), "optionsScreen");
    opener.close();
    EXPECT_FALSE(screen->titleBar->isBuyPopupActive());
    ui->back();
    EXPECT_EQ(table.activeScreenID(), "mainmenuScreen");
}

TEST_F(TitleBarOverlaysTest, PlayInTheFarmingIntroGoesToTheFarm) {
    ui->tap(*screen->titleBar->farmBtn);
    opener.goFarming();
    EXPECT_EQ(table.activeScreenID(), "farmingScreen");
    EXPECT_EQ(ui->stage().numChildren(), 1);  // the navigator alone: the intro has gone
}

TEST_F(TitleBarOverlaysTest, TheShopHidesTheBarUntilItGoesBack) {
    MenuScreenTitleBar* bar = screen->titleBar;
    ui->tap(*bar->shopBtn);
    ASSERT_TRUE(opener.shopScreen);
    EXPECT_FALSE(bar->visible());
    EXPECT_TRUE(bar->isBuyPopupActive());
    // The back event ends the shop alone: the bar returns with the same screen under it.
    opener.shopScreen->leave();
    EXPECT_TRUE(bar->visible());
    EXPECT_FALSE(bar->isBuyPopupActive());
}

TEST_F(TitleBarOverlaysTest, LeavingTheScreenClosesTheBarsDialog) {
    ui->tap(*screen->titleBar->creditsBananasHitArea);
    // The navigator and the dialog, which lies on the stage and not inside the screen. It would
    // stay behind if leaving the screen did not remove it.
    EXPECT_EQ(ui->stage().numChildren(), 2);
    table.showScreen(S::MAINMENU_SCREEN);
    EXPECT_EQ(ui->stage().numChildren(), 1);
    // The gem counter only shows the balance.
    auto* next = dynamic_cast<BarScreen*>(table.activeScreen());
    ui->wait(1);
    ui->tap(*next->titleBar->creditsGemsL);
    EXPECT_FALSE(next->titleBar->isBuyPopupActive());
}
