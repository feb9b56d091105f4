#include <gtest/gtest.h>

#include <memory>

#include "platform/core/EventDispatcher.h"

// A listener whose owner has ended is let go when the next listener arrives, though its event
// never comes; inside a dispatch it is only marked, and the listeners after it still run.
TEST(EventDispatcher, ListenersOfEndedOwnersAreLetGoWithoutTheirEvent) {
    const std::size_t before = EventDispatcher::liveListeners();
    {
        EventDispatcher d;
        for (int i = 0; i < 10; ++i) {
            Lifetime owner;
            d.on(
                "seldom", [] {}, owner.guard());
        }
        EXPECT_EQ(EventDispatcher::liveListeners() - before, 1u) << "only the last one's owner is unswept";

        auto ended = std::make_unique<Lifetime>();
        int first = 0, ofEnded = 0, last = 0;
        d.on("tick", [&] {
            ++first;
            ended.reset();
            d.on("other", [] {});
        });
        d.on(
            "tick", [&] { ++ofEnded; }, ended->guard());
        d.on("tick", [&] { ++last; });
        d.dispatchEventWith("tick");
        EXPECT_EQ(first, 1);
        EXPECT_EQ(ofEnded, 0);
        EXPECT_EQ(last, 1);
        d.dispatchEventWith("tick");
        EXPECT_EQ(last, 2);
    }
    EXPECT_EQ(EventDispatcher::liveListeners(), before);
}
