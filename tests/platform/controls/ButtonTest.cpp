/*
 * Drives buttons, a check box and a label through synthetic touches on a stage, then checks what
 * was hit, triggered, selected or measured. ButtonFixture puts a button over a full-stage
 * backdrop, so a touch the button does not take shows up as a hit on the backdrop. Its tap helper
 * sends a whole began, moved and ended sequence, and a TRIGGERED listener counts the results.
 * ButtonText needs a GPU context, because it builds a font texture and installs a text renderer
 * factory that its TearDown must take out again. Skins and icons are plain quads, so the expected
 * sizes and colours can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "platform/controls/Button.h"
#include "platform/controls/Check.h"
#include "platform/controls/Label.h"
#include "platform/controls/SimpleButton.h"
#include "platform/controls/Theme.h"
#include "platform/core/Graveyard.h"
#include "platform/display/Stage.h"
#include "support/Gpu.h"
#include "support/TestFont.h"

namespace {

// A stage with a 100 x 40 button at (50, 50) over a backdrop that counts what reaches it.
class ButtonFixture : public ::testing::Test {
protected:
    void SetUp() override {
        backdrop = stage->add<Quad>(400, 300);
        button = stage->add<Button>();
        button->setDefaultSkin(std::make_shared<Quad>(100, 40));
        button->setPosition(50, 50);
        // The listener captures the fixture itself. TearDown disposes the stage while the fixture
        // still exists, so the counter outlives the button's use of it.
        button->on(EventType::TRIGGERED, [this] { ++triggered; });
    }
    void TearDown() override {
        stage->dispose();
        Graveyard::empty();
    }
    // The move to the end point comes before the lift, so the button sees the finger arrive there
    // first. Each call advances the clock before it is read: the first tap of a test sends 0.1,
    // 0.2 and 0.3.
    void tap(float x, float y, float endX, float endY) {
        stage->touch(1, TouchPhase::began, x, y, time += 0.1);
        stage->touch(1, TouchPhase::moved, endX, endY, time += 0.1);
        stage->touch(1, TouchPhase::ended, endX, endY, time += 0.1);
    }

    std::shared_ptr<Stage> stage = std::make_shared<Stage>(400, 300);
    Quad* backdrop = nullptr;
    Button* button = nullptr;
    // GoogleTest builds a new fixture for each test, so this count starts at zero every time.
    // Within one test it keeps adding up, which is why later expectations include earlier taps.
    int triggered = 0;
    double time = 0;
};

}  // namespace

TEST_F(ButtonFixture, TriggersOnlyWhenTheTouchEndsOverItAndNotWhenDisabled) {
    EXPECT_FLOAT_EQ(button->width(), 100);  // measured from its skin
    stage->touch(1, TouchPhase::began, 60, 60, 0);
    EXPECT_EQ(button->currentState(), ButtonState::DOWN);
    stage->touch(1, TouchPhase::moved, 300, 60, 0.1);
    EXPECT_EQ(button->currentState(), ButtonState::UP);  // slid off
    // Back inside the button, which spans 50 to 150 across and 50 to 90 down. Sliding off does not
    // cancel the touch for good; the position at the end decides.
    stage->touch(1, TouchPhase::moved, 140, 80, 0.2);
    stage->touch(1, TouchPhase::ended, 140, 80, 0.3);
    EXPECT_EQ(triggered, 1);

    tap(60, 60, 300, 200);  // began on it, ended outside
    tap(300, 200, 60, 60);  // began outside, ended on it
    EXPECT_EQ(triggered, 1);

    // Covered: the end lands on what covers it.
    auto* cover = stage->add<Quad>(400, 300);
    tap(60, 60, 61, 61);
    EXPECT_EQ(triggered, 1);
    // The cover has to go before the next checks, or it would take their touches instead of the
    // button or the backdrop.
    cover->removeFromParent(true);

    button->setEnabled(false);
    // A disabled button is passed over by the hit test, so the point falls through to what lies
    // behind it.
    EXPECT_EQ(stage->hitTest({60, 60}), backdrop);
    tap(60, 60, 61, 61);
    EXPECT_EQ(triggered, 1);
    button->setEnabled(true);
    tap(60, 60, 61, 61);
    EXPECT_EQ(triggered, 2);
}

TEST_F(ButtonFixture, WithoutTheQuickHitTestItsChildrenTakeTheTouches) {
    // An invisible hit area that reaches past the skin, as a pressed button keeps its rest size.
    auto* hitArea = button->add<Quad>(160, 40);
    hitArea->setAlpha(0);
    // The hit area reaches from 50 to 210 on the stage, but the button's rectangle ends at 150, so
    // 180 is on the child only.
    EXPECT_EQ(stage->hitTest({180, 60}), backdrop);  // outside the button's own rectangle
    button->setQuickHitAreaEnabled(false);
    EXPECT_EQ(stage->hitTest({180, 60}), hitArea);
    // Both points are past the skin's right edge at 150 and inside the hit area, so the child's
    // touches count as the button's.
    tap(200, 60, 190, 70);
    EXPECT_EQ(triggered, 1);
    // Inside the rectangle, but on no child.
    button->setDefaultSkin(nullptr);
    // The hit area now covers 70 to 90 down, and the skin is gone. A point at 55 is therefore
    // above the only child left.
    hitArea->setY(20);
    EXPECT_EQ(stage->hitTest({60, 55}), backdrop);
}

TEST_F(ButtonFixture, ToggleSelectsAndOneSkinServesEveryState) {
    button->setIsToggle(true);
    int changes = 0;
    button->on(EventType::CHANGE, [&] { ++changes; });
    auto shared = std::make_shared<Quad>(100, 40);
    // The state arrives as a string_view, so it is copied into a string that can be read after the
    // call.
    std::vector<std::string> asked;
    button->setStateToSkinFunction([&](Button& b, std::string_view state, const Button::Skin& old) {
        asked.emplace_back(state);
        // Disabled is tested first and wins over selected: the button below ends up both, and its
        // skin is then grey, not green.
        shared->setColor(state == ButtonState::DISABLED ? 0x808080 : b.isSelected() ? 0x00FF00 : 0xFFFFFF);
        // Returning the old skin keeps the same object on display while its colour changes. Only a
        // call without an old skin hands out the shared quad.
        return old ? old : shared;
    });
    button->validate();
    tap(60, 60, 61, 61);
    // The colour is set inside the skin function, so the button is validated before the colour is
    // read.
    button->validate();
    EXPECT_TRUE(button->isSelected());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(shared->color(), 0x00FF00u);
    button->setEnabled(false);
    button->validate();
    EXPECT_EQ(asked.back(), ButtonState::DISABLED);
    EXPECT_EQ(button->currentSkin(), shared.get());
    EXPECT_EQ(button->numChildren(), 1);  // the same image, never a second one
}

TEST_F(ButtonFixture, CheckBoxTogglesWithinItsMinimumTouchArea) {
    auto* check = stage->add<Check>();
    check->setDefaultIcon(std::make_shared<Quad>(20, 20, 0x333333));
    check->setDefaultSelectedIcon(std::make_shared<Quad>(20, 20, 0x00FF00));
    check->setMinTouchSize(50, 50);
    check->setPosition(300, 200);
    // The point is 5 points left of and above the icon's corner at (300, 200), so the touch area
    // must grow to the left and upwards too, not just to the right and down.
    tap(295, 195, 295, 195);  // outside the 20 x 20 icon, inside the 50 x 50 area around it
    EXPECT_TRUE(check->isSelected());
    check->validate();
    // The unchecked cast holds because both icons set above are quads.
    EXPECT_EQ(static_cast<Quad*>(check->currentIcon())->color(), 0x00FF00u);
}

class ButtonText : public GpuTest {
protected:
    void SetUp() override {
        Bitmap white(16, 16);
        std::fill(white.pixels.begin(), white.pixels.end(), 255);
        font = makeTestFont(Texture::fromBitmap(white));
        BitmapFont::registerFont("Test", font);
        // The lambda holds its own reference to the font, so the font lives as long as the factory
        // does. Word wrap is switched on here because the label test depends on it.
        Theme::setDefaultTextRendererFactory([f = font] {
            auto field = std::make_shared<TextField>(0, 0, "", TextFormat{f, 20});
            field->setWordWrap(true);
            return field;
        });
    }
    // The factory is global to the theme; left in place, it would go on serving tests that run
    // after this one.
    void TearDown() override { Theme::setDefaultTextRendererFactory({}); }
    std::shared_ptr<BitmapFont> font;
};

TEST_F(ButtonText, LabelsMeasureTheirTextAndButtonsTheirPaddedContent) {
    Sprite root;
    auto* label = root.add<Label>("abc");
    EXPECT_FLOAT_EQ(label->width(), 12 * 2 + 1 + 10);  // two advances, then the last glyph's box
    EXPECT_FLOAT_EQ(label->height(), 24);
    // One line of "abc" takes 35 points and "ab" takes 12 + 1 + 10 = 23. At 30 the third letter
    // moves to a second line, and two lines of 24 make 48.
    label->setWidth(30);  // narrower than a word: it wraps
    EXPECT_FLOAT_EQ(label->height(), 48);

    auto* button = root.add<Button>();
    button->setLabel("ab");
    button->setDefaultIcon(std::make_shared<Quad>(10, 30));
    button->setPadding(5, 8, 5, 8);
    button->setGap(4);
    // Left padding, icon, gap, the 23 points of "ab", right padding: 53 in all. The height takes
    // the taller of icon (30) and text (24), plus 5 above and below.
    EXPECT_FLOAT_EQ(button->width(), 8 + 10 + 4 + 23 + 8);
    EXPECT_FLOAT_EQ(button->height(), 5 + 30 + 5);
    // The explicit width leaves room to spare, so the alignment now decides where the content
    // begins: the label sits at 22, right after padding, icon and gap.
    button->setWidth(200);
    button->setHorizontalAlign(HAlign::left);
    button->validate();
    EXPECT_FLOAT_EQ(button->labelField()->x(), 8 + 10 + 4);
}

TEST_F(ButtonText, SimpleButtonShrinksAboutItsCentreWhilePressed) {
    auto stage = std::make_shared<Stage>(400, 300);
    Bitmap picture(100, 50);
    auto* button = stage->add<SimpleButton>(Texture::fromBitmap(picture), "Go", SimpleButtonText{"Test", 20});
    button->setPosition(100, 100);
    int triggered = 0;
    button->on(EventType::TRIGGERED, [&] { ++triggered; });
    stage->touch(1, TouchPhase::began, 101, 101, 0);
    ASSERT_TRUE(button->isDown());
    // Measured in stage coordinates while the finger is down. The 100 x 50 picture at (100, 100)
    // has its centre at (150, 125); at 90 wide it runs from 105 to 195, so the touched point at
    // 101 is outside the drawn image.
    const Rect pressed = button->image()->getBounds(stage.get());
    EXPECT_FLOAT_EQ(pressed.width, 90);
    EXPECT_FLOAT_EQ(pressed.center().x, 150);
    EXPECT_FLOAT_EQ(pressed.center().y, 125);
    // Its corner is no longer drawn there, but the touch area keeps the rest size.
    EXPECT_EQ(stage->hitTest({101, 101}), button);
    stage->touch(1, TouchPhase::ended, 101, 101, 0.1);
    EXPECT_EQ(triggered, 1);
    EXPECT_FLOAT_EQ(button->image()->getBounds(stage.get()).width, 100);
    stage->dispose();
    Graveyard::empty();
}
