/*
 * Shows help tips in popups on a test stage and taps through them. SetUp connects the popup, the
 * stage and a callback that copies the manager's list of shown tips into stored, so tests can
 * compare what was recorded with what appeared. A completion callback runs when the popup closes,
 * or at once if no popup opens.
 */
#include "engine/help/Help.h"
#include "ui/UiStage.h"
#include "ui/help/HelpPopup.h"

namespace {

class HelpTest : public UiTest {
protected:
    void SetUp() override {
        HelpPopup::installInto(help);
        help.stage = &ui->stage();
        help.manager.onUpdatedCallback = [this](const std::vector<int>& list) { stored = list; };
    }
    void closeAll() {
        // Ten taps at most, so that a popup that stays open cannot hang the test.
        for (int i = 0; i < 10 && ui->stage().numChildren() > 0; ++i) {
            ui->wait(0.5);
            ui->tap(5, 5);
        }
        ui->wait(1);
    }
    Help help;
    std::vector<int> stored;
};

}  // namespace

TEST_F(HelpTest, ATipShowsOnceAndASecondTipJoinsTheOpenPopup) {
    int firstOver = 0, secondOver = 0, again = 0;
    HelpTipsPopup* popup = help.show(Help::MULTIPLAYER, [&] { ++firstOver; });
    ASSERT_TRUE(popup);
    EXPECT_FALSE(help.show(Help::MULTIPLAYER, [&] { ++again; }));
    EXPECT_EQ(again, 1);  // at once
    EXPECT_EQ(help.show(Help::CHALLENGE_LOG, [&] { ++secondOver; }), popup);
    EXPECT_EQ(stored, (std::vector<int>{1, 6}));

    // One page, then the two of the second tip: three taps.
    for (int tap = 0; tap < 2; ++tap) {
        ui->wait(0.5);
        ui->tap(5, 5);
        ui->wait(0.4);
        // The first tip's only page is gone after one tap, yet its callback waits until the shared
        // popup closes.
        EXPECT_EQ(firstOver + secondOver, 0) << tap;
    }
    EXPECT_TRUE(ui->shows("Here you will find your\npublic games and challenges."));
    ui->wait(0.5);
    ui->tap(5, 5);
    ui->wait(0.4);
    EXPECT_EQ(firstOver, 1);
    EXPECT_EQ(secondOver, 1);
    // Closed: the next tip opens a popup of its own.
    EXPECT_TRUE(help.show(Help::GIFTS));
    closeAll();
}

TEST_F(HelpTest, SwitchedOffNothingShowsUnlessAskedAndResetShowsEveryTipAgain) {
    help.manager.enabled = false;
    int over = 0;
    EXPECT_FALSE(help.show(Help::SHOP, [&] { ++over; }));
    EXPECT_EQ(over, 1);
    EXPECT_TRUE(stored.empty());
    // The third argument forces the popup open, and a forced tip is not recorded while the manager
    // is off.
    EXPECT_TRUE(help.show(Help::SHOP, {}, true));
    EXPECT_TRUE(stored.empty());
    closeAll();

    help.manager.enabled = true;
    help.manager.init({7, 8});
    EXPECT_FALSE(help.manager.mustShow(8));
    help.manager.reset();
    EXPECT_TRUE(stored.empty());
    // mustShow also records the tip when it answers true, so the empty list has to be checked
    // before this call.
    EXPECT_TRUE(help.manager.mustShow(8));
    EXPECT_EQ(stored, std::vector<int>{8});
}

TEST_F(HelpTest, ForbiddingATipTwiceOnlyWarns) {
    help.manager.forbid(9);
    stored.clear();
    help.manager.forbid(9);
    EXPECT_TRUE(stored.empty());
    EXPECT_EQ(help.manager.shown(), std::vector<int>{9});
}

TEST_F(HelpTest, WithoutAStageNothingOpensAndTheCallbackStillRuns) {
    help.stage = nullptr;
    ui->expectError("no stage defined");
    int over = 0;
    EXPECT_FALSE(help.show(Help::EDITING, [&] { ++over; }));
    EXPECT_EQ(over, 1);
}

TEST(HelpTable, IdsAreUniqueAndEveryTipHasAPage) {
    std::vector<int> ids;
    for (const HelpVO* tip : Help::all()) {
        EXPECT_FALSE(tip->pages.empty()) << tip->tipId;
        // Shown tips are stored by id alone, so two tips with one id would hide each other.
        EXPECT_EQ(std::ranges::count(ids, tip->tipId), 0) << tip->tipId;
        ids.push_back(tip->tipId);
    }
    EXPECT_EQ(ids.size(), 19u);
    EXPECT_EQ(Help::CHALLENGE_LOG.pages[1].text, "Here you will find your\npublic games and challenges.");
}
