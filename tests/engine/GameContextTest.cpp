#include "engine/GameContext.h"

#include <gtest/gtest.h>

#include "global/AppContext.h"
#include "global/Log.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Sprite.h"

namespace {

// A game screen on the stage and its context, stepped by whole display frames.
class Game : public ::testing::Test {
protected:
    class Context : public GameContext {
    public:
        using GameContext::GameContext;
        using GameContext::updateContext;
    };
    void frame(double seconds) { engine.advanceTime(seconds); }
    // Records every per-frame event under the listener's key.
    void record(const void* key, std::string_view type = GameContextEvent::ENTER_FRAME) {
        context->on<GameContextEvent>(
            type, key, [this, key](GameContextEvent& e) { seen.emplace_back(key, e.passedTime); });
    }
    DisplayEngine engine{320, 240};
    Sprite* screen = engine.stage().add<Sprite>();
    std::unique_ptr<Context> context = std::make_unique<Context>(*screen, AppContext::singleton());
    std::vector<std::pair<const void*, double>> seen;
    int a = 0, b = 0, c = 0;  // listener keys
};

}  // namespace

TEST(GameClock, ScalesCapsAndFloorsTheStep) {
    struct Case {
        bool iOS;
        double frame, speed, baseSpeed;
        double delta, speedAfter;
    };
    const Case cases[] =
        {
            {true, 0.5, 1, 1, 0.033, 1},         {false, 0.5, 1, 1, 0.067, 1},
            {true, 0.02, 2, 1, 0.033, 2},        {false, 0.02, 2, 1, 0.04, 2},
            {false, 0.1, 0, 1, 0.005, 0.05},      // the editor's stop still lets 5 % through
            {false, 0.02, 0.01, 2, 0.002, 0.05},  // the floor is on the speed alone, not on the product
        };
    DisplayEngine engine(320, 240);
    auto* screen = engine.stage().add<Sprite>();
    for (const auto& c : cases) {
        GameContext::onIOS = c.iOS;
        GameContext context(*screen, AppContext::singleton());
        TimeManager& time = context.time();
        time.speed = c.speed;
        time.setBaseSpeed(c.baseSpeed);
        time.update(c.frame);
        EXPECT_NEAR(time.delta, c.delta, 1e-12) << c.frame << " at " << c.speed;
        EXPECT_DOUBLE_EQ(time.speed, c.speedAfter);
        EXPECT_DOUBLE_EQ(time.realDelta, c.frame);
        EXPECT_DOUBLE_EQ(time.elapsed, time.delta);
    }
    GameContext::onIOS = false;
}

TEST_F(Game, SchedulerLagsTheClockByOneFrameAndStandsStillWhilePaused) {
    record(&a);
    frame(0.5);
    EXPECT_EQ(context->juggler().elapsedTime(), 0);  // advanced by the step of no previous frame
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0].second, 0.067, 1e-12);

    context->setPaused(true);
    const double elapsedBefore = context->time().elapsed;
    frame(0.01);
    frame(0.02);
    frame(0.03);
    EXPECT_EQ(seen.size(), 4u);  // events go on during a pause
    EXPECT_NEAR(context->time().elapsed - elapsedBefore, 0.06, 1e-6);
    EXPECT_EQ(context->juggler().elapsedTime(), 0);

    context->setPaused(false);
    frame(0.04);
    EXPECT_NEAR(context->juggler().elapsedTime(), 0.03, 1e-6);  // the last paused frame's step
}

TEST_F(Game, AListenerHoldsOneTypeAndGoesWhateverTypeIsNamed) {
    record(&a);
    record(&a, "$modeChange");  // replaces the first registration
    record(&b);
    frame(0.02);
    GameContextEvent modeChange("$modeChange");
    context->dispatchEvent(modeChange);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, &b);
    EXPECT_EQ(seen[1].first, &a);

    context->removeEventListener("$modeChange", &b);  // b holds "enterFrame"
    EXPECT_FALSE(context->hasEventListener(&b));
    {
        Lifetime owner;
        context->on<GameContextEvent>(
            GameContextEvent::ENTER_FRAME, &c, [&](GameContextEvent&) { ++c; }, owner.guard());
    }
    seen.clear();
    frame(0.02);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(c, 0);  // its owner had ended
}

TEST_F(Game, ListenersRemovedOrDisposedDuringADispatchAreNotCalled) {
    context->on<GameContextEvent>(GameContextEvent::ENTER_FRAME, &a, [&](GameContextEvent&) {
        ++a;
        context->removeEventListener({}, &b);
    });
    context->on<GameContextEvent>(GameContextEvent::ENTER_FRAME, &b, [&](GameContextEvent&) { ++b; });
    context->on<GameContextEvent>(GameContextEvent::ENTER_FRAME, &c, [&](GameContextEvent&) {
        ++c;
        context->dispose();
    });
    record(&screen);
    frame(0.02);
    frame(0.02);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 1);
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(engine.stage().hasEventListener(EventType::ENTER_FRAME));

    // A disposed context only warns, and its registry takes nothing.
    std::vector<std::string> printed;
    Log::setPrintCallback([&](const std::string& m) { printed.push_back(m); });
    context->updateContext();
    Log::setPrintCallback({});
    EXPECT_EQ(printed, std::vector<std::string>{"2:called updateContext on disposed GameContext"});
    record(&a);
    EXPECT_FALSE(context->hasEventListener(&a));
}

TEST_F(Game, DisposingFromATweenOfItsOwnSchedulerIsSafe) {
    frame(0.05);  // gives the clock a step for the scheduler to take on the next frame
    bool done = false;
    context->juggler().delayedCall(0.01, [&] {
        context->dispose();
        done = true;
    });
    record(&a);
    frame(0.05);
    EXPECT_TRUE(done);
    EXPECT_TRUE(seen.empty());
}
