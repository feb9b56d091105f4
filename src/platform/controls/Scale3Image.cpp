/*
 * Computes three source and target rectangles along the cut direction. One calculation serves both
 * directions, with the axes swapped back only when the slices are written.
 */
#include "platform/controls/Scale3Image.h"

#include <algorithm>

// The base is initialised before textures_, so it gets the texture before the move empties the
// parameter.
Scale3Image::Scale3Image(Scale3Textures textures)
    : SlicedImage(textures.texture), textures_(std::move(textures)) {}

void Scale3Image::readjustSize() {
    if (textures_.texture) setSize(textures_.texture->width(), textures_.texture->height());
}

std::vector<SlicedImage::Slice> Scale3Image::slices() const {
    if (!textures_.texture) return {};
    const bool across = textures_.direction == Scale3Textures::Direction::horizontal;
    const Texture& t = *textures_.texture;
    // Work along the cut direction ("length") and across it ("thickness"), then map back.
    const float texLength = across ? t.width() : t.height(), texThickness = across ? t.height() : t.width();
    const float length = across ? qw_ : qh_, thickness = across ? qh_ : qw_;
    const float first = textures_.first, middle = textures_.second;
    // Cuts that reach past the texture leave an end of zero length, not a negative one.
    const float last = std::max(0.0f, texLength - first - middle);
    float scale = texThickness > 0 ? thickness / texThickness : 1;
    // Ends that would overlap shrink together until they just meet.
    float ends = (first + last) * scale;
    // A 100 x 20 texture cut at 10 and 80, drawn 300 x 40, has scale 2: ends of 20 and a middle of
    // 260. Drawn 30 long, the ends need 40, so endScale is 0.75: ends of 15 and no middle.
    const float endScale = ends > length && ends > 0 ? length / ends : 1;
    const float firstOut = first * scale * endScale, lastOut = last * scale * endScale;
    const float middleOut = std::max(0.0f, length - firstOut - lastOut);
    const float src[3][2] = {{0, first}, {first, middle}, {first + middle, last}};
    const float dst[3][2] = {{0, firstOut}, {firstOut, middleOut}, {firstOut + middleOut, lastOut}};
    std::vector<Slice> out;
    for (int i = 0; i < 3; ++i) {
        if (across)
            out.push_back({{src[i][0], 0, src[i][1], texThickness}, {dst[i][0], 0, dst[i][1], thickness}});
        else
            out.push_back({{0, src[i][0], texThickness, src[i][1]}, {0, dst[i][0], thickness, dst[i][1]}});
    }
    return out;
}
