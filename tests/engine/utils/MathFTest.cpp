/*
 * Checks small numeric helpers at the points where their behaviour changes: limits, halves,
 * negative angles and cut fractions. The tables pair inputs with the expected result, and angles
 * are compared with a tolerance of 1e-12 because pi is inexact.
 */
#include "engine/utils/MathF.h"

#include <gtest/gtest.h>

#include <numbers>

#include "engine/utils/Angles.h"
#include "engine/utils/Colors.h"
#include "engine/utils/UniqueIdentifiersCounter.h"

constexpr double pi = std::numbers::pi;

TEST(MathF, InterpolateFromToKeepsWithinTheMaximumDifference) {
    // In the first row the plain step would give 15, but the gap of 100 is over 20, so the result
    // is 100 - 20 = 80 with no step added.
    const struct {
        double from, to, amount, maxDifference, expected;
    } cases[] = {
        {0, 100, 0.15, 20, 80},     // too far behind: jumps to the limit
        {200, 100, 0.15, 20, 120},  // too far ahead
        {90, 100, 0.5, 20, 95},     // within the limit: the plain step
        {80, 100, 0.5, 20, 90},     // exactly at the limit still steps
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(MathF::interpolateFromTo(c.from, c.to, c.amount, c.maxDifference), c.expected)
            << c.from;
    }
    EXPECT_DOUBLE_EQ(MathF::interpolateFromTo(0, 100, 0.15), 15);  // no limit
}

TEST(MathF, RandomIntStaysBelowTheUpperBound) {
    Random::seed(42);
    bool seen[5] = {};
    for (int i = 0; i < 1000; ++i) {
        const int n = MathF::randomInt(1, 4);
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 3);
        // The checks above end the test on a bad value, so n is a valid index here.
        seen[n] = true;
    }
    EXPECT_TRUE(seen[1] && seen[2] && seen[3]);
}

TEST(Angles, RoundAndClamp) {
    const struct {
        double angle, portion, expected;
    } rounds[] = {
        {pi / 4, pi / 2, 0},  // half a portion rounds towards zero
        {-pi / 4, pi / 2, 0},
        {1, pi / 4, pi / 4},
        {-1, pi / 4, -pi / 4},
        {2, pi / 2, pi / 2},
        {3 * pi / 4 + 0.01, pi / 2, pi},
    };
    for (const auto& c : rounds) EXPECT_NEAR(Angles::round(c.angle, c.portion), c.expected, 1e-12) << c.angle;

    // A whole negative turn gives 2 * pi and a whole positive one gives 0, so results can reach 2
    // * pi itself.
    const struct {
        double angle, expected;
    } clamps[] = {
        {-pi / 2, 3 * pi / 2}, {-2 * pi, 2 * pi}, {0, 0}, {2 * pi, 0}, {5 * pi, pi}, {1, 1},
    };
    for (const auto& c : clamps) EXPECT_NEAR(Angles::clampRad(c.angle), c.expected, 1e-12) << c.angle;
}

TEST(Colors, GrayRepeatsTheByteInEveryChannel) {
    EXPECT_EQ(Colors::getGrayColor(0), 0u);
    EXPECT_EQ(Colors::getGrayColor(1), 0xFFFFFFFFu);
    EXPECT_EQ(Colors::getGrayColor(0.5), 0x7F7F7F7Fu);  // 127.5 is cut, not rounded
}

TEST(UniqueIdentifiersCounter, CountsFromItsStart) {
    UniqueIdentifiersCounter ids(1);
    EXPECT_EQ(ids.next(), 1);
    EXPECT_EQ(ids.next(), 2);
}
