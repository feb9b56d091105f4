/*
 * Checks that sizes are absolute differences of the edges and that a clone is independent of its
 * source.
 */
#include "engine/geom/Bounds.h"

#include <gtest/gtest.h>

TEST(Bounds, SizeFollowsTheEdges) {
    Bounds level(500, 1200, -40, 500);
    EXPECT_EQ(level.width(), 700);
    EXPECT_EQ(level.height(), 540);
    level.setX2(400);
    EXPECT_EQ(level.width(), 100);  // the edges may lie either way round
    EXPECT_EQ(level.toString(), "500:400x-40:500");

    Bounds copy = level.clone();
    level.copyFrom(Bounds(-80, 1720, -120, 2000.5));
    EXPECT_EQ(level.width(), 1800);
    EXPECT_EQ(level.height(), 2120.5);
    EXPECT_EQ(level.toString(), "-80:1720x-120:2000.5");
    // Still |400 - 500|, from the edges before the overwrite.
    EXPECT_EQ(copy.width(), 100);
}
