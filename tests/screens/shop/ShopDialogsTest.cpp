// The pay buttons, the amounts and the refusals of the shop's buy dialogs, on the UI test stage.

#include <climits>

#include "screens/shop/ShopBuyFarmingPack.h"
#include "screens/shop/ShopBuyPriceChooser.h"
#include "screens/shop/ShopBuyProjectile.h"
#include "screens/shop/ShopBuyProjectilePack.h"
#include "screens/shop/ShopFixture.h"
#include "ui/component/UIButtonHoldable.h"

namespace {

// Puts dialogs and price rows on the stage of ShopTest and records what they call back, so that a
// test can tell a refusal from a purchase by the counters as well as by the balances.
class ShopDialogs : public ShopTest {
protected:
    // Works for the dialogs that take a record, the context, the assets and a close callback. The
    // stage owns the dialog, so the reference holds only until the dialog is removed. The callback
    // merely counts and takes nothing off the stage.
    template <class Dialog, class Record>
    Dialog& open(const Record& record) {
        auto* dialog = ui->stage().addChild(
            std::make_shared<Dialog>(record, AppContext::singleton(), shopAssets, [this] { ++closed; }));
        ui->wait(0.5);
        return *dialog;
    }
    // Makes a bare price row without a dialog around it. Prices it hands over are collected in
    // handed, in the order of the taps.
    ShopBuyPriceChooser& chooser(Price unit, int count = 1) {
        auto* c = ui->stage().addChild(std::make_shared<ShopBuyPriceChooser>(
            unit, [this](Price p) { handed.push_back(p); }, AppContext::singleton()));
        // The row grows to the left from its origin, so it has to stand near the right edge for
        // its buttons to be on the stage and within reach of a tap.
        c->setX(1200);
        c->setCount(count);
        return *c;
    }
    // A missing button fails the test, but the assertion returns from this helper only: the lines
    // after the call still run.
    void press(UIButtonBase* button) {
        ASSERT_TRUE(button);
        ui->tap(*button);
        ui->wait(0.1);
    }
    // Dismisses a message by tapping near the top of the stage. The waits give the message time to
    // come in before the tap and to go away after it, so that the next press meets the dialog
    // again.
    void tapAway() {
        ui->wait(0.5);
        ui->tap(640, 40);
        ui->wait(0.6);
    }

    std::vector<Price> handed;
    int closed = 0;
};

}  // namespace

TEST_F(ShopDialogs, TheChooserShowsEachCurrencyOnItsOwnButtonEndingAtItsOrigin) {
    struct Case {
        Price unit;
        int count;
        const char* banana;  // label, or none
        const char* gem;
        float bananaW, gemW;
    } cases[] = {
        {{300, 0}, 1, "\u00BC 300", nullptr, 230, 0},
        {{3000, 15}, 1, "\u00BC 3000", "\u00BD 15", 230, 230},
        {{2000, 0}, 5, "\u00BC 10000", nullptr, 260, 0},
        {{2000, 0}, 50, "\u00BC 100000", nullptr, 290, 0},
        {{0, 15}, 3, nullptr, "\u00BD 45", 0, 230},
        {{0, 0}, 1, nullptr, nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        ShopBuyPriceChooser& row = chooser(c.unit, c.count);
        ui->wait(0.1);
        SCOPED_TRACE(std::to_string(c.unit.bananas) + "/" + std::to_string(c.unit.gems) + " x" +
                     std::to_string(c.count));
        EXPECT_EQ(row.bananaButton() != nullptr, c.banana != nullptr);
        EXPECT_EQ(row.gemButton() != nullptr, c.gem != nullptr);
        EXPECT_EQ(row.orLabel() != nullptr, c.banana && c.gem);
        // A missing button has already been reported above. The guard keeps the remaining cases
        // running instead of reading through a null pointer.
        if (auto* b = row.bananaButton()) {
            EXPECT_EQ(b->label(), c.banana);
            EXPECT_FLOAT_EQ(b->width(), c.bananaW);
            EXPECT_FLOAT_EQ(b->x() + b->width(), 0) << "the row ends at its origin";
        }
        if (auto* g = row.gemButton()) {
            EXPECT_EQ(g->label(), c.gem);
            EXPECT_FLOAT_EQ(g->width(), c.gemW);
            // From left to right stand the gem button, the word between and the banana button,
            // with one GAP on either side of the word. At 3000 bananas and 15 gems the banana
            // button begins at -230 and ends at 0.
            if (row.orLabel()) {
                EXPECT_FLOAT_EQ(row.orLabel()->x() - (g->x() + g->width()), ShopBuyPriceChooser::GAP);
                EXPECT_FLOAT_EQ(row.bananaButton()->x() - (row.orLabel()->x() + row.orLabel()->width()),
                                ShopBuyPriceChooser::GAP);
            }
        }
        // Takes the row off before the next case, as each row is put at the same place.
        row.removeFromParent(true);
    }
}

// Price takes bananas first, then gems. With a count of 3 the gem button hands over 15 x 3 = 45
// gems and no bananas, the banana button 3000 x 3 = 9000 bananas and no gems.
TEST_F(ShopDialogs, TheChooserHandsOverOneCurrencyAndKeepsItsButtonsWhenTheCountChanges) {
    ShopBuyPriceChooser& row = chooser({3000, 15});
    ui->wait(0.1);
    // Fetched before the count changes, so that the comparison below can show the very same button
    // carrying the new label.
    UIYellowButton* gem = row.gemButton();
    row.setCount(3);
    EXPECT_EQ(row.gemButton(), gem) << "relabelled, not rebuilt";
    EXPECT_EQ(gem->label(), "\u00BD 45");
    press(row.gemButton());
    press(row.bananaButton());
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed[0], Price(0, 45));
    EXPECT_EQ(handed[1], Price(9000, 0));
    row.setIsEnabled(false);
    press(row.gemButton());
    press(row.bananaButton());
    EXPECT_EQ(handed.size(), 2u) << "a disabled row hands nothing over";
}

// One shot costs 600. 1000 bananas pay for one, since two cost 1200, and 1200 pay for exactly two.
// 100 pay for none, yet the amount never falls below one. Ten million would pay for 16666, but the
// amount is capped at 999, which is why the loop takes 1005 steps.
TEST_F(ShopDialogs, TheSupplyAmountStopsAtWhatTheBananasPay) {
    const ProjectileVO wood = *prices().getProjectile(2);
    for (const auto& [bananas, most] : {std::pair{1000, 1}, {1200, 2}, {100, 1}, {10'000'000, 999}}) {
        balances(bananas, 0);
        auto& dialog = open<ShopBuyProjectile>(wood);
        ASSERT_FALSE(dialog.locked());
        for (int i = 0; i < 1005; ++i) dialog.amountUpdate(+1);
        EXPECT_EQ(dialog.amount(), most) << bananas;
        EXPECT_EQ(dialog.bill(), 600LL * most);
        dialog.removeFromParent(true);
    }
    // Fewer bananas than one shot: the bill of one, refused by the buy button.
    EXPECT_EQ(user->getProjectileSupplyCount(2), 5);
    balances(100, 0);
    auto& dialog = open<ShopBuyProjectile>(wood);
    EXPECT_EQ(dialog.buyButton()->label(), "\u00BC 600");
    press(dialog.buyButton());
    EXPECT_TRUE(ui->shows("Monkey likes bananas.\nYou don't have enough !"));
    EXPECT_EQ(user->getProjectileSupplyCount(2), 5);
    EXPECT_EQ(closed, 0);
}

// INT_MAX / 2 is 1073741823, so two shots cost 2147483646 and just fit the balance, while three
// would cost 3221225469. The sum has to be reckoned in a type wider than int for the third step to
// be refused.
TEST_F(ShopDialogs, ABillBeyondAnyBalanceNeverWrapsIntoAPurchase) {
    ProjectileVO costly = *prices().getProjectile(2);
    costly.baseUsagePrice = INT_MAX / 2;
    balances(INT_MAX, 0);
    auto& dialog = open<ShopBuyProjectile>(costly);
    for (int i = 0; i < 5; ++i) dialog.amountUpdate(+1);
    EXPECT_EQ(dialog.amount(), 2) << "three would cost more than INT_MAX";
    EXPECT_EQ(dialog.buyButton()->label(), "\u00BC " + std::to_string(2LL * (INT_MAX / 2)));

    // A pack of a price so high that its total leaves the int range.
    ProjectilesPackVO pack = *prices().getProjectilesPack(2);
    // Two packs at 1073741824 cost 2147483648, one more than INT_MAX. Wrapped into an int the
    // total would be negative and would look affordable to any balance, so the chooser must keep
    // it wide up to the check.
    pack.price = Price(INT_MAX / 2 + 1, 0);
    auto& packDialog = open<ShopBuyProjectilePack>(pack);
    packDialog.amountUpdate(+1);
    ASSERT_EQ(packDialog.amount(), 2) << "one currency never holds the amount back";
    EXPECT_GT(packDialog.chooser()->getBananas(), static_cast<long long>(INT_MAX));
    press(packDialog.chooser()->bananaButton());
    EXPECT_TRUE(ui->shows("Monkey likes bananas.\nYou don't have enough !"));
    EXPECT_EQ(user->getBananas(), INT_MAX);
    EXPECT_EQ(user->getProjectileSupplyCount(2), 5);
}

// The weapon costs 3000 bananas or 15 gems, and the player has 1000 and 20. Bananas are refused,
// gems leave 20 - 15 = 5. The same dialog then swaps its unlock row for the supply row, with an
// amount of 1 and a buy button at the price of one shot.
TEST_F(ShopDialogs, UnlockingRefusesTheShortCurrencyThenGoesOnToTheSupply) {
    balances(1000, 20);
    // Counts the calls of the fifth constructor argument. The open helper doesn't pass one, so the
    // dialog is made by hand here.
    int refreshed = 0;
    auto* dialog = ui->stage().addChild(std::make_shared<ShopBuyProjectile>(
        *prices().getProjectile(8), AppContext::singleton(), shopAssets, [this] { ++closed; },
        [&refreshed] { ++refreshed; }));
    ui->wait(0.5);
    ASSERT_TRUE(dialog->locked());
    EXPECT_EQ(dialog->rowLabel()->text(), "UNLOCK PRICE:");
    press(dialog->unlockChooser()->bananaButton());
    EXPECT_TRUE(ui->shows("Monkey likes bananas.\nYou don't have enough !"));
    tapAway();
    press(dialog->unlockChooser()->gemButton());
    EXPECT_TRUE(user->isProjectileUnlocked(8));
    EXPECT_EQ(user->getGems(), 5);
    EXPECT_EQ(user->getBananas(), 1000);
    EXPECT_EQ(refreshed, 1);
    EXPECT_TRUE(ui->shows("Weapon unlocked!"));
    EXPECT_FALSE(dialog->unlockChooser());
    ASSERT_TRUE(dialog->buyButton());
    EXPECT_EQ(dialog->buyButton()->label(), "\u00BC 2300");
    EXPECT_EQ(dialog->rowLabel()->text(), "1");
    EXPECT_EQ(closed, 0) << "an unlock keeps the dialog open";

    tapAway();
    // A weak pointer doesn't keep the dialog alive, so it can show that the dialog was destroyed.
    // The raw pointer must not be used once the close button has done its work.
    const std::weak_ptr<DisplayObject> gone = dialog->self();
    press(dialog->closeButton());
    ui->wait(0.6);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(gone.expired()) << "the weapon dialog takes itself off and is disposed";
}

// The amount may go as far as the richer currency allows. 5000 bananas pay for 2 packs, 35 gems
// for 3, so the limit is 3; with 25 gems both pay for 2.
TEST_F(ShopDialogs, APackInBothCurrenciesStopsAtWhatEitherPays) {
    const ProjectilesPackVO pack = *prices().getProjectilesPack(1);  // 10 gems or 2000 bananas
    // The pack holds projectile 8, so that weapon is unlocked first and the dialog opens straight
    // on its price row.
    user->unlockProjectile(8);
    for (const auto& [gems, most] : {std::pair{35, 3}, {25, 2}}) {
        balances(5000, gems);
        auto& dialog = open<ShopBuyProjectilePack>(pack);
        ASSERT_FALSE(dialog.locked());
        for (int i = 0; i < 10; ++i) dialog.amountUpdate(+1);
        EXPECT_EQ(dialog.amount(), most) << gems;
        dialog.removeFromParent(true);
    }
    // Three packs cost 6000 bananas, more than the 5000 held, or 30 gems, which leave 5. The
    // supplies grow by 3 x 5 = 15 of projectile 2 and 3 x 3 = 9 of projectile 8. The dialogs
    // removed in the loop did not call back, so closed is 1 from this purchase alone.
    balances(5000, 35);
    auto& dialog = open<ShopBuyProjectilePack>(pack);
    for (int i = 0; i < 2; ++i) dialog.amountUpdate(+1);
    EXPECT_EQ(dialog.chooser()->bananaButton()->label(), "\u00BC 6000");
    press(dialog.chooser()->bananaButton());
    EXPECT_TRUE(ui->shows("Monkey likes bananas.\nYou don't have enough !"));
    tapAway();
    press(dialog.chooser()->gemButton());
    ui->wait(0.6);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(user->getGems(), 5);
    EXPECT_EQ(user->getProjectileSupplyCount(2), 5 + 15);
    EXPECT_EQ(user->getProjectileSupplyCount(8), 9);
    EXPECT_FALSE(user->isProjectileUnlocked(9));
}

// The basket costs 2500 bananas and holds 5 games. Two purchases take 6000 down to 1000 and add 10
// games, so a bought basket stays on sale. Double farming is a lasting flag instead: opened again,
// its dialog shows a notice and has no price row.
TEST_F(ShopDialogs, FarmingPacksSellGamesAgainAndDoubleFarmingOnce) {
    balances(6000, 50);
    const int games = user->userData().farmingGamesCount;
    for (int i = 0; i < 2; ++i) {
        auto& dialog = open<ShopBuyFarmingPack>(*prices().getFarmingPack(1));
        EXPECT_EQ(dialog.titleLabel()->text(), "BANANA FARMING GAMES Small Basket");
        press(dialog.chooser()->bananaButton());
        ui->wait(0.6);
        dialog.removeFromParent(true);
    }
    EXPECT_EQ(user->userData().farmingGamesCount, games + 10);
    EXPECT_EQ(user->getBananas(), 1000);

    auto& doubleFarming = open<ShopBuyFarmingPack>(*prices().getFarmingPack(4));
    EXPECT_EQ(doubleFarming.titleLabel()->text(), "UNLOCK Double Farming");
    press(doubleFarming.chooser()->gemButton());
    ui->wait(0.6);
    EXPECT_TRUE(user->userData().userDoubleFarming);
    auto& owned = open<ShopBuyFarmingPack>(*prices().getFarmingPack(4));
    EXPECT_EQ(owned.rowLabel()->text(), "DOUBLE FARMING IS ACTIVE!");
    EXPECT_FALSE(owned.chooser());

    // A pack the shop cannot tell the contents of is shown but not sold.
    auto& unknown = open<ShopBuyFarmingPack>(*prices().getFarmingPack(7));
    EXPECT_FALSE(unknown.chooser());
}

// 39 gems are one short of the price of 40, and the 100000 bananas can't help because this pack
// has no banana price.
TEST_F(ShopDialogs, TooFewGemsForDoubleFarmingIsRefused) {
    balances(100000, 39);
    auto& dialog = open<ShopBuyFarmingPack>(*prices().getFarmingPack(4));
    press(dialog.chooser()->gemButton());
    EXPECT_TRUE(ui->shows("Monkey likes gems.\nYou don't have enough !"));
    EXPECT_FALSE(user->userData().userDoubleFarming);
    EXPECT_EQ(closed, 0);
}
