#include "engine/utils/Strings.h"

#include <gtest/gtest.h>

TEST(Strings, TimeCode) {
    const struct {
        std::int64_t ms;
        const char* text;
    } cases[] = {
        {0, "00:00.000"},     {7, "00:00.007"},      {1050, "00:01.050"},     {59999, "00:59.999"},
        {65432, "01:05.432"}, {600000, "10:00.000"}, {6000000, "100:00.000"},
    };
    for (const auto& c : cases) EXPECT_EQ(Strings::toTimeCode(c.ms), c.text) << c.ms;
}

TEST(Strings, PaddingAndCounts) {
    EXPECT_EQ(Strings::zeroPadInteger(1, 3), "001");
    EXPECT_EQ(Strings::zeroPadInteger(0, 3), "000");
    EXPECT_EQ(Strings::zeroPadInteger(1234, 3), "1234");

    EXPECT_EQ(Strings::ageToString(1), "FRESH!");
    EXPECT_EQ(Strings::ageToString(0), "FRESH!");
    EXPECT_EQ(Strings::ageToString(2), "2 days");
    EXPECT_EQ(Strings::timesPlayedToString(0), "NEVER");
    EXPECT_EQ(Strings::timesPlayedToString(1), "1");
    EXPECT_EQ(Strings::expiryToString(0), "today");
    EXPECT_EQ(Strings::expiryToString(1), "1 day");
    EXPECT_EQ(Strings::expiryToString(2), "2 days");
    EXPECT_EQ(Strings::expiryToString(-1), "-1 days");
}
