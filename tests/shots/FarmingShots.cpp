// Pictures of the farm at both stage sizes: the intro over a plain background, the help view, a
// game under way and the end view with the hall of fame.

#include <gtest/gtest.h>

#include "data/Conf.h"
#include "data/user/UserDataController.h"
#include "engine/audio/MusicController.h"
#include "farming/FarmingContext.h"
#include "farming/FarmingGame.h"
#include "farming/screens/FarmingIntro.h"
#include "farming/screens/FarmingScr.h"
#include "platform/host/Random.h"
#include "platform/host/SecretStore.h"
#include "platform/host/TempDir.h"
#include "shots/Shots.h"
#include "ui/UiStage.h"
#include "ui/screen/ScreenController.h"

namespace {

// One GPU session; for each stage size a fresh player, the farm shown, then `pose` before the picture.
void shootFarm(const std::string& name, bool help, const std::function<void(UiStage&, FarmingScr*)>& pose) {
    atEverySize([&](ShotSize size) {
        TempDir dir;
        UiStage ui(size.width, size.height);
        ui.stage().setColor(0x3A6B4C);
        SecretStore::useFileBackend();
        // Player settings and the random seed are put back before anything of the farm is built,
        // so both stage sizes start from the same state and a repeated run draws the same random
        // numbers.
        Conf::ig().resetToDefaults();
        Random::seed(7);
        AppContext& app = AppContext::singleton();
        UserDataController user;
        MusicController music;
        ScreenController table;
        app.userDataCtrl = &user;
        app.musicCtrl = &music;
        music.addTrack("menus", ui.assets().getSound(ui.assets().getSoundNames().front()));
        FarmingScr* screen = nullptr;
        // The intro needs no screen table, so for that name `screen` stays null and is handed to
        // `pose` as null.
        if (name != "farming-intro") {
            app.scrCtrl = &table;
            table.init(app);
            table.registerScreen(ScreenIds::FARMING_SCREEN, makeFarmingScr);
            // The preference is stored the other way round: `help` true writes false here, and the
            // help view comes up.
            user.preferences().setDontShowHelpFarming(!help);
            screen = dynamic_cast<FarmingScr*>(table.showScreen(ScreenIds::FARMING_SCREEN));
            // The HUD layer appears some frames after showScreen, so this steps frame by frame
            // until it exists, for 600 frames at most.
            for (int i = 0; i < 600 && !screen->hudLayer(); ++i) ui.wait(UiStage::FRAME);
        }
        pose(ui, screen);
        ui.savePicture(shotFile(name, size));
        EXPECT_TRUE(ui.errors.empty()) << name << ": " << (ui.errors.empty() ? "" : ui.errors.front());
        if (screen) table.navigator().clearScreen();
        ui.wait(0.1);
        ui.stage().removeChildren(0, -1, true);
        // `music` and `user` are locals of this lambda, so the shared context lets go of them only
        // after the screen and the stage's children, which may still use them, are gone.
        app.musicCtrl = nullptr;
        app.userDataCtrl = nullptr;
    });
}

}  // namespace

TEST(Shots, FarmingIntro) {
    shootFarm("farming-intro", false, [](UiStage& ui, FarmingScr*) {
        ui.stage().addChild(makeFarmingIntro(AppContext::singleton(), {}, {}));
        ui.wait(1);
    });
}

TEST(Shots, FarmingHelp) {
    shootFarm("farming-help", true, [](UiStage& ui, FarmingScr*) { ui.wait(2.5); });
}

TEST(Shots, FarmingMidGame) {
    shootFarm("farming-game", false, [](UiStage& ui, FarmingScr* screen) {
        ui.wait(10.3);
        // The score is zeroed just before the tap, so whatever ten seconds of play did to it does
        // not reach the picture.
        screen->farmingContext()->scoresCurrentGame = 0;
        ui.tap(*screen->game()->bananas()[0]);
        ui.wait(0.1);
    });
}

TEST(Shots, FarmingEndView) {
    shootFarm("farming-end", false, [](UiStage& ui, FarmingScr* screen) {
        // The score has to be in place before endGame, which starts the end view.
        screen->farmingContext()->scoresCurrentGame = 4000;
        screen->game()->endGame();
        ui.wait(12);
    });
}
