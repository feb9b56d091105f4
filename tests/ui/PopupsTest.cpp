/*
 * Opens alert and confirmation popups on a test stage, moves time on with ui->wait, taps at
 * coordinates and checks layout, callbacks and what stays on the stage. A popup comes with a Quad
 * that dims its parent; the dimmer is a sibling of the popup, so cases find it by counting Quads
 * or by child index. Closing takes time: the popup goes first, its callbacks run after that, and
 * the dimmer fades later still. The waits between taps are therefore part of what is checked, and
 * changing one can change which object a tap hits.
 */
#include "platform/display/Quad.h"
#include "ui/UiStage.h"
#include "ui/component/UIButtons.h"
#include "ui/popups/Alerto.h"
#include "ui/popups/Confirmo.h"

namespace {

using PopupsTest = UiTest;

// typeid on the reference gives the dynamic type, and the exact comparison leaves out classes
// derived from Quad, which a dynamic_cast would let in. Grandchildren are not searched.
int countQuadsOf(DisplayObjectContainer& parent) {
    int n = 0;
    for (const auto& c : parent.children()) {
        const DisplayObject& child = *c;
        if (typeid(child) == typeid(Quad)) ++n;
    }
    return n;
}

}  // namespace

TEST_F(PopupsTest, AlertShowsTheWholeTextAndATapAnywhereClosesIt) {
    const std::string longText(300, 'w');
    std::string spaced;
    // Puts a space at index 9, 19 and so on up to 299: thirty words of nine letters, with places
    // where the text can wrap and a trailing space that must survive in text().
    for (std::size_t i = 0; i < longText.size(); ++i) spaced += (i % 10 == 9) ? ' ' : 'w';
    Alerto* alert = Alerto::addTo(&ui->stage(), spaced);
    ASSERT_TRUE(alert);
    int deaths = 0;
    alert->addDeathListener([&] { ++deaths; });
    ui->wait(0.5);
    EXPECT_EQ(alert->message()->text(), spaced);
    EXPECT_GT(alert->message()->textRenderer()->numLines(), 1);
    // The text lies inside the panel.
    const Rect panel = alert->panel()->getBounds(nullptr);
    const Rect text = alert->message()->textRenderer()->getBounds(nullptr);
    EXPECT_GE(text.y, panel.y);
    // One pixel of tolerance at the lower edge; the upper edge gets none.
    EXPECT_LE(text.y + text.height, panel.y + panel.height + 1);
    EXPECT_TRUE(ui->shows("(tap to continue)"));

    ui->tap(5, 5);
    EXPECT_EQ(deaths, 0);  // still popping out
    ui->wait(0.3);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(countQuadsOf(ui->stage()), 1);  // the dimmer fades out after the popup
    // Adds up to 0.75 s since the tap, enough for the dimmer to go as well.
    ui->wait(0.45);
    EXPECT_EQ(countQuadsOf(ui->stage()), 0);
    EXPECT_EQ(ui->stage().numChildren(), 0);
}

TEST_F(PopupsTest, OnlyTheTopmostPopupOfAParentHearsTheTap) {
    Alerto* lower = Alerto::addTo(&ui->stage(), "lower");
    ui->wait(0.5);
    Alerto* upper = Alerto::addTo(&ui->stage(), "upper");
    ui->wait(0.5);
    int lowerDeaths = 0, upperDeaths = 0;
    lower->addDeathListener([&] { ++lowerDeaths; });
    upper->addDeathListener([&] { ++upperDeaths; });
    ui->tap(5, 5);
    ui->wait(0.3);
    EXPECT_EQ(upperDeaths, 1);
    EXPECT_EQ(lowerDeaths, 0);
    // The upper dimmer still lies over the lower popup while it fades.
    ui->tap(5, 5);
    ui->wait(0.3);
    EXPECT_EQ(lowerDeaths, 0);
    // The third tap comes 0.3 + 0.3 + 0.2 = 0.8 s after the first, when the upper dimmer has gone.
    // With a shorter wait it could hit the dimmer again and leave the lower popup open.
    ui->wait(0.2);
    ui->tap(5, 5);
    ui->wait(0.3);
    EXPECT_EQ(lowerDeaths, 1);
}

TEST_F(PopupsTest, AnimatedPopupsOpenedWithAddToRestAtMinusTheTilt) {
    // Read before a popup is opened, so the last check can show that opening them left the shared
    // value as it was. If each opening flipped its sign, "one" and "two" would rest at opposite
    // angles.
    const float before = PopupBase::tilt();
    Alerto* a = Alerto::addTo(&ui->stage(), "one");
    Alerto* b = Alerto::addTo(&ui->stage(), "two");
    // The final false turns the animation off, and this popup stays at plus the tilt.
    Alerto* still = Alerto::addTo(&ui->stage(), "three", 60, true, false);
    ui->wait(0.5);
    EXPECT_FLOAT_EQ(a->rotation(), -before);
    EXPECT_FLOAT_EQ(b->rotation(), -before);
    EXPECT_FLOAT_EQ(still->rotation(), before);
    EXPECT_FLOAT_EQ(PopupBase::tilt(), before);
}

TEST_F(PopupsTest, ConfirmationLaysOutItsButtonsAndAnswersOnce) {
    int ok = 0, cancel = 0;
    bool okAfterPopOut = false;
    // Declared ahead of the call because the OK callback captures c by reference. It reads the
    // pointer when it runs, long after addTo has returned and c has been set.
    Confirmo* c = nullptr;
    c = Confirmo::addTo(
        &ui->stage(), "Buy it?", [&] { ++ok, okAfterPopOut = c->disposed(); }, [&] { ++cancel; }, 60, true);
    ASSERT_TRUE(c);
    ui->wait(0.5);
    EXPECT_FLOAT_EQ(c->panel()->width(), 768);
    EXPECT_EQ(c->okButton()->label(), "Yes");
    EXPECT_EQ(c->cancelButton()->label(), "No");
    EXPECT_FLOAT_EQ(c->okButton()->x(), 0);
    // The buttons span the panel without its padding: 768 - 2 * 25 = 718, with OK at the left end
    // and the cancel button flush with the right.
    EXPECT_FLOAT_EQ(c->cancelButton()->x() + c->cancelButton()->width(), 718);

    ui->tap(5, 5);  // beside the buttons
    ui->wait(0.5);
    // Unlike an alert, a confirmation stays open when the tap misses its buttons.
    EXPECT_FALSE(c->disposed());
    ui->tap(*c->okButton());
    ui->tap(*c->okButton());
    ui->tap(*c->cancelButton());
    // The first tap has settled the answer, but the callback waits for the pop-out. The second OK
    // tap and the cancel tap fall into that gap and must count for nothing.
    EXPECT_EQ(ok, 0);
    ui->wait(0.3);
    EXPECT_EQ(ok, 1);
    EXPECT_TRUE(okAfterPopOut);
    EXPECT_EQ(cancel, 0);

    Confirmo* plain = Confirmo::addTo(&ui->stage(), "Sure?");
    ui->wait(0.5);
    EXPECT_EQ(plain->okButton()->label(), "OK");
    EXPECT_EQ(plain->cancelButton()->label(), "CANCEL");
}

// On a stage of 1000 the padding of 25 is 19.53 pixels; it is cut to 19 before it is doubled.
TEST_F(PopupsTest, PaddingIsCutToWholePixelsBeforeItIsDoubled) {
    // The old stage has to go first: in a plain assignment make_unique would build the new one
    // while the old still existed.
    ui.reset();
    ui = std::make_unique<UiStage>(1000, 750);
    Confirmo* c = Confirmo::addTo(&ui->stage(), "Buy it?");
    ASSERT_TRUE(c);
    ui->wait(0.5);
    EXPECT_FLOAT_EQ(c->panel()->width(), 600);
    // 600 - 2 * 19 = 562. Doubling first would give 39.06, cut to 39, and a width of 561.
    EXPECT_FLOAT_EQ(c->message()->width(), 562);
    EXPECT_FLOAT_EQ(c->cancelButton()->x() + c->cancelButton()->width(), 562);
}

TEST_F(PopupsTest, DimmerCoversTheParentOnlyWhenTheParentIsNotTheStage) {
    auto* panel = ui->stage().add<Sprite>();
    panel->add<Quad>(400, 300, 0x335577);
    panel->setPosition(100, 100);
    Alerto::addTo(panel, "inside");
    // Child 0 is the Quad added above, so the dimmer sits at index 1, over the parent's content.
    const auto* dimmer = dynamic_cast<Quad*>(panel->getChildAt(1));
    ASSERT_TRUE(dimmer);
    EXPECT_FLOAT_EQ(dimmer->width(), 400);
    EXPECT_FLOAT_EQ(dimmer->height(), 300);
    Alerto::addTo(&ui->stage(), "over all");
    const auto* stageDimmer = dynamic_cast<Quad*>(ui->stage().getChildAt(1));
    ASSERT_TRUE(stageDimmer);
    // The parent's content reaches only from x 100 to 500; on the stage the dimmer takes the
    // stage's width instead.
    EXPECT_FLOAT_EQ(stageDimmer->width(), 1280);
    ui->wait(0.3);
    EXPECT_NEAR(stageDimmer->alpha(), 0.333, 0.001);
}

TEST_F(PopupsTest, NoPopupWithoutAParentOnTheStage) {
    // Two entries, one for each of the two refused calls below.
    ui->expectError("No parent passed or parent has no stage");
    ui->expectError("No parent passed or parent has no stage");
    Sprite offStage;
    EXPECT_FALSE(Alerto::addTo(nullptr, "x"));
    EXPECT_FALSE(Alerto::addTo(&offStage, "x"));

    // Taken off the stage before its pop-in ends: it dies and says so.
    ui->expectError("NO STAGE");
    auto* holder = ui->stage().add<Sprite>();
    Alerto* a = Alerto::addTo(holder, "short-lived", 60, false);
    int deaths = 0;
    a->addDeathListener([&] { ++deaths; });
    holder->removeFromParent();
    // The death listener runs inside removeFromParent, before time moves on; the wait after it
    // shows that it is not called a second time.
    EXPECT_EQ(deaths, 1);
    ui->wait(0.5);
    EXPECT_EQ(deaths, 1);
}
