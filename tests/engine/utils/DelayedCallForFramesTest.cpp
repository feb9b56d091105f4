#include "engine/utils/DelayedCallForFrames.h"

#include <gtest/gtest.h>

#include "engine/utils/yield.h"
#include "platform/display/DisplayEngine.h"

namespace {

class Yield : public ::testing::Test {
protected:
    // The frame in which each named call ran.
    std::function<void()> note(std::string name) {
        return [this, name = std::move(name)] { ran.emplace_back(name, frames); };
    }
    void frame() {
        ++frames;
        engine.advanceTime(0.016);
    }
    DisplayEngine engine{320, 240};
    int frames = 0;
    std::vector<std::pair<std::string, int>> ran;
};

}  // namespace

TEST_F(Yield, RunsAfterItsFramesInSchedulingOrder) {
    yield(note("two"), 2);
    yield(note("one"));
    yield(note("zero"), 0);
    for (int i = 0; i < 3; ++i) frame();
    using Run = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(ran, (Run{{"one", 1}, {"zero", 1}, {"two", 2}}));
    EXPECT_EQ(DelayedCallForFrames::pending(), 0u);
}

TEST_F(Yield, ACallMadeDuringAFrameWaitsForTheNext) {
    // From the stage's own frame listener, and from a call that is running.
    engine.stage().on(EventType::ENTER_FRAME, [this] {
        if (frames == 1) yield(note("from a frame listener"));
    });
    yield([this] { yield(note("from a call")); });
    // The later of two calls due together still runs after the earlier, whatever ran between.
    yield([this] { yield(note("scheduled third")); });
    yield(note("scheduled second"), 2);
    for (int i = 0; i < 3; ++i) frame();
    using Run = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(ran, (Run{{"scheduled second", 2},
                        {"from a call", 2},
                        {"scheduled third", 2},
                        {"from a frame listener", 2}}));
}

TEST_F(Yield, AnEndedOwnersCallIsDropped) {
    auto owner = std::make_unique<Lifetime>();
    yield(note("owned"), 1, owner->guard());
    yield(note("free"));
    owner.reset();
    frame();
    EXPECT_EQ(ran, (std::vector<std::pair<std::string, int>>{{"free", 1}}));
}
