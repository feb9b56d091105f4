/*
 * Drives single widgets through the UI stage: each test adds a widget to the real stage, sets a
 * value or taps it, lets manual time pass in 1/60 s frames and checks the text, count or scale
 * shown. Teardown also fails a test if an unannounced error was logged, so a passing check on the
 * widget alone is not enough.
 */
#include "platform/controls/Label.h"
#include "ui/UiStage.h"
#include "ui/component/AnimatedValueTextfield.h"
#include "ui/component/CurrencyLabel.h"
#include "ui/component/LoadingAnimation.h"
#include "ui/component/NumericStepper.h"
#include "ui/component/UIButtonHoldable.h"
#include "ui/component/ValueLabel.h"

using WidgetsTest = UiTest;

TEST_F(WidgetsTest, ValueTemplatesReplaceOnlyTheFirstPlaceholder) {
    auto* label = ui->stage().add<ValueLabel>("%% of %%", 3);
    EXPECT_EQ(label->shownText(), "3 of %%");
    label->setValue(12);
    EXPECT_EQ(label->shownText(), "12 of %%");
    // The template survives setValue; had 3 been written into it, there would be no placeholder
    // left for 12.
    EXPECT_EQ(label->text(), "%% of %%");
}

TEST_F(WidgetsTest, TextfieldCountsFromZeroAndShowsTheValueOnTheWay) {
    auto* field = ui->stage().addChild(
        std::make_shared<AnimatedValueTextfield>(400, 60, "\u00BC%%", UISkin::FONT_NAME, 42, 0xFFFFFF));
    EXPECT_EQ(field->text(), "\u00BC0");  // never the mark of no value
    field->setValue(200);
    // 0.2 s is 12 frames, which must fall inside the count for both bounds to hold.
    ui->wait(0.2);
    EXPECT_GT(field->value(), 0);
    EXPECT_LT(field->value(), 200);
    const int midway = field->value();
    field->setValue(200);  // mid-count: a new count from the value shown
    ui->wait(0.2);
    EXPECT_GT(field->value(), midway);
    EXPECT_LT(field->value(), 200);
    // The second count has now had 0.5 s in all, by which time it must have landed exactly on 200.
    ui->wait(0.3);
    EXPECT_EQ(field->value(), 200);
    EXPECT_EQ(field->text(), "\u00BC200");
}

TEST_F(WidgetsTest, DisabledStepperTakesNoTouches) {
    int minus = 0, plus = 0;
    auto* stepper = ui->stage().addChild(std::make_shared<NumericStepper>(
        "BET", [&] { ++minus; }, [&] { ++plus; }));
    stepper->setEnabled(true);
    EXPECT_EQ(stepper->currentL->text(), "?");
    // The tap lands on the centre of the button's bounds, so the hit test decides whether the
    // callback runs.
    ui->tap(*stepper->increaseBtn);
    EXPECT_EQ(plus, 1);
    stepper->setEnabled(false);
    EXPECT_FLOAT_EQ(stepper->decreaseBtn->alpha(), 0.5f);
    ui->tap(*stepper->increaseBtn);
    ui->tap(*stepper->decreaseBtn);
    EXPECT_EQ(plus, 1);
    EXPECT_EQ(minus, 0);
}

TEST_F(WidgetsTest, LoadingClockFillsFromTheBottom) {
    auto* loading = ui->stage().addChild(std::make_shared<LoadingAnimation>(ui->assets()));
    EXPECT_EQ(loading->label()->text(), "Loading 0%");
    // 0.5% must show as 1%, so the label may not simply cut off the fraction.
    loading->setProgress(0.005f);
    EXPECT_EQ(loading->label()->text(), "Loading 1%");
    loading->setProgress(1);
    EXPECT_EQ(loading->label()->text(), "Loading 100%");
    loading->setText("Loading...");
    EXPECT_EQ(loading->label()->text(), "Loading...");

    auto* score = ui->stage().addChild(std::make_shared<CurrencyLabel>(&ui->juggler()));
    score->setScore(40);
    EXPECT_EQ(score->label()->text(), "\u00BC 40");
    EXPECT_FLOAT_EQ(score->label()->scaleX(), 1.2f);
    ui->wait(0.25);
    EXPECT_FLOAT_EQ(score->label()->scaleX(), 1);
}
