// The shop screen on the UI test stage: its lists and their places, its dialogs and the back
// key, and leaving before its pictures are in.

#include "screens/shop/ShopBuyProjectile.h"
#include "screens/shop/ShopFixture.h"
#include "screens/shop/ShopItemRenderers.h"
#include "screens/shop/ShopScr.h"
#include "screens/shop/ShopTab.h"

namespace {

// Opens the whole shop screen over the shop fixture and counts the BACK events it sends, which
// tells whether the back key left the shop or was held up by a dialog.
class ShopScreen : public ShopTest {
protected:
    // A null type opens the shop on its default tab. The stage takes over the screen, and shop
    // points to the one opened last.
    ShopScr& open(const ShopItemType* type = nullptr) {
        auto made = std::make_shared<ShopScr>(false, type);
        made->context = &AppContext::singleton();
        made->playMenuMusic = false;
        // Tied to life, a member of this fixture just as the counter is.
        made->on(
            EventType::BACK, [this] { ++backs; }, life.guard());
        shop = ui->stage().addChild(std::move(made));
        // The screen builds its lists only once its pictures are in, so both the load tasks and
        // the stage's frames have to advance here. At most 600 frames are tried.
        for (int i = 0; i < 600 && !shop->built(); ++i) {
            FrameTasks::run();
            ui->wait(UiStage::FRAME);
        }
        ui->wait(1);
        return *shop;
    }
    // Gives null when the index has no renderer or one of another kind, so callers assert the
    // result before they tap it.
    template <class Item>
    ShopItemRenderer<Item>* card(TypedList<Item>* list, int index) {
        return dynamic_cast<ShopItemRenderer<Item>*>(list->rendererAt(index));
    }

    // Not an owner: after removeFromParent(true) it must not be used until open has set it again.
    ShopScr* shop = nullptr;
    int backs = 0;
    Lifetime life;
};

}  // namespace

// Only the list of the chosen tab has a parent; the others exist but are off the stage. The
// weapons list holds two of the three projectiles, as the one without any price is left out.
TEST_F(ShopScreen, OpensOnTheWeaponsTabWithTheWeaponsThatAreSold) {
    open();
    ASSERT_EQ(shop->tabs().size(), 3u);
    EXPECT_TRUE(shop->tabs()[0]->isSelectedTab());
    EXPECT_TRUE(shop->weaponsList()->parent());
    EXPECT_FALSE(shop->packsList()->parent());
    ASSERT_EQ(shop->weaponsList()->itemCount(), 2) << "the free straw ball is not sold";
    // Two cards of 320 are fewer than fill the stage: they stand centred.
    const float content = 2 * (320 + ShopScr::LIST_GAP);
    // The cast drops the fraction, since the list is placed on whole units.
    EXPECT_FLOAT_EQ(shop->weaponsList()->x(), static_cast<int>((1280 - content) / 2));

    ui->tap(*shop->tabs()[2]);
    EXPECT_TRUE(shop->farmingList()->parent());
    EXPECT_FALSE(shop->weaponsList()->parent());
    EXPECT_TRUE(shop->tabs()[2]->isSelectedTab());
    EXPECT_FALSE(shop->tabs()[0]->isSelectedTab());
    // Three farming cards of 440 fill more than the stage: they start at its left edge.
    EXPECT_FLOAT_EQ(shop->farmingList()->x(), 0);
}

// The type is passed by address. Banana packs have no tab among the three, so nothing is marked as
// selected and the weapons list doesn't step in as a fallback.
TEST_F(ShopScreen, TheFarmingTabOpensOnItsTypeAndBananaPacksSelectNone) {
    open(&ShopItemType::FARMING_PACK);
    EXPECT_TRUE(shop->farmingList()->parent());
    shop->removeFromParent(true);
    open(&ShopItemType::BANANA_PACK);
    for (ShopTab* tab : shop->tabs()) EXPECT_FALSE(tab->isSelectedTab());
    EXPECT_FALSE(shop->weaponsList()->parent());
}

// A second tap on the card must neither replace the dialog nor add a child to the shop. The back
// key is swallowed while the dialog is open and doesn't close it either; only after the close
// button has done so does the next back key leave the shop.
TEST_F(ShopScreen, TheBackKeyWaitsForTheOpenDialog) {
    open();
    auto* wood = card(shop->weaponsList(), 0);
    ASSERT_TRUE(wood);
    ui->tap(*wood);
    DisplayObject* first = shop->openDialog();
    ASSERT_TRUE(first);
    const int children = shop->numChildren();
    ui->tap(*wood);
    EXPECT_EQ(shop->openDialog(), first);
    EXPECT_EQ(shop->numChildren(), children) << "one dialog at a time";
    ui->back();
    EXPECT_EQ(backs, 0);
    // Asked for again after the back key, which proves that the dialog is still there.
    auto* dialog = dynamic_cast<ShopBuyProjectile*>(shop->openDialog());
    ASSERT_TRUE(dialog);
    ui->tap(*dialog->closeButton());
    ui->wait(0.6);
    EXPECT_FALSE(shop->openDialog());
    ui->back();
    EXPECT_EQ(backs, 1);
}

// Three touches on one card: one drifts from 300 to 240, one is let go at height 20, one stays
// put. The last starts at the same point as the second and opens the dialog, so it was the
// movement that stopped the others and not the place.
TEST_F(ShopScreen, ACardOpensNothingAfterASwipeOrATouchThatEndsBesideIt) {
    open(&ShopItemType::FARMING_PACK);
    auto* first = card(shop->farmingList(), 0);
    ASSERT_TRUE(first);
    const Rect b = first->getBounds(nullptr);
    const float y = b.y + b.height / 2;
    ui->down(b.x + 300, y);
    // The finger moves in steps of 10, as a real one would, because a swipe is recognised from the
    // moves between down and up. The stage wants its time in seconds.
    for (int x = 300; x >= 240; x -= 10)
        ui->stage().touch(1, TouchPhase::moved, b.x + x, y, Clock::nowMs() / 1000);
    ui->up(b.x + 240, y);
    ui->wait(0.5);
    EXPECT_FALSE(shop->openDialog()) << "60 units sideways is a swipe";
    ui->down(b.x + 100, y);
    ui->up(b.x + 100, 20);
    ui->wait(0.5);
    EXPECT_FALSE(shop->openDialog()) << "the touch ended on the title bar";
    ui->tap(b.x + 100, y);
    EXPECT_TRUE(shop->openDialog());
}

TEST_F(ShopScreen, BuyingDoubleFarmingUnlocksItsCardAtOnce) {
    balances(0, 50);
    open(&ShopItemType::FARMING_PACK);
    auto* pack = dynamic_cast<ShopFarmingPackItemRenderer*>(card(shop->farmingList(), 1));
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->priceLabel()->text(), "\u00BD 40");
    EXPECT_TRUE(pack->lock()->visible());
    // Sets the flag directly, without a dialog or a payment. The card doesn't watch the flag by
    // itself here: updateItemAt makes it read the record again, and the same renderer then shows
    // the new state.
    user->farmingDouble(true);
    shop->farmingList()->updateItemAt(1);
    EXPECT_EQ(pack->priceLabel()->text(), "UNLOCKED!");
    EXPECT_FALSE(pack->lock()->visible());
    EXPECT_FLOAT_EQ(pack->icon()->alpha(), 1);
}

// Passing means not crashing. The shop is destroyed with its load still running, and the 200
// frames after that give late results the time to arrive and reach for a screen that no longer
// exists.
TEST_F(ShopScreen, LeavingWhileThePicturesLoadBuildsNothing) {
    auto made = std::make_shared<ShopScr>(false);
    made->context = &AppContext::singleton();
    made->playMenuMusic = false;
    ShopScr* raw = ui->stage().addChild(made);
    raw->removeFromParent(true);
    // Drops the last pointer this test holds; until here the shop outlived its removal from the
    // stage.
    made.reset();
    for (int i = 0; i < 200; ++i) {
        FrameTasks::run();
        ui->wait(UiStage::FRAME);
    }
    SUCCEED() << "no tab, list or card is built for a shop that has gone";
}
