/*
 * Drives the logger through its global functions and checks what comes out at the print callback
 * and at the error listeners. The fixture installs the callback before each test and clears it
 * afterwards.
 */
#include "global/Log.h"

#include <gtest/gtest.h>

namespace {

// Collects what reaches the print function, and gives the logger back as it was.
class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The callback holds this fixture's address, so it must be cleared before the fixture
        // goes.
        Log::setPrintCallback([this](const std::string& m) { printed.push_back(m); });
    }
    void TearDown() override { Log::setPrintCallback(nullptr); }
    std::vector<std::string> printed;
};

}  // namespace

TEST_F(LogTest, PrintedLinesWarningsAndCallsReachThePrintFunctionAsWritten) {
    Log::print("off", false);
    Log::print("on");
    warn("Nothing to undo");
    logf("shopBuyBananas", {"3", "1000"});
    logf("onLoginFail");
    logf("hidden", {"x"}, false);
    // A warning gains the prefix "2:", a call's arguments follow its name after commas, and a call
    // without arguments keeps the comma. Lines passed false are missing.
    EXPECT_EQ(printed,
              (std::vector<std::string>{"on", "2:Nothing to undo", "shopBuyBananas,3,1000", "onLoginFail,"}));

    Log::setPrintCallback(nullptr);
    Log::print("nobody listens");  // dropped, and nothing breaks
    EXPECT_EQ(printed.size(), 4u);
}

TEST_F(LogTest, ErrorsGoToEveryListenerInTurnAndAreNeverPrinted) {
    std::vector<std::string> heard;
    const int first = Log::addErrorListener([&](const LoggedError& e) { heard.push_back("1:" + e.message); });
    const int second =
        Log::addErrorListener([&](const LoggedError& e) { heard.push_back("2:" + e.message); });
    const LoggedError value = Log::error("broken");
    // Both listeners refer to the local list, so they are removed before it ends.
    Log::removeErrorListener(first);
    Log::removeErrorListener(second);

    EXPECT_EQ(value.message, "broken");
    EXPECT_EQ(Log::lastError().message, "broken");
    EXPECT_EQ(heard, (std::vector<std::string>{"1:broken", "2:broken"}));
    EXPECT_TRUE(printed.empty());
}
