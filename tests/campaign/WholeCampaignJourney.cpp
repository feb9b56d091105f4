// The whole campaign as one new player plays it, by touches alone: every level in order from the
// campaign map, each won with three stars by pulling its proven shots on the band and tapping
// where a weapon's ability is due. Weapons that a level needs and the player lacks are bought in
// the shop from the map's title bar with the bananas that the levels before paid. After the last
// level every level holds three stars, also after a restart.
//
// Built as its own program for the optimised build (the sanitizers make it too slow), and run by
// CI after the release build.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <numbers>

#include <nlohmann/json.hpp>

#include "ShotList.h"

#include "data/model/LevelFiles.h"
#include "data/user/UserDataController.h"
#include "global/AppContext.h"
#include "journeys/ShopVisit.h"
#include "journeys/SiegeVisit.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Stage.h"
#include "platform/host/Clock.h"
#include "screens/levelslist/LevelsListMenuScr.h"
#include "screens/shop/ShopBuyProjectile.h"
#include "siege/SiegeContext.h"
#include "siege/SiegeScr.h"
#include "siege/game/ShootingContext.h"
#include "siege/game/ShootingLogic.h"
#include "siege/hud/Hud.h"
#include "siege/hud/shooting/HudShooting.h"
#include "siege/hud/weapons/ProjectilesMenu.h"
#include "siege/hud/weapons/ProjectilesMenuItem.h"
#include "siege/slingshot/Slingshot.h"
#include "siege/slingshot/SlingshotStrings.h"
#include "siege/world/SiegeWorld.h"
#include "siege/world/projectiles/Projectile.h"
#include "support/Game.h"
#include "support/ShotTouches.h"
#include "ui/component/MenuScreenTitleBar.h"
#include "ui/component/UIButtons.h"

using namespace SiegeVisit;
using ShopVisit::user;

namespace {

constexpr int LEVELS = 100;
// No shot's consequences take longer than this to come to rest.
constexpr double REST_LIMIT = 30;

std::string sourceFile(const std::string& path) { return std::string(TARVOLIN_TEST_SOURCE_DIR) + "/" + path; }

std::vector<Shot> threeStarShots(int levelNum) {
    return ShotTouches::threeStarShots(TARVOLIN_TEST_SOURCE_DIR, levelNum);
}

// What the shop asks for a weapon, as the configuration sets it.
struct WeaponPrice {
    std::string name;
    long unlockBananas = 0;
    long perShot = 0;
};

std::map<int, WeaponPrice> weaponPrices() {
    std::ifstream in(sourceFile("content/config.json"));
    const auto config = nlohmann::json::parse(in);
    std::map<int, WeaponPrice> prices;
    for (const auto& p : config["items"]["projectiles"])
        prices[p.value("id", 0)] = {p.value("name", ""), p.value("/unlockPrice/bananas"_json_pointer, 0L),
                                    p.value("baseUsagePrice", 0L)};
    return prices;
}

std::string bananas(long amount) { return "\u00BC " + std::to_string(amount); }

void leaveShop(Game& game) {
    DisplayObject* title = game.find("SHOP");
    ASSERT_TRUE(title);
    const auto* bar = dynamic_cast<const MenuScreenTitleBar*>(title->parent()->parent());
    ASSERT_TRUE(bar && bar->backBtn);
    ShopVisit::touchCentre(game, *bar->backBtn);
    game.wait(1);
}

// Swipes the shop's row of cards until the weapon's card stands on the stage.
void showCard(Game& game, const std::string& name) {
    const float width = static_cast<float>(AppContext::singleton().stage->stageWidth());
    const auto onStage = [&] {
        const DisplayObject* card = game.find(name);
        if (!card) return false;
        const Rect b = card->getBounds(nullptr);
        return b.x >= 0 && b.x + b.width <= width;
    };
    for (int i = 0; i < 12 && !onStage(); ++i) {
        const DisplayObject* any = game.find("Straw");
        const float y = any ? any->getBounds(nullptr).center().y : 480;
        game.drag(width * 0.7f, y, width * 0.3f, y, 0.4).wait(1);
    }
    EXPECT_TRUE(onStage()) << name;
}

// From the campaign map, the shop's weapon dialogs unlock what the level's shots need and buy
// the supply that they use up.
void buyWhatTheShotsNeed(Game& game, const std::vector<Shot>& shots,
                         const std::map<int, WeaponPrice>& prices) {
    std::map<int, int> uses;
    for (const Shot& s : shots) ++uses[s.weapon];
    std::map<int, int> toBuy;
    for (const auto& [weapon, count] : uses) {
        if (weapon == 1) continue;  // the straw is never used up
        const int missing =
            user().isProjectileUnlocked(weapon) ? count - user().getProjectileSupplyCount(weapon) : count;
        if (missing > 0) toBuy[weapon] = missing;
    }
    if (toBuy.empty()) return;
    ShopVisit::openShop(game);
    for (const auto& [weapon, count] : toBuy) {
        const WeaponPrice& price = prices.at(weapon);
        showCard(game, price.name);
        game.tap(price.name).wait(0.6);
        game.waitFor("WEAPON: " + price.name).wait(0.6);
        if (!user().isProjectileUnlocked(weapon)) {
            game.tap(bananas(price.unlockBananas)).wait(0.5);
            EXPECT_TRUE(game.find("Weapon unlocked!")) << price.name;
            ShopVisit::tapAway(game);
        }
        for (int i = 1; i < count; ++i) game.tap("increase").wait(0.1);
        const int before = user().getProjectileSupplyCount(weapon);
        // The card behind the dialog shows the same price: the dialog's own button is touched.
        const ShopBuyProjectile* dialog = nullptr;
        for (DisplayObject* o = game.find("WEAPON: " + price.name); o && !dialog; o = o->parent())
            dialog = dynamic_cast<const ShopBuyProjectile*>(o);
        ASSERT_TRUE(dialog && dialog->buyButton());
        EXPECT_EQ(dialog->bill(), price.perShot * count);
        ShopVisit::touchCentre(game, *dialog->buyButton());
        game.wait(1);
        EXPECT_EQ(user().getProjectileSupplyCount(weapon), before + count) << price.name;
    }
    leaveShop(game);
}

// The map, turned to the page that holds the level.
LevelsListMenuScr& mapAt(Game& game, int levelNum) {
    game.waitFor("Singleplayer", 15).wait(1);
    // The map's tips and questions, such as the shop's after the first wins, are declined.
    for (int i = 0; i < 5 && (game.find("(tap to continue)") || game.find("No")); ++i) {
        ShopVisit::tapAway(game);
        if (game.find("No")) game.tap("No").wait(0.8);
    }
    auto* map = active<LevelsListMenuScr>();
    EXPECT_NE(map, nullptr);
    const int page = (levelNum - 1) / 10;
    if (map->crrMap() != page) game.tap("page" + std::to_string(page + 1)).wait(1.2);
    EXPECT_EQ(map->crrMap(), page);
    return *map;
}

void chooseWeapon(Game& game, SiegeScr& siege, int weapon) {
    ProjectilesMenu& menu = *siege.context()->hud()->shooting()->projectilesMenu();
    if (static_cast<int>(menu.selected()->vo.ID) == weapon) return;
    game.tap("projectilesMenuPad").wait(0.6);
    game.tap("projectile" + std::to_string(weapon)).wait(0.8);
    EXPECT_EQ(static_cast<int>(menu.selected()->vo.ID), weapon);
}

// Pulls the band out to the shot's angle and power and lets go.
void pullTheShot(Game& game, SiegeScr& siege, const Shot& shot) {
    const SlingshotStrings& band = *siege.context()->slingshot()->strings;
    Stage& stage = game.app().engine().stage();
    const Point finger = ShotTouches::pullOut(stage, band, shot, [&] { game.frames(1); });
    EXPECT_NEAR(std::remainder(band.getStretchAngle() * 180 / std::numbers::pi - shot.degrees, 360), 0, 0.05);
    EXPECT_NEAR(band.getStretchPower(), shot.power, 0.002);
    ShotTouches::letGo(stage, finger);
    game.frames(1);
}

// Frames until the world has moved and come to rest again.
void untilRest(Game& game, SiegeScr& siege) {
    SiegeWorld& world = *siege.context()->world();
    const int limit = static_cast<int>(REST_LIMIT / Game::FRAME);
    int i = 0;
    for (; i < limit && world.allAsleep(); ++i) game.frames(1);
    for (; i < limit && !world.allAsleep() && !game.find("endScreen"); ++i) game.frames(1);
}

void fire(Game& game, SiegeScr& siege, const Shot& shot) {
    chooseWeapon(game, siege, shot.weapon);
    pullTheShot(game, siege, shot);
    if (shot.tapSeconds) {
        game.frames(ShotTouches::framesBeforeTap(shot, Game::FRAME));
        ShotTouches::tapTheAbility(game.app().engine().stage(), *siege.context()->world(), shot);
    }
    untilRest(game, siege);
}

int levelsInTheCampaign() {
    int count = 0;
    while (count < LEVELS &&
           std::ifstream(sourceFile("content/levels/single/" + LevelFiles::levelFileName(count + 1))))
        ++count;
    return count;
}

}  // namespace

TEST(WholeCampaign, ANewPlayerWinsEveryLevelWithThreeStarsByTouches) {
    const int levels = levelsInTheCampaign();
    const auto prices = weaponPrices();
    Game game;
    game.waitFor("play").wait(1).tap("play");
    for (int n = 1; n <= levels; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        const std::vector<Shot> shots = threeStarShots(n);
        ASSERT_FALSE(shots.empty());
        mapAt(game, n);
        buyWhatTheShotsNeed(game, shots, prices);
        mapAt(game, n);
        game.tap("level" + std::to_string(n));
        SiegeScr& siege = waitForGame(game);
        ASSERT_EQ(siege.initMapData.levelNum, n);
        if (n == 1)
            readTheLessons(game);
        else
            dismissPopups(game);
        for (const Shot& shot : shots) {
            if (game.find("endScreen")) break;
            fire(game, siege, shot);
        }
        game.waitFor("endScreen", 20);
        game.waitFor("star3", 8);
        game.waitFor("continue", 12).wait(1.2).tap("continue");
        game.waitFor("Singleplayer", 15);
        ASSERT_EQ(user().getCampaignMapData(n).records.stars, 3u) << "level " << n << " lost its stars";
        std::printf("level %03d: three stars, %d bananas\n", n, user().getBananas());
    }
    std::printf("the campaign's %d levels won with three stars\n", levels);

    game.restart().waitFor("play");
    for (int n = 1; n <= levels; ++n) EXPECT_EQ(user().getCampaignMapData(n).records.stars, 3u) << n;
}
