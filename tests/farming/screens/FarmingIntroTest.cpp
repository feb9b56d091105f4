#include "farming/screens/FarmingIntro.h"

#include "data/Conf.h"
#include "data/user/UserDataController.h"
#include "platform/controls/Label.h"
#include "platform/display/Quad.h"
#include "platform/host/SecretStore.h"
#include "platform/host/TempDir.h"
#include "support/DrawnText.h"
#include "ui/UiStage.h"
#include "ui/component/UIButtons.h"
#include "ui/screen/ShopOpener.h"

namespace {

// The shop's farming-pack dialog, as a plain overlay that hands back its close callback.
class PackOpener : public ShopOpener {
public:
    // Filled by farmingPack() and called by the test in place of a player closing the dialog. It
    // is empty until a pack has been asked for.
    std::function<void()> closeDialog;
    int packAsked = 0;
    std::shared_ptr<DisplayObject> farmingIntro(AppContext&, std::function<void()>,
                                                std::function<void()>) override {
        return nullptr;
    }
    std::shared_ptr<DisplayObject> bananaPacks(AppContext&, std::function<void()>) override {
        return nullptr;
    }
    std::shared_ptr<BaseScr> shop(AppContext&) override { return nullptr; }
    std::shared_ptr<DisplayObject> farmingPack(AppContext&, int packId,
                                               std::function<void()> onClose) override {
        packAsked = packId;
        closeDialog = std::move(onClose);
        // A bare shape is enough, since the tests look at the request and the callback and not at
        // the dialog.
        return std::make_shared<Quad>(100, 100);
    }
};

class FarmingIntroTest : public UiTest {
protected:
    void SetUp() override {
        SecretStore::useFileBackend();
        Conf::ig().resetToDefaults();
        auto prices = std::make_shared<PriceList>();
        ShopFarmingPackVO pack;
        pack.id = FarmingIntro::DOUBLE_FARMING_PACK;
        prices->farmingPacks.push_back(pack);
        // The price list has to hold the pack with the id the intro offers, and has to be in place
        // before the intro is opened.
        Conf::ig().prices = prices;
        user = std::make_unique<UserDataController>();
        // The context gets a plain pointer while the fixture keeps ownership, so the controller
        // must outlive whatever on the stage reads it.
        AppContext::singleton().userDataCtrl = user.get();
        ShopOpener::install(&opener);
    }
    void TearDown() override {
        // The opener is a member of the fixture, so the global pointer to it is cleared before the
        // fixture goes.
        ShopOpener::install(nullptr);
        Conf::ig().resetToDefaults();
        // Disposes what is on the stage while the user data still exists; the controller is
        // released just after.
        ui->stage().removeChildren(0, -1, true);
        user.reset();
        UiTest::TearDown();
    }
    FarmingIntro& open() {
        // The stage holds the intro and the member merely points at it. After
        // removeFromParent(true) call open() again before using the pointer. The wait lets the
        // intro finish arriving before it is tapped.
        intro = ui->stage().addChild(std::make_shared<FarmingIntro>(
            AppContext::singleton(), [this] { ++played; }, [this] { ++closed; }));
        ui->wait(0.5);
        return *intro;
    }

    TempDir dir;
    std::unique_ptr<UserDataController> user;
    PackOpener opener;
    FarmingIntro* intro = nullptr;
    int played = 0, closed = 0;
};

}  // namespace

TEST_F(FarmingIntroTest, PlayOnlyWhileFarmingGamesRemain) {
    // An offset of 1 minus the present count leaves exactly one game, whatever the user started
    // with.
    user->offsetFarmingGames(1 - user->userData().farmingGamesCount);
    open();
    EXPECT_EQ(intro->gamesLabel()->text(), "1");
    EXPECT_TRUE(ui->shows("  banana farming games"));
    user->offsetFarmingGames(5);
    ui->wait(0.1);
    EXPECT_EQ(intro->gamesLabel()->text(), "1") << "the count of the moment the intro opened";
    ui->tap(*intro->playButton());
    // The callback waits until the dialog has gone: nothing right after the tap, one call half a
    // second later.
    EXPECT_EQ(played, 0) << "the dialog leaves first";
    ui->wait(0.5);
    EXPECT_EQ(played, 1);

    user->offsetFarmingGames(-user->userData().farmingGamesCount);
    intro->removeFromParent(true);
    // The count is read when the intro is built, so the disabled button shows up in a newly opened
    // one.
    open();
    EXPECT_FALSE(intro->playButton()->isEnabled());
    // Played stays at 1, so the disabled button ignored this tap. Closed ends at 1, so the earlier
    // play did not run the close callback as well.
    ui->tap(*intro->playButton());
    ui->tap(*intro->closeButton());
    ui->wait(0.5);
    EXPECT_EQ(played, 1);
    EXPECT_EQ(closed, 1);
}

// "5  banana farming games": the words stand two blanks after the count; the tip's second line is
// indented under the first.
TEST_F(FarmingIntroTest, TheGamesCountKeepsItsBlanksBeforeItsWordsAndTheTipItsIndent) {
    open();
    Label* words = DrawnText::find(intro, "  banana farming games");
    ASSERT_NE(words, nullptr);
    const DisplayObject& line = *words->parent();
    const float count = intro->gamesLabel()->x() + intro->gamesLabel()->width();
    // Blanks draw nothing, so the position of the first visible glyph, measured in the line's own
    // coordinates, shows how much room the leading blanks really take.
    const float gap = DrawnText::firstGlyphX(*words, 0, line) - count;
    // Half a blank of tolerance accepts 1.5 to 2.5 blanks, so a lost or an added blank fails.
    EXPECT_NEAR(gap, 2 * DrawnText::blank(*words), DrawnText::blank(*words) / 2);

    Label* tip = DrawnText::find(intro, "TIP: Come back every day to get 2 free\n       farming games!");
    ASSERT_NE(tip, nullptr);
    // Measures the second line's first glyph against the first line's, which leaves the label's
    // own position out of the result.
    const float indent = DrawnText::firstGlyphX(*tip, 1, *tip) - DrawnText::firstGlyphX(*tip, 0, *tip);
    EXPECT_NEAR(indent, 7 * DrawnText::blank(*tip), DrawnText::blank(*tip) / 2);
}

TEST_F(FarmingIntroTest, DoubleFarmingIsOfferedUntilBoughtAndTheOfferTurnsWhenTheDialogCloses) {
    open();
    ASSERT_NE(intro->priceButton(), nullptr);
    ui->tap(*intro->priceButton());
    EXPECT_EQ(opener.packAsked, FarmingIntro::DOUBLE_FARMING_PACK);
    ASSERT_TRUE(opener.closeDialog);
    // The user owns nothing new at this point, so the offer has to stay as it was.
    opener.closeDialog();  // closed without buying
    EXPECT_NE(intro->priceButton(), nullptr);
    EXPECT_EQ(intro->doubleFarmingText()->text(), "Get twice as many\nbananas while farming.\nForever!");

    ui->tap(*intro->priceButton());
    // Ownership is set before the callback runs, because the intro looks at it again when the
    // dialog closes.
    user->farmingDouble(true);
    opener.closeDialog();
    EXPECT_EQ(intro->priceButton(), nullptr);
    EXPECT_EQ(intro->doubleFarmingText()->text(),
              "Now you get twice as many\nbananas while farming.\nForever!");

    // A new intro takes the other path: it finds the offer already bought while it is built, with
    // no dialog closing to tell it.
    intro->removeFromParent(true);
    open();
    EXPECT_EQ(intro->priceButton(), nullptr) << "an owner is offered nothing";
}
