/*
 * Takes a LostContextHandler through GPU context losses and counts how often its resume callback
 * runs. Managers register first, then the new context marks them as down, and each restoration
 * report lowers that number until zero resumes rendering. Reports come through the static callback
 * of AdvancedAssetsManager or straight to the handler, while disposal reaches the handler from the
 * manager itself.
 */
#include "engine/assets/LostContextHandler.h"

#include <gtest/gtest.h>

#include "engine/EngineTestSupport.h"
#include "engine/assets/AdvancedAssetsManager.h"

using namespace enginetest;

namespace {

class LostContext : public ::testing::Test {
protected:
    // The constructor body runs after all members are built, so the handler is complete when it
    // connects.
    LostContext() { handler.connect(); }
    int resumed = 0;
    LostContextHandler handler{[this] { ++resumed; }};
    AdvancedAssetsManager a, b;
    ErrorCatcher errors;
};

}  // namespace

TEST_F(LostContext, RenderingResumesOnceEveryRegisteredManagerHasReported) {
    handler.onAdvancedAssetsManagerInitialized(a);
    handler.onAdvancedAssetsManagerInitialized(b);
    handler.onGpuContextCreated();
    EXPECT_EQ(handler.managersDown(), 2);
    AdvancedAssetsManager::onTexturesRestoredCallback(a);
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(handler.managersDown(), 1);
    AdvancedAssetsManager::onTexturesRestoredCallback(b);
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(handler.managersDown(), 0);
    // A report while no loss is pending goes to -1, resumes again at once and returns to 0.
    handler.onAdvancedAssetsManagerRestored(a);
    EXPECT_EQ(resumed, 2);
    EXPECT_EQ(handler.managersDown(), 0);
}

TEST_F(LostContext, RegistersOnceAndForgetsDisposedManagersOnly) {
    handler.onAdvancedAssetsManagerInitialized(a);
    handler.onAdvancedAssetsManagerInitialized(a);
    EXPECT_EQ(handler.managersCount(), 1u);
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find("Initing AdvancedAssetsManager multiple times..."), std::string::npos);
    b.dispose();  // never initialised: nothing to forget
    EXPECT_EQ(handler.managersCount(), 1u);
    // Although a was passed in twice, it holds one entry, so a single disposal brings the count to
    // zero.
    a.dispose();
    EXPECT_EQ(handler.managersCount(), 0u);
}

TEST_F(LostContext, AManagerDisposedDuringRestorationIsNoLongerAwaited) {
    struct Case {
        const char* name;
        bool firstReportsBeforeDispose;
        int resumedAfterDispose;
    };
    // With the first manager already reported, disposing it must not count it twice.
    const Case cases[] = {{"the other reports first", false, 1}, {"the disposed one had reported", true, 0}};
    // Both passes share one handler, so each must end with its two managers disposed; one left
    // registered would be awaited in the next loss.
    for (const auto& c : cases) {
        auto first = std::make_unique<AdvancedAssetsManager>();
        AdvancedAssetsManager second;
        resumed = 0;
        handler.onAdvancedAssetsManagerInitialized(*first);
        handler.onAdvancedAssetsManagerInitialized(second);
        handler.onGpuContextCreated();
        if (c.firstReportsBeforeDispose) {
            handler.onAdvancedAssetsManagerRestored(*first);
        } else {
            handler.onAdvancedAssetsManagerRestored(second);
        }
        // One manager is still down here. If it is the first, disposing it reaches zero and
        // resumes; if the first had reported, the count stays at one until second reports.
        first->dispose();
        EXPECT_EQ(resumed, c.resumedAfterDispose) << c.name;
        if (c.firstReportsBeforeDispose) handler.onAdvancedAssetsManagerRestored(second);
        EXPECT_EQ(resumed, 1) << c.name;
        EXPECT_EQ(handler.managersDown(), 0) << c.name;
        second.dispose();
    }
}

TEST_F(LostContext, WithNoManagerRenderingResumesOnTheNextFrame) {
    handler.onGpuContextCreated();
    EXPECT_EQ(resumed, 0);  // the caller stops rendering after this call
    FrameTasks::run();
    EXPECT_EQ(resumed, 1);
}
