/*
 * Runs the animation presets on a juggler advanced by hand and checks the values of their targets
 * at chosen times. A preset works on the juggler it is given, or on the one registered in
 * AppContext when it gets none. Start values are applied at once, before time moves, and
 * completions counts the callbacks over a whole test.
 */
#include "engine/display/Animations.h"

#include <gtest/gtest.h>

#include "global/AppContext.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

namespace {

class Presets : public ::testing::Test {
protected:
    // Registered for the calls that name no juggler, and cleared again in the destructor because
    // ui dies with the fixture.
    Presets() { AppContext::singleton().uiJuggler = &ui; }
    ~Presets() override { AppContext::singleton().uiJuggler = nullptr; }
    Quad* item() { return row.add<Quad>(10, 10); }
    Juggler ui;
    Sprite row;
    int completions = 0;
    Animations::Callback count = [this] { ++completions; };
};

}  // namespace

TEST_F(Presets, AnimateInPopsFromItsStartOnTheUiSchedulerAndLeavesATweeningTargetAlone) {
    Quad* panel = item();
    Animations::animateIn(*panel, 0.25, 0.8f, nullptr, count, 0.1);
    EXPECT_FLOAT_EQ(panel->scaleX(), 0.8f);  // set at once, even before the delay ends
    EXPECT_EQ(panel->alpha(), 0);
    // The delay of 0.1 s and the 0.25 s of animation end at 0.35, just before this time.
    ui.advanceTime(0.36);
    EXPECT_FLOAT_EQ(panel->scaleX(), 1);
    EXPECT_EQ(panel->alpha(), 1);
    EXPECT_EQ(completions, 1);

    Quad* button = item();
    Animations::pulsate(*button, 0.35, 1.2f, Ease::in, &ui);
    ui.advanceTime(0.1);
    const float scale = button->scaleX();
    // The button is already pulsating, so this call changes nothing and its callback is dropped.
    Animations::animateIn(*button, 0.25, 0.8f, &ui, count);
    EXPECT_EQ(button->scaleX(), scale);
    EXPECT_EQ(button->alpha(), 1);
    ui.advanceTime(2);
    EXPECT_EQ(completions, 1);  // never comes
    EXPECT_TRUE(ui.containsTweens(button));
}

TEST_F(Presets, StaggeredItemsStartOnePeriodApartAndCompleteOnceAfterTheLast) {
    std::vector<DisplayObject*> items{item(), item(), item()};
    // The items start at 0.1, 0.2 and 0.3 s, and the last one ends at 0.55. The steps below stop
    // at 0.54, with no completion yet, and then at 0.57.
    Animations::animateInProcedurally(items, 0.1, 0.25, &ui, count, 0.1);
    for (auto* i : items) {
        EXPECT_FLOAT_EQ(i->scaleX(), 0.75f);
        EXPECT_EQ(i->alpha(), 0);
    }
    // Just after 0.1, 0.2 and 0.3 s one more item has started.
    for (int started = 1; started <= 3; ++started) {
        ui.advanceTime(started == 1 ? 0.11 : 0.1);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(items[i]->alpha() > 0, i < started) << started << " " << i;
    }
    ui.advanceTime(0.23);
    EXPECT_EQ(completions, 0);
    ui.advanceTime(0.03);
    EXPECT_EQ(completions, 1);

    // An empty list has no last item, so the callback is not called.
    Animations::animateInProcedurally({}, 0.1, 0.25, &ui, count);
    ui.advanceTime(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(Presets, LeavingEndsAtAShareOfTheCurrentScale) {
    struct Case {
        bool staggered;
        float endScale;
    };
    for (const Case c : {Case{false, 0.5f}, Case{true, 0.75f}}) {
        Quad* a = item();
        Quad* b = item();
        a->setScale(2);
        b->setScale(2);
        // The pulse must be removed by the leaving animation, or it would go on changing the scale
        // of a.
        Animations::pulsate(*a, 0.35, 1.2f, Ease::in, &ui);  // replaced
        if (c.staggered) {
            Animations::animateOutProcedurally({a, b}, 0.1, 0.25, &ui, count);
        } else {
            Animations::animateOut(*a, 0.25, 0.5f, &ui, count);
            Animations::animateOut(*b, 0.25, 0.5f, &ui);
        }
        ui.advanceTime(1);
        // The end scale multiplies the current one: 2 becomes 1 with a share of 0.5, and 1.5 with
        // the staggered 0.75.
        EXPECT_FLOAT_EQ(a->scaleX(), 2 * c.endScale);
        EXPECT_FLOAT_EQ(b->scaleY(), 2 * c.endScale);
        EXPECT_EQ(a->alpha(), 0);
        EXPECT_FALSE(ui.containsTweens(a));
    }
    // One completion per case: the single calls pass count for a alone, and the staggered call
    // reports once for both items.
    EXPECT_EQ(completions, 2);
}

TEST_F(Presets, LevitationTurnsBetweenItsStartAndATruncatedTop) {
    Quad* coin = item();
    coin->setY(100.7f);
    Animations::levitate(*coin, 0.5, 10, Ease::out, &ui);
    // The top is 100.7 - 10 = 90.7, cut to 90, while the way back ends at the exact start.
    ui.advanceTime(0.5);
    EXPECT_FLOAT_EQ(coin->y(), 90);
    ui.advanceTime(0.5);
    EXPECT_FLOAT_EQ(coin->y(), 100.7f);
    ui.advanceTime(0.5);
    EXPECT_FLOAT_EQ(coin->y(), 90);
}

TEST_F(Presets, AnimateSetsItsStartValuesAndReplacesTheTargetsTweens) {
    Quad* q = item();
    Animations::levitate(*q, 0.5, 10, Ease::out, &ui);
    Animations::animate(*q, 0.5, {.x = 10, .alpha = 0.5f}).x(20).alpha(1).delay(0.5);
    EXPECT_EQ(q->x(), 10);
    EXPECT_EQ(q->alpha(), 0.5f);
    q->setX(15);  // a delayed tween starts from the values at the end of its delay
    // After the 0.5 s delay the tween is halfway through its 0.5 s: from 15 to 20 that is 17.5,
    // whereas from 10 it would be 15.
    ui.advanceTime(0.75);
    EXPECT_FLOAT_EQ(q->x(), 17.5f);
    // Still zero because the levitation was replaced before it could move the quad.
    EXPECT_EQ(q->y(), 0);
}
