#pragma once
// A farming visit as the player meets it: the screen table shows the main menu, then the farming
// screen, on a test stage with the real theme, the baked farm, a fresh player's record and the
// music. Touches go through the stage's hit test, through the quarter turn of the frame.

#include <gtest/gtest.h>

#include "data/Conf.h"
#include "data/user/UserDataController.h"
#include "engine/audio/MusicController.h"
#include "farming/FarmingContext.h"
#include "farming/FarmingGame.h"
#include "farming/screens/FarmingScr.h"
#include "platform/host/Random.h"
#include "platform/host/SecretStore.h"
#include "platform/host/TempDir.h"
#include "ui/UiStage.h"
#include "ui/screen/ScreenController.h"

class FarmingScreenTest : public UiTest {
protected:
    void SetUp() override {
        SecretStore::useFileBackend();
        Conf::ig().resetToDefaults();
        Random::seed(2024);
        user = std::make_unique<UserDataController>();
        app.userDataCtrl = user.get();
        app.musicCtrl = &music;
        // The menus' own tune is not among the test assets; any sound stands in for it.
        music.addTrack("menus", ui->assets().getSound(ui->assets().getSoundNames().front()));
        app.scrCtrl = &table;
        table.init(app);
        table.registerScreen(ScreenIds::MAINMENU_SCREEN, [] { return std::make_shared<BaseMenuScr>(); });
        table.registerScreen(ScreenIds::FARMING_SCREEN, makeFarmingScr);
        table.showScreen(ScreenIds::MAINMENU_SCREEN);
    }
    void TearDown() override {
        table.navigator().clearScreen();
        ui->wait(0.1);
        app.musicCtrl = nullptr;
        user.reset();
        UiTest::TearDown();
    }

    // Shows the farm and waits until it has loaded.
    FarmingScr& visit(bool help = false) {
        user->preferences().setDontShowHelpFarming(!help);
        screen = dynamic_cast<FarmingScr*>(table.showScreen(ScreenIds::FARMING_SCREEN));
        for (int i = 0; i < 600 && !screen->hudLayer(); ++i) ui->wait(UiStage::FRAME);
        EXPECT_NE(screen->hudLayer(), nullptr) << "the farm loaded";
        return *screen;
    }
    FarmingGame& game() { return *screen->game(); }

    void untilShown(FarmObject& b) {
        for (int i = 0; i < 2000 && !b.visible(); ++i) ui->wait(UiStage::FRAME);
        ASSERT_TRUE(b.visible());
    }
    // Taps the banana when its circle stands at that scale.
    void harvestAt(FarmObject& b, float circle) {
        untilShown(b);
        b.circle().setScale(circle);
        ui->tap(b.getBounds(nullptr).x + b.getBounds(nullptr).width / 2,
                b.getBounds(nullptr).y + b.getBounds(nullptr).height / 2);
    }
    // Lets every banana fall until the game is over.
    void loseAllLifes() {
        for (int i = 0; i < 60 * 120 && game().gameRunning(); ++i) ui->wait(UiStage::FRAME);
        ASSERT_FALSE(game().gameRunning());
    }

    template <class T>
    static T* find(DisplayObject* o) {
        if (auto* t = dynamic_cast<T*>(o)) return t;
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(o))
            for (const auto& child : c->children())
                if (T* t = find<T>(child.get())) return t;
        return nullptr;
    }

    TempDir dir;
    AppContext& app = AppContext::singleton();
    std::unique_ptr<UserDataController> user;
    MusicController music;
    ScreenController table;
    FarmingScr* screen = nullptr;
};
