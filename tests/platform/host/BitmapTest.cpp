#include "platform/host/Bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

// Premultiplied pixels survive the trip through a PNG's straight alpha: opaque ones, clear ones
// and every strength between, in both rows so that a surface's row padding would show.
TEST(Bitmap, PngKeepsPremultipliedPixels) {
    const std::uint8_t cases[][4] = {
        {200, 100, 50, 255}, {0, 0, 0, 0},         {64, 32, 0, 128},
        {1, 2, 3, 3},        {255, 255, 255, 255}, {10, 0, 90, 90},
    };
    constexpr int n = static_cast<int>(std::size(cases));
    Bitmap in(n, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < n; ++x) std::copy(cases[x], cases[x] + 4, in.at(x, y));
    const auto out = Bitmap::decode(in.encodePng());
    ASSERT_TRUE(out);
    ASSERT_EQ(out->width, n);
    ASSERT_EQ(out->height, 2);
    EXPECT_EQ(out->pixels, in.pixels);
}

// A picture without alpha (a JPEG) is read through a conversion and comes out opaque.
TEST(Bitmap, PictureWithoutAlphaComesOutOpaque) {
    Bitmap in(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            std::uint8_t* p = in.at(x, y);
            p[0] = 200, p[1] = 100, p[2] = 50, p[3] = 255;
        }
    const auto out = Bitmap::decode(in.encodeJpeg(95));
    ASSERT_TRUE(out);
    const std::uint8_t* p = out->at(7, 9);
    EXPECT_EQ(p[3], 255);
    EXPECT_NEAR(p[0], 200, 4);
    EXPECT_NEAR(p[1], 100, 4);
    EXPECT_NEAR(p[2], 50, 4);
    EXPECT_FALSE(Bitmap::decode({1, 2, 3}));
}

}  // namespace
