#pragma once
// A picture in memory: RGBA bytes with premultiplied alpha, row by row from the top.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4, premultiplied RGBA

    Bitmap() = default;
    Bitmap(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4, 0) {}
    bool empty() const { return width <= 0 || height <= 0; }
    std::uint8_t* at(int x, int y) { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* at(int x, int y) const {
        return &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    }

    // PNG or JPEG bytes; none when they are no picture.
    static std::optional<Bitmap> decode(const std::vector<std::uint8_t>& bytes);
    std::vector<std::uint8_t> encodePng() const;
    std::vector<std::uint8_t> encodeJpeg(int quality) const;
};
