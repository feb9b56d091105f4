#pragma once
// Pictures in memory as 8-bit RGBA with straight (not premultiplied) alpha, the form every baked
// PNG takes, and the few operations the atlas and font makers need.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Rect&) const = default;
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}

    std::uint8_t* at(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* at(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    }
    std::uint8_t alpha(int x, int y) const { return at(x, y)[3]; }
};

// Converts a cairo ARGB32 buffer (premultiplied, native endian) to straight RGBA.
Image fromPremultipliedArgb(const unsigned char* data, int width, int height, int stride);

// The smallest rectangle holding every pixel with some alpha; empty when the picture is clear.
Rect opaqueBounds(const Image& image);
Image crop(const Image& image, Rect rect);
void blit(Image& target, const Image& source, int x, int y);
// Repeats the border pixels of the rectangle one pixel outwards, so that filtering at its edge
// never reads a neighbour.
void extrude(Image& target, Rect rect);

std::string encodePng(const Image& image);
// JPEG has no alpha: the picture is laid over black first.
std::string encodeJpeg(const Image& image, int quality);
// Reads a PNG written by encodePng, or any 8-bit one; throws BakeError naming the file.
Image readPng(const std::filesystem::path& path);

}  // namespace bake
