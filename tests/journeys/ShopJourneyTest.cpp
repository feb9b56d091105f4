// A player's visits to the shop: through a menu screen's title bar, unlocking and stocking
// weapons, a weapon pack, farming games and double farming, banana packs for gems, the refusals
// when the balance falls short, and everything still there after a restart.

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "data/model/ShootingGameResult.h"
#include "data/user/UserDataController.h"
#include "farming/screens/FarmingIntro.h"
#include "global/AppContext.h"
#include "journeys/ShopVisit.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "screens/shop/ShopBuyDialog.h"
#include "support/Game.h"
#include "ui/component/AnimatedValueLabel.h"
#include "ui/component/MenuScreenTitleBar.h"
#include "ui/component/TextureButton.h"
#include "ui/component/UIButtons.h"
#include "ui/screen/BaseMenuScr.h"
#include "ui/screen/ScreenController.h"

using namespace ShopVisit;

namespace {

// Drives four shop visits by tapping texts and named nodes, and checks the outcome in the labels
// on screen, the player's data and the journal file. The ShopVisit helpers open the map and the
// shop and tap messages away. In the first three tests openMap also sets the balances, so the
// expected sums follow from those amounts and the prices paid, and a restart must bring the same
// values back. The last test follows the map's own question into the shop and returns.
nlohmann::json journal(const Game& game) {
    std::ifstream in(game.storage() / "un.snc");
    std::stringstream text;
    text << in.rdbuf();
    // Empty or malformed text gives a discarded value instead of throwing here. The value() calls
    // in the pack test do throw on anything but an object, so the file must hold one by then.
    return nlohmann::json::parse(text.str(), nullptr, false);
}

// Rests on the node named "close", the same one the tests tap to leave a weapon or pack dialog.
bool dialogOpen(const Game& game) { return game.find("close") != nullptr; }

}  // namespace

TEST(ShopJourney, WeaponsAreUnlockedForBananasOrGemsAndStockedWithSupply) {
    Game game;
    openMap(game, 5000, 100);
    openShop(game);
    EXPECT_TRUE(game.find("you have: 5")) << "a new player's wooden balls";

    // A swipe across the cards opens nothing and buys nothing.
    game.drag(1100, 500, 300, 500, 0.4).wait(1);
    EXPECT_FALSE(dialogOpen(game));
    EXPECT_EQ(user().getBananas(), 5000);

    game.waitFor("Mangustan").tap("Mangustan").wait(0.5);
    ASSERT_TRUE(game.find("WEAPON: Mangustan"));
    game.tap("\u00BC 3000").wait(0.3);
    EXPECT_TRUE(game.find("Weapon unlocked!"));
    // 5000 - 3000 = 2000, and the later steps count on this remainder.
    EXPECT_EQ(user().getBananas(), 2000);
    EXPECT_TRUE(user().isProjectileUnlocked(8));
    tapAway(game);
    // The dialog goes on to the supply, which 2000 bananas cannot pay.
    game.tap("\u00BC 2300").wait(0.3);
    EXPECT_TRUE(game.find("Monkey likes bananas.\nYou don't have enough !"));
    // Only the message goes; the weapon's dialog is still open beneath it and needs its own
    // "close".
    tapAway(game);
    game.tap("close").wait(0.8);
    EXPECT_FALSE(dialogOpen(game));
    EXPECT_TRUE(game.find("you have: 0"));

    game.tap("Paper Rocket").wait(0.5);
    game.tap("\u00BC 10000").wait(0.3);
    EXPECT_TRUE(game.find("Monkey likes bananas.\nYou don't have enough !"));
    tapAway(game);
    // The same dialog takes either currency: 10000 bananas were refused with 2000 in hand, but 50
    // of the 100 gems pay for it.
    game.tap("\u00BD 50").wait(0.3);
    EXPECT_TRUE(game.find("Weapon unlocked!"));
    EXPECT_EQ(user().getGems(), 50);
    tapAway(game);
    game.tap("close").wait(0.8);

    game.drag(200, 500, 1200, 500, 0.4).wait(1.5);
    game.tap("Wood").wait(0.5);
    // The amount starts at 1, so four taps would reach 5. It stops at 3, because a fourth shot
    // would bring the price to 2400.
    for (int i = 0; i < 4; ++i) game.tap("increase").wait(0.1);
    EXPECT_TRUE(game.find("3")) << "2000 bananas pay three shots of 600";
    // A quick double tap buys once.
    game.tap("\u00BC 1800").frames(2).touch(1100, 530).wait(1);
    EXPECT_FALSE(dialogOpen(game));
    // One purchase leaves 2000 - 1800 = 200 bananas and 5 + 3 = 8 shots; a second one would show
    // in either number.
    EXPECT_EQ(user().getBananas(), 200);
    EXPECT_EQ(user().getProjectileSupplyCount(2), 8);
    EXPECT_TRUE(game.find("you have: 8"));
    game.wait(1).picture();  // the counters lay out their last number when drawn
    EXPECT_TRUE(game.find("\u00BC200 \u215C")) << "the shop's title bar follows";

    const nlohmann::json changes = journal(game);
    EXPECT_EQ(changes["unlockedProjectiles"], nlohmann::json::array({8, 9})) << changes.dump();

    // Back on the map, its own title bar shows the balances the shop left.
    game.pressBack().wait(2);
    ASSERT_FALSE(game.find("WEAPONS"));
    EXPECT_EQ(bar().creditsBananasL->valueVisible(), 200);
    EXPECT_EQ(bar().creditsGemsL->valueVisible(), 50);

    game.restart().waitFor("play").wait(1);
    EXPECT_EQ(user().getBananas(), 200);
    EXPECT_EQ(user().getGems(), 50);
    EXPECT_TRUE(user().isProjectileUnlocked(8));
    EXPECT_TRUE(user().isProjectileUnlocked(9));
    EXPECT_EQ(user().getProjectileSupplyCount(2), 8);
    // These are the balances already held, so openMap's offsets come to 0 and the restored values
    // are not disturbed.
    openMap(game, 200, 50);
    openShop(game);
    EXPECT_TRUE(game.find("you have: 8"));
}

TEST(ShopJourney, PacksAndFarmingAreBoughtOnceAndKeptAfterARestart) {
    Game game;
    openMap(game, 20000, 100);
    const int games = user().userData().farmingGamesCount;
    // Read after openMap has set the balances, so that the differences at the end of the test hold
    // the purchases alone.
    const nlohmann::json before = journal(game);
    openShop(game);

    game.tap("WEAPON PACKS").wait(1);
    game.tap("Trick Pack").wait(0.5);
    EXPECT_TRUE(game.find("MONKEY CAN USE ONLY UNLOCKED WEAPONS !"));
    EXPECT_FALSE(game.find("increase"));
    EXPECT_FALSE(game.find("payGems"));
    game.tap("close").wait(0.8);

    game.tap("Starter Pack").wait(0.5);
    game.tap("increase").wait(0.1);
    // Two packs at 12000 each exceed the 20000 held, yet the amount still rises, unlike the wood
    // dialog that stopped at what the player could pay. The refusal comes only on paying.
    EXPECT_TRUE(game.find("\u00BC 24000")) << "a price in one currency never holds the amount back";
    game.tap("payBananas").wait(0.3);
    EXPECT_TRUE(game.find("Monkey likes bananas.\nYou don't have enough !"));
    tapAway(game);
    // The back key does nothing while a dialog is open.
    game.pressBack().wait(0.5);
    EXPECT_TRUE(game.find("WEAPON PACKS"));
    game.tap("decrease").wait(0.1);
    game.tap("payBananas").wait(1);
    EXPECT_FALSE(dialogOpen(game));
    // One pack: 20000 - 12000 = 8000.
    EXPECT_EQ(user().getBananas(), 8000);
    // For the wood, weapon 2, this is the new player's 5 and 5 more.
    for (int weapon : {2, 4, 5}) EXPECT_EQ(user().getProjectileSupplyCount(weapon), 10) << weapon;
    game.tap("WEAPONS").wait(1);
    EXPECT_TRUE(game.find("you have: 10"));

    game.tap("FARMING").wait(1);
    game.tap("Small Basket").wait(0.5);
    game.tap("payBananas").wait(1);
    EXPECT_EQ(user().userData().farmingGamesCount, games + 5);
    // 8000 - 2500 = 5500. The farming games are compared with the count at the start, since a new
    // player may already have some.
    EXPECT_EQ(user().getBananas(), 5500);
    game.drag(1100, 500, 300, 500, 0.4).wait(1.5);
    game.tap("Double Farming").wait(0.5);
    ASSERT_TRUE(game.find("UNLOCK Double Farming"));
    game.tap("payGems").wait(1);
    EXPECT_TRUE(user().userData().userDoubleFarming);
    EXPECT_EQ(user().getGems(), 60);
    EXPECT_TRUE(game.find("UNLOCKED!"));
    // The card still opens once it is unlocked, but its dialog has no pay button, so it cannot be
    // bought twice.
    game.tap("Double Farming").wait(0.5);
    EXPECT_TRUE(game.find("DOUBLE FARMING IS ACTIVE!"));
    EXPECT_FALSE(game.find("payGems"));
    game.tap("close").wait(0.8);

    // With no dialog open the back key leaves the shop.
    game.pressBack().wait(0.5);
    EXPECT_FALSE(game.find("FARMING"));
    EXPECT_TRUE(game.find(MAP_TITLE));

    game.restart().waitFor("play").wait(1);
    EXPECT_EQ(user().getBananas(), 5500);
    EXPECT_EQ(user().getGems(), 60);
    EXPECT_EQ(user().userData().farmingGamesCount, games + 5);
    EXPECT_TRUE(user().userData().userDoubleFarming);
    EXPECT_EQ(user().getProjectileSupplyCount(5), 10);
    const nlohmann::json changes = journal(game);
    // A key that the journal lacks counts as 0. Bananas must differ by 5500 - 20000 = -14500,
    // which is the pack's 12000 and the basket's 2500.
    EXPECT_EQ(changes.value("gems", 0) - before.value("gems", 0), -40) << changes.dump();
    EXPECT_EQ(changes.value("bananas", 0) - before.value("bananas", 0), 5500 - 20000) << changes.dump();
    EXPECT_EQ(changes.value("farmingGamesCount", 0) - before.value("farmingGamesCount", 0), 5);
}

TEST(ShopJourney, BananaPacksFromTheCounterAndDoubleFarmingFromTheIntro) {
    Game game;
    // The 65 gems are spent to measure: 65 - 20 for the basket - 40 for double farming = 5, too
    // few for the second basket at the end.
    openMap(game, 1000, 65);
    touchCentre(game, *bar().creditsBananasHitArea);
    game.wait(0.5);
    tapAway(game);
    game.waitFor("BANANA PACKS").wait(1);

    game.tap("Basket").wait(0.5);
    ASSERT_TRUE(game.find("Buy \u00BC12000 for \u00BD20"));
    game.tap("CANCEL").wait(0.5);
    EXPECT_EQ(user().getGems(), 65);
    EXPECT_TRUE(game.find("BANANA PACKS"));
    // The screen below stays while the dialog is open.
    game.pressBack().wait(0.5);
    EXPECT_TRUE(game.find("BANANA PACKS"));
    game.tap("Basket").wait(0.5);
    game.tap("OK").wait(1);
    EXPECT_EQ(user().getGems(), 45);
    // 1000 + 12000 = 13000; the cancelled dialog before it must have added nothing.
    EXPECT_EQ(user().getBananas(), 13000);
    EXPECT_FALSE(game.find("BANANA PACKS"));
    game.wait(1).picture();
    EXPECT_TRUE(game.find("\u00BC13000 \u215C"));

    touchCentre(game, *bar().farmBtn);
    game.wait(0.5);
    tapAway(game);
    game.waitFor("BANANA FARMING").wait(0.5);
    game.tap("\u00BD 40").wait(0.5);
    ASSERT_TRUE(game.find("UNLOCK Double Farming"));
    game.tap("payGems").wait(1);
    EXPECT_TRUE(user().userData().userDoubleFarming);
    EXPECT_EQ(user().getGems(), 5);
    EXPECT_FALSE(game.find("\u00BD 40")) << "the intro no longer offers it";
    // The intro is taken as the stage's last child, so it has to be on top at this moment; any
    // other object there makes the cast null and ends the test.
    auto* intro = dynamic_cast<FarmingIntro*>(AppContext::singleton().stage->children().back().get());
    ASSERT_TRUE(intro);
    touchCentre(game, *intro->closeButton());
    game.wait(1);

    // From the shop's own title bar, with too few gems.
    openShop(game);
    // bar() would give the map's title bar here, so the shop's own is reached from its "SHOP"
    // label, two parents up. Another nesting of the label makes the cast null.
    const auto* shopBar = dynamic_cast<const MenuScreenTitleBar*>(game.find("SHOP")->parent()->parent());
    ASSERT_TRUE(shopBar);
    touchCentre(game, *shopBar->creditsBananasHitArea);
    game.waitFor("BANANA PACKS").wait(1);
    game.tap("Basket").wait(0.5);
    game.tap("OK").wait(0.5);
    EXPECT_TRUE(game.find("Monkey likes gems.\nYou don't have enough !"));
    tapAway(game);
    EXPECT_TRUE(game.find("BANANA PACKS"));
    game.pressBack().wait(0.5);
    EXPECT_TRUE(game.find("WEAPONS")) << "the back key leaves the shop alone";
    EXPECT_EQ(user().getGems(), 5);
    EXPECT_EQ(user().getBananas(), 13000);

    game.restart().waitFor("play").wait(1);
    EXPECT_EQ(user().getBananas(), 13000);
    EXPECT_EQ(user().getGems(), 5);
    EXPECT_TRUE(user().userData().userDoubleFarming);
}

TEST(ShopJourney, TheMapsQuestionAfterItsTipOpensTheShopAndItsBackLeadsToTheMap) {
    Game game;
    game.waitFor("play").wait(1);
    // The two wins are written straight into the player's data before the map opens, so no level
    // has to be played to bring up the tip.
    for (int level = 1; level <= 2; ++level) {
        ShootingGameResult won;
        won.shotsCount = 1;
        won.stars = 3;
        user().campaignLevelFinished(level, won);
    }
    game.tap("play").waitFor("Did you know you can unlock and buy more powerful weapons!").wait(1);
    game.tap("(tap to continue)").waitFor("Visit the shop now?").wait(0.5);
    game.tap("Yes").wait(0.5);
    tapAway(game);
    game.waitFor("WEAPONS").wait(1);
    EXPECT_FALSE(bar().visible()) << "the map's title bar hides under the shop";
    // The flag holds while the shop is up and must clear on the way back, together with the bar's
    // return.
    EXPECT_TRUE(bar().isBuyPopupActive());

    game.pressBack().wait(0.5);
    EXPECT_FALSE(game.find("WEAPONS"));
    EXPECT_TRUE(bar().visible());
    EXPECT_FALSE(bar().isBuyPopupActive());
    EXPECT_EQ(AppContext::singleton().scrCtrl->activeScreenID(), "levelsListScreen");
    // Starting a level shows more than the flags do: the map is not only visible again but also
    // reacts to a tap.
    game.tap("level1").wait(1.5);
    EXPECT_EQ(AppContext::singleton().scrCtrl->activeScreenID(), "shootingScreen")
        << "the map still takes its touches";
}
