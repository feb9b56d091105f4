/*
 * Checks how times, counts and names are turned into display text, at the edge values where the
 * wording or the length changes.
 */
#include "engine/utils/Strings.h"

#include <gtest/gtest.h>

TEST(Strings, TimeCode) {
    // Minutes do not carry into hours: 6000000 ms is 100 minutes, shown as 100:00.000.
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
    // The width is a minimum, so 1234 keeps its four digits.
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
    // The singular is for 1 alone, not for -1.
    EXPECT_EQ(Strings::expiryToString(-1), "-1 days");
}

TEST(Strings, ShortenedCountsCharactersNotBytes) {
    EXPECT_EQ(Strings::shortened("mira", 4), "mira");
    EXPECT_EQ(Strings::shortened("", 4), "");
    // The dots come on top of the limit: 4 letters kept plus 3 dots make 7 characters.
    EXPECT_EQ(Strings::shortened("miranda", 4), "mira...");
    // Three letters of three bytes each and a banana of four: cut after the letters, whole.
    EXPECT_EQ(Strings::shortened("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xF0\x9F\x8D\x8C", 3),
              "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E...");
}
