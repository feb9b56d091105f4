/*
 * Drives the title bar, animated labels, popup panel, pause menu and level preview on a real 1280
 * by 960 stage, checking layout, timing and callbacks. The fixture builds a fresh stage and user
 * controller for each test and publishes the controller through AppContext, where the widgets can
 * reach it. Time passes through ui->wait, so a check placed before a wait tests the immediate
 * effect of a call and one after it tests the animation. Errors left on the stage fail the test in
 * TearDown.
 */
#include "data/user/UserDataController.h"
#include "platform/host/SecretStore.h"
#include "platform/host/TempDir.h"
#include "support/Gpu.h"
#include "ui/UiStage.h"
#include "ui/component/AnimatedValueLabel.h"
#include "ui/component/LevelPreview.h"
#include "ui/component/MenuScreenPopup.h"
#include "ui/component/MenuScreenTitleBar.h"
#include "ui/component/UIButtons.h"
#include "ui/pausemenu/PauseMenu.h"

namespace {

class PanelsTest : public GpuTest {
protected:
    static void SetUpTestSuite() { openWindow(1280, 960); }
    void SetUp() override {
        // Chosen before the controller is built, so that anything it stores through SecretStore
        // goes to the file backend.
        SecretStore::useFileBackend();
        ui = std::make_unique<UiStage>();
        user = std::make_unique<UserDataController>();
        AppContext::singleton().userDataCtrl = user.get();
    }
    void TearDown() override {
        // The streamed message is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(ui->errors.empty()) << ui->errors.front();
        // The stage goes first, so its widgets are destroyed while the controller still exists.
        ui.reset();
        user.reset();
    }
    // Declared first and therefore destroyed last, after the stage and the controller.
    TempDir dir;  // the storage of the user record
    std::unique_ptr<UiStage> ui;
    std::unique_ptr<UserDataController> user;
};

class PausePanel : public PauseMenu {
public:
    using PauseMenu::PauseMenu;
    std::vector<std::string> clicks;

protected:
    void onAddedToStage() override {
        PauseMenu::onAddedToStage();
        addButton("RESUME GAME", [this] { clicks.push_back("resume"); });
        addButton(
            "SHOP", [this] { clicks.push_back("shop"); }, 1);
        addButton(
            "SURRENDER", [this] { clicks.push_back("surrender"); }, 2);
    }
};

// The using-declaration makes addUIButton callable from the tests, and close keeps a pointer to
// the button so that a test can tap it.
class Panel : public MenuScreenPopup {
public:
    using MenuScreenPopup::addUIButton;
    using MenuScreenPopup::MenuScreenPopup;
    CloseButton* close = nullptr;

protected:
    void initButtons() override { close = addCloseButton(w_ - 110, 10); }
    void initLabels() override { addLabel("BUILD", 40, 30); }
};

}  // namespace

TEST_F(PanelsTest, TitleBarCountsToTheNewBalanceAndSettlesTheRowWhereTheTextsEnd) {
    auto* bar = ui->stage().addChild(std::make_shared<MenuScreenTitleBar>(
        AppContext::singleton(), "SHOP", [] {}, true, false, false));
    ui->wait(1);
    const float bananasRight = bar->creditsBananasL->x() + bar->creditsBananasL->width();
    // The row is right-aligned: the bananas text ends 10 short of the 1280 edge, and the gems text
    // ends 30 before the bananas begin.
    EXPECT_NEAR(bananasRight, 1280 - 10, 0.5);
    EXPECT_NEAR(bar->creditsGemsL->x() + bar->creditsGemsL->width(), bar->creditsBananasL->x() - 30, 0.5);
    EXPECT_FLOAT_EQ(bar->height(), bar->backBtn->height());

    std::vector<int> changes;
    bar->creditsBananasL->onChangedCallback = [&](int d) { changes.push_back(d); };
    const int before = user->getBananas();
    user->offsetBananas(300);
    bar->updateInfo();
    // The callback gets the difference, not the new balance, and fires inside updateInfo before
    // any time passes.
    EXPECT_EQ(changes, std::vector<int>{300});
    // The count is still running after 0.4 s and has finished by 0.8 s.
    ui->wait(0.4);
    const int midway = bar->creditsBananasL->valueVisible();
    EXPECT_GT(midway, before);
    EXPECT_LT(midway, before + 300);
    ui->wait(0.4);
    EXPECT_EQ(bar->creditsBananasL->valueVisible(), before + 300);
    EXPECT_NEAR(bar->creditsBananasL->x() + bar->creditsBananasL->width(), 1280 - 10, 0.5);

    ui->expectError("cannot update titlebar before you've added it to the stage");
    MenuScreenTitleBar offStage(AppContext::singleton(), "X", [] {});
    offStage.updateInfo();
}

TEST_F(PanelsTest, AnimatedLabelsCountAndHardSetStopsTheCount) {
    auto* label = ui->stage().add<AnimatedValueLabel>("\u00BC%% and %%", 100);
    int difference = 0;
    label->onChangedCallback = [&](int d) { difference = d; };
    label->setValue(40);
    // The difference is signed: 40 - 100 = -60. value() jumps to the target at once, while
    // valueVisible() is still on its way down at 0.9 s.
    EXPECT_EQ(difference, -60);
    EXPECT_EQ(label->value(), 40);
    ui->wait(0.9);
    EXPECT_LT(label->valueVisible(), 100);
    EXPECT_GT(label->valueVisible(), 40);
    difference = 0;
    label->hardSetValueTo(5);
    // Only the first %% is replaced by the number; the second stays as text.
    EXPECT_EQ(label->shownText(), "\u00BC5 and %%");
    // Long enough for the earlier count towards 40 to overwrite the 5 if it had not been stopped.
    ui->wait(2);
    EXPECT_EQ(label->valueVisible(), 5);
    EXPECT_EQ(difference, 0);
    EXPECT_EQ(MenuScreenTitleBar::formatBananas(9999999), "9999999");
    EXPECT_EQ(MenuScreenTitleBar::formatBananas(12345678), "12.3M");
}

TEST_F(PanelsTest, PanelHidesOnATapOutsideOrItsCloseButtonButNotOnItself) {
    auto* panel = ui->stage().addChild(std::make_shared<Panel>(AppContext::singleton(), 1260, 380));
    EXPECT_FLOAT_EQ(panel->width(), 1260);
    EXPECT_FLOAT_EQ(panel->height(), 380);
    panel->alignPivot();
    // Half of 1260 by 380, so at (640, 480) the panel covers x 10 to 1270 and y 290 to 670. The
    // tap at y 900 therefore lands outside it.
    panel->setPivotX(630);
    panel->setPivotY(190);
    panel->setPosition(640, 480);
    int hidden = 0;
    panel->onHidden = [&] { ++hidden; };
    panel->show();
    ui->wait(1);
    ui->tap(640, 480);  // the panel's own background
    ui->wait(0.5);
    EXPECT_EQ(hidden, 0);
    ui->tap(640, 900);  // the dimmed screen around it
    // Still 0 straight after the tap, because onHidden runs only when the hide animation ends.
    EXPECT_EQ(hidden, 0);
    ui->wait(0.3);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(panel->visible());

    panel->show();
    ui->wait(1);
    ui->tap(*panel->close);
    ui->wait(0.3);
    EXPECT_EQ(hidden, 2);
    // Hides without a wait, and reports onHidden even though the panel is already hidden.
    panel->hide(true);
    EXPECT_EQ(hidden, 3);
    EXPECT_TRUE(dynamic_cast<UIButton*>(panel->addUIButton("PLAY", {}, 0, 0, nullptr, 3)));

    // The dimmer of 2560 by 1920 overhangs an odd panel by an odd amount; the integer half of
    // -1299 is -650, not -649.
    auto* odd = ui->stage().addChild(std::make_shared<Panel>(AppContext::singleton(), 1261, 381));
    EXPECT_FLOAT_EQ(odd->getChildAt(0)->x(), -650);
    // Likewise 381 - 1920 = -1539, whose half rounds down to -770, where C++ integer division
    // would give -769.
    EXPECT_FLOAT_EQ(odd->getChildAt(0)->y(), -770);
}

TEST_F(PanelsTest, PauseMenuColumnAndItsBusySecond) {
    auto* menu = ui->stage().addChild(std::make_shared<PausePanel>(ui->assets()));
    EXPECT_FALSE(menu->visible());
    const auto& buttons = menu->buttonList();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_FLOAT_EQ(buttons[1]->y() - buttons[0]->y(), 120);
    EXPECT_TRUE(dynamic_cast<UIYellowButton*>(buttons[1]));
    EXPECT_TRUE(dynamic_cast<UIRedButton*>(buttons[2]));
    const Rect column = buttons[0]->parent()->getBounds(nullptr);
    EXPECT_NEAR(column.y + column.height / 2, 480, 1);

    int hiddenCalls = 0;
    // Starts true so that the later check passes only if the callback ran and saw busy already
    // cleared.
    bool busyWhenHidden = true;
    menu->onHiddenCallback = [&] { ++hiddenCalls, busyWhenHidden = menu->busy; };
    menu->animateIn();
    // A repeated call must not upset the busy period, which still holds at 0.5 s and is over at
    // 1.05 s.
    menu->animateIn();
    ui->wait(0.5);
    EXPECT_TRUE(menu->busy);
    ui->wait(0.55);
    EXPECT_FALSE(menu->busy);

    // With autohide, any button hides the menu and then runs its own callback.
    ui->tap(*buttons[2]);
    EXPECT_EQ(hiddenCalls, 1);
    EXPECT_FALSE(busyWhenHidden);
    EXPECT_EQ(menu->clicks, std::vector<std::string>{"surrender"});
    ui->wait(1);
    EXPECT_FALSE(menu->visible());
    // Animating out a menu that is already hidden must not report hidden a second time.
    menu->animateOut();
    EXPECT_EQ(hiddenCalls, 1);
}

TEST_F(PanelsTest, LevelPreviewShowsAFileOrSaysItIsUnavailable) {
    auto noLevel = ui->assets().getTexture("thumbnailFrame");
    LevelPreview* bare = ui->stage().addChild(std::make_shared<LevelPreview>(nullptr, nullptr, 1.0f));
    // Without frame textures the photo starts at 0; with them, below, it is inset by 18.
    EXPECT_FLOAT_EQ(bare->photo()->x(), 0);
    EXPECT_FLOAT_EQ(bare->photo()->width(), 350);
    EXPECT_EQ(dynamic_cast<Quad*>(bare->photo())->color(), 0x48C5FFu);
    bare->load(std::nullopt);
    EXPECT_EQ(bare->statusText(), "PREVIEW UNAVAILABLE");

    auto* preview = ui->stage().addChild(std::make_shared<LevelPreview>(noLevel, noLevel, 1.0f));
    const auto picture = dir.storage() / "level.png";
    Bitmap b(35, 27);
    TempDir::write(picture,
                   std::string(reinterpret_cast<const char*>(b.encodePng().data()), b.encodePng().size()));
    // Reloads the same file every 0.05 s, for 2 s in all; the overlapping loads must still end
    // with the picture shown and no status text.
    for (int i = 0; i < 40; ++i) {
        preview->load(picture);
        ui->wait(0.05);
    }
    EXPECT_TRUE(preview->showsFile());
    EXPECT_EQ(preview->statusText(), "");
    EXPECT_FLOAT_EQ(preview->photo()->x(), 18);
    preview->setLoadingState();
    EXPECT_FALSE(preview->showsFile());
    EXPECT_EQ(preview->statusText(), "LOADING...");

    const auto notAPicture = dir.storage() / "level.jpg";
    // The file exists but holds no image data, so this covers a failed decode rather than an
    // absent path.
    TempDir::write(notAPicture, std::string("no picture"));
    preview->load(notAPicture);
    ui->wait(0.05);
    EXPECT_EQ(preview->statusText(), "PREVIEW UNAVAILABLE");
    // Gives any fade time to finish, since the photo must end fully opaque even after a failed
    // load.
    ui->wait(0.5);
    EXPECT_FLOAT_EQ(preview->photo()->alpha(), 1);
}
