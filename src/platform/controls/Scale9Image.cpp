/*
 * Splits each axis into three bands on its own with bands(), then pairs every column with every
 * row to get nine slices.
 */
#include "platform/controls/Scale9Image.h"

#include <algorithm>
#include <array>

namespace {
// Source and target spans of the three bands along one axis. Borders wider than the size
// shrink together and the middle vanishes.
struct Bands {
    // bands() fills these by position, so their order must match its return statement.
    std::array<float, 3> srcStart, srcSize, dstStart, dstSize;
};
Bands bands(float texSize, float centreStart, float centreSize, float size) {
    const float before = centreStart, after = std::max(0.0f, texSize - centreStart - centreSize);
    const float borders = before + after;
    // One factor for both borders keeps their proportion: borders of 20 and 10 in a size of 15
    // become 10 and 5. In a size of 100 they stay as they are and the middle gets 70.
    const float shrink = borders > size && borders > 0 ? size / borders : 1;
    const float b = before * shrink, a = after * shrink, mid = std::max(0.0f, size - b - a);
    return {{0, centreStart, centreStart + centreSize},
            {before, centreSize, after},
            {0, b, b + mid},
            {b, mid, a}};
}
}  // namespace

Scale9Image::Scale9Image(Scale9Textures textures)
    : SlicedImage(textures.texture), textures_(std::move(textures)) {}

void Scale9Image::readjustSize() {
    if (textures_.texture) setSize(textures_.texture->width(), textures_.texture->height());
}

std::vector<SlicedImage::Slice> Scale9Image::slices() const {
    if (!textures_.texture) return {};
    const Texture& t = *textures_.texture;
    const Rect& c = textures_.centre;
    // The axes shrink separately, so corners of 20 x 20 in a target 300 wide and 30 high come out
    // 20 x 15.
    const Bands cols = bands(t.width(), c.x, c.width, qw_), rows = bands(t.height(), c.y, c.height, qh_);
    std::vector<Slice> out;
    for (int r = 0; r < 3; ++r) {
        for (int k = 0; k < 3; ++k) {
            // Slices are added row by row, and bands of zero size are included, so a texture
            // always yields nine.
            out.push_back({{cols.srcStart[k], rows.srcStart[r], cols.srcSize[k], rows.srcSize[r]},
                           {cols.dstStart[k], rows.dstStart[r], cols.dstSize[k], rows.dstSize[r]}});
        }
    }
    return out;
}
