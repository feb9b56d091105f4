// The shop met in the middle of a siege game: from the weapons menu, from the pause menu of a
// game against another player and from a weapon without supply. Each holds the game still
// beneath, keeps the game's music, and hands the game back with its HUD when it closes.

#include <gtest/gtest.h>

#include "data/model/LevelFiles.h"
#include "data/model/MapData.h"
#include "data/user/UserDataController.h"
#include "engine/audio/MusicController.h"
#include "global/AppContext.h"
#include "global/Const.h"
#include "journeys/ShopVisit.h"
#include "journeys/SiegeVisit.h"
#include "platform/core/Event.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/TextField.h"
#include "siege/SiegeContext.h"
#include "siege/hud/Hud.h"
#include "siege/hud/pause/SiegePauseMenu.h"
#include "siege/hud/shooting/HudShooting.h"
#include "siege/hud/weapons/ProjectilesMenu.h"
#include "siege/hud/weapons/ProjectilesMenuItem.h"
#include "support/Game.h"
#include "ui/component/MenuScreenTitleBar.h"
#include "ui/component/UIButtons.h"
#include "ui/screen/ScreenIds.h"
#include "ui/screen/ScreenRouteTargets.h"

using namespace ShopVisit;
using namespace SiegeVisit;

namespace {

// Level 1 from the campaign map, its lessons read.
SiegeScr& playLevelOne(Game& game, int bananas, int gems) {
    openMap(game, bananas, gems);
    game.tap("level1");
    SiegeScr& siege = waitForGame(game);
    readTheLessons(game);
    return siege;
}

// The shop's own title bar, whose back button closes it.
const MenuScreenTitleBar* shopBar(Game& game) {
    DisplayObject* title = game.find("SHOP");
    return title ? dynamic_cast<const MenuScreenTitleBar*>(title->parent()->parent()) : nullptr;
}

void leaveShop(Game& game) {
    const MenuScreenTitleBar* bar = shopBar(game);
    ASSERT_TRUE(bar && bar->backBtn);
    touchCentre(game, *bar->backBtn);
    game.wait(0.3);
}

// The game runs with its HUD on show and ready for touches, and the game's own tune.
void expectTheGameBack(Game& game, SiegeScr& siege) {
    EXPECT_FALSE(game.find("WEAPONS")) << "the shop is gone";
    EXPECT_FALSE(siege.context()->paused());
    Hud& hud = *siege.context()->hud();
    EXPECT_TRUE(hud.layer().visible());
    EXPECT_FALSE(hud.shooting()->enabled()) << "the HUD plays its entry again";
    game.wait(1);
    EXPECT_TRUE(hud.shooting()->enabled()) << "the HUD has played its entry";
    EXPECT_TRUE(game.find("buttonExit"));
    EXPECT_TRUE(game.find("projectilesMenu"));
}

const ProjectilesMenuItem* cell(const ProjectilesMenu& menu, int id) {
    for (const auto& item : menu.items())
        if (static_cast<int>(item->vo.ID) == id) return item.get();
    ADD_FAILURE() << "no cell for weapon " << id;
    return nullptr;
}

void expectTheGameHeld(SiegeScr& siege) {
    EXPECT_TRUE(siege.context()->paused());
    EXPECT_FALSE(siege.context()->hud()->layer().visible()) << "the HUD hides beneath the shop";
    EXPECT_EQ(AppContext::singleton().musicCtrl->currentTrackName(), "game") << "the game's tune plays on";
}

}  // namespace

TEST(SiegeShopJourney, TheWeaponsMenuShopHoldsTheGameAndItsPurchasesReachTheMenu) {
    Game game;
    SiegeScr& siege = playLevelOne(game, 5000, 10);
    ProjectilesMenu& menu = *siege.context()->hud()->shooting()->projectilesMenu();

    game.tap("projectilesMenuPad").wait(0.6);
    EXPECT_TRUE(menu.isOpen());
    game.tap("projectilesMenuShop").wait(0.5);
    tapAway(game);
    game.waitFor("WEAPONS").wait(1);
    EXPECT_FALSE(menu.isOpen()) << "the menu closes behind the shop";
    expectTheGameHeld(siege);

    game.tap("Glass").wait(0.5);
    game.tap("increase").wait(0.1);
    game.tap("\u00BC 2000").wait(1);
    EXPECT_EQ(user().getProjectileSupplyCount(4), 7);
    EXPECT_EQ(user().getBananas(), 3000);
    EXPECT_TRUE(siege.context()->paused()) << "a purchase leaves the game held";

    // The back key leaves the shop and nothing more: the game asks nothing.
    game.pressBack();
    expectTheGameBack(game, siege);
    EXPECT_EQ(siege.currentPopup(), nullptr) << "no question comes over the shop or the game";
    EXPECT_EQ(cell(menu, 4)->count(), 7) << "the menu shows the supply bought";
    EXPECT_EQ(siege.context()->hud()->shooting()->tScore()->text().rfind("\u00BC3000", 0), 0u)
        << "the score line shows the bananas left";
}

// On a slow device the siege game runs at its own rate and the shop at the menus' one: closing
// the shop hands the game back its own rate.
TEST(SiegeShopJourney, TheGameRunsAtItsOwnFrameRateAgainAfterTheShop) {
    struct SlowDevice {
        SlowDevice() { Const::lowerFrameRatesForSlowDevice(); }
        ~SlowDevice() {
            Const::FPS_FULL = 60;
            Const::FPS_HALF = 30;
            Const::FPS_SIEGE = 60;
        }
    } slow;
    Game game;
    SiegeScr& siege = playLevelOne(game, 5000, 10);
    const DisplayEngine& engine = game.app().engine();
    ASSERT_EQ(engine.frameRate(), 15);

    game.tap("projectilesMenuPad").wait(0.6);
    game.tap("projectilesMenuShop").wait(0.5);
    tapAway(game);
    game.waitFor("WEAPONS").wait(1);
    EXPECT_EQ(engine.frameRate(), 31) << "the shop runs as the menus do";

    game.pressBack();
    expectTheGameBack(game, siege);
    EXPECT_EQ(engine.frameRate(), 15);
}

TEST(SiegeShopJourney, AWeaponWithoutSupplyLeadsToItsDialogAndComesBackChosen) {
    Game game;
    SiegeScr& siege = playLevelOne(game, 2400, 20);
    ProjectilesMenu& menu = *siege.context()->hud()->shooting()->projectilesMenu();
    const unsigned before = menu.selected()->vo.ID;
    const std::string question = "Would you like to buy some Mangustan weapons from the shop?";

    // Asked and declined: nothing changes and the game goes on.
    game.tap("projectilesMenuPad").wait(0.6);
    game.tap("projectile8").wait(0.5);
    ASSERT_TRUE(game.find(question));
    EXPECT_TRUE(siege.context()->paused());
    game.tap("CANCEL").wait(0.5);
    EXPECT_FALSE(siege.context()->paused());
    EXPECT_EQ(menu.selected()->vo.ID, before);
    EXPECT_FALSE(game.find("WEAPON: Mangustan"));

    // Asked and accepted: the dialog over the held game, the HUD left in place beneath it.
    game.tap("projectile8").wait(0.5);
    ASSERT_TRUE(game.find(question));
    game.tap("OK").wait(0.5);
    tapAway(game);
    game.waitFor("WEAPON: Mangustan").wait(0.5);
    EXPECT_TRUE(siege.context()->paused());
    EXPECT_EQ(AppContext::singleton().musicCtrl->currentTrackName(), "game");
    // The back key asks nothing while the dialog is open.
    game.pressBack().wait(0.5);
    EXPECT_EQ(siege.currentPopup(), nullptr);
    EXPECT_TRUE(siege.context()->paused());

    // Too few bananas to unlock it, enough gems; then one shot of supply, bought by a quick
    // double tap that buys once.
    game.tap("\u00BC 3000").wait(0.3);
    EXPECT_TRUE(game.find("Monkey likes bananas.\nYou don't have enough !"));
    tapAway(game);
    EXPECT_FALSE(user().isProjectileUnlocked(8));
    game.tap("\u00BD 15").wait(0.3);
    EXPECT_TRUE(game.find("Weapon unlocked!"));
    EXPECT_EQ(user().getGems(), 5);
    tapAway(game);
    ASSERT_TRUE(game.find("\u00BC 2300"));
    const Point pay = game.find("\u00BC 2300")->getBounds(nullptr).center();
    game.tap("\u00BC 2300").frames(2).touch(pay.x, pay.y).wait(1);
    EXPECT_FALSE(game.find("WEAPON: Mangustan"));
    EXPECT_EQ(user().getBananas(), 100);
    EXPECT_EQ(user().getProjectileSupplyCount(8), 1);

    EXPECT_FALSE(siege.context()->paused());
    EXPECT_EQ(menu.selected()->vo.ID, 8u) << "the weapon bought is chosen";
    EXPECT_FALSE(menu.isOpen());
    EXPECT_EQ(cell(menu, 8)->count(), 1);
    EXPECT_TRUE(siege.context()->hud()->layer().visible());

    game.restart().waitFor("play").wait(1);
    EXPECT_EQ(user().getBananas(), 100);
    EXPECT_EQ(user().getGems(), 5);
    EXPECT_TRUE(user().isProjectileUnlocked(8));
    EXPECT_EQ(user().getProjectileSupplyCount(8), 1);
}

TEST(SiegeShopJourney, ThePauseMenuShopOfAChallengeHoldsTheGameAndResumesIt) {
    Game game;
    openMap(game, 5000, 100);
    // The challenge as the challenge log hands it to the siege screen.
    auto level = MapData::fromFile(false, LevelFiles::getCampaignLevelFile(1));
    ASSERT_TRUE(level);
    ShootingLaunchData data;
    data.gameMode = GameMode::CHALLENGE;
    data.initMapData = std::move(*level);
    DataEvent<ShootingLaunchData> launch(ScreenIds::SHOOTING_SCREEN, std::move(data));
    AppContext::singleton().scrCtrl->activeScreen()->dispatchEvent(launch);
    SiegeScr& siege = waitForGame(game);
    readTheLessons(game);

    game.tap("buttonExit").wait(0.6);
    ASSERT_FALSE(siege.pauseMenu()->hidden);
    EXPECT_TRUE(siege.context()->paused());
    game.tap(SiegePauseMenu::SHOP).wait(0.5);
    tapAway(game);
    game.waitFor("WEAPONS").wait(1);
    expectTheGameHeld(siege);
    EXPECT_FALSE(AppContext::singleton().musicCtrl->paused()) << "the game's tune is not left paused";
    game.wait(1.2);
    EXPECT_TRUE(siege.context()->paused()) << "the pause menu's hide does not let the game run";

    game.tap("WEAPON PACKS").wait(1);
    game.tap("Starter Pack").wait(0.5);
    game.tap("payBananas").wait(0.3);
    EXPECT_TRUE(game.find("Monkey likes bananas.\nYou don't have enough !"));
    tapAway(game);
    game.tap("close").wait(0.8);

    leaveShop(game);
    expectTheGameBack(game, siege);
    EXPECT_TRUE(siege.pauseMenu()->hidden);
    EXPECT_EQ(user().getBananas(), 5000);
}

TEST(SiegeShopJourney, TheWeaponsMenuShopTakesNoTouchesWhileTheMenuIsClosed) {
    Game game;
    SiegeScr& siege = playLevelOne(game, 5000, 10);
    ProjectilesMenu& menu = *siege.context()->hud()->shooting()->projectilesMenu();
    ASSERT_FALSE(menu.isOpen());

    // Where the shop button stands while the menu is open; closed, it shows nothing there.
    game.tap("projectilesMenuPad").wait(0.6);
    ASSERT_TRUE(menu.isOpen());
    const Point corner = game.find("projectilesMenuShop")->getBounds(nullptr).center();
    // A touch beside the menu closes it.
    game.touch(640, 300).wait(0.6);
    ASSERT_FALSE(menu.isOpen());

    game.touch(corner.x, corner.y).wait(0.6);
    EXPECT_FALSE(menu.isOpen()) << "a touch on the empty corner opens the weapons menu";
    EXPECT_FALSE(game.find("WEAPONS"));
    EXPECT_FALSE(siege.context()->paused());
}
