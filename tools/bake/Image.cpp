/*
 * Converts, trims, places and encodes RGBA pictures. Pixels come in from a cairo buffer or a PNG
 * and sit in Image::rgba without padding between rows, which lets a row move with a single memcpy.
 * Of the rectangle functions, only extrude skips pixels outside the picture; crop and blit rely on
 * the caller for that. The encoders return the finished bytes in a string. Errors from the PNG
 * writer and from libjpeg become BakeError in callbacks, and the library's state is released
 * before the exception travels on.
 */
#include "Image.h"

#include <png.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

#include "Error.h"
#include "Files.h"

namespace bake {

Image fromPremultipliedArgb(const unsigned char* data, int width, int height, int stride) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        // The stride is in bytes and may exceed width * 4, so each row is found from it rather
        // than from the width.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            // Read as one native word, the pixel has alpha in its top byte on either byte order.
            const std::uint32_t p = row[x];
            const unsigned a = p >> 24;
            std::uint8_t* out = image.at(x, y);
            out[3] = static_cast<std::uint8_t>(a);
            // The new image is zeroed, so a clear pixel stays 0, 0, 0, 0, and the division below
            // never meets a zero alpha.
            if (a == 0) continue;
            const unsigned channels[3] = {(p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff};
            // Adding a / 2 rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128. The
            // cap matters when a channel exceeds its alpha.
            for (int c = 0; c < 3; ++c)
                out[c] = static_cast<std::uint8_t>(std::min(255u, (channels[c] * 255 + a / 2) / a));
        }
    }
    return image;
}

Rect opaqueBounds(const Image& image) {
    // The bounds start inside out, so right is still -1 only when no pixel has alpha.
    int left = image.width, top = image.height, right = -1, bottom = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.alpha(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

// The rectangle must lie inside the image. An empty one, as opaqueBounds returns for a clear
// picture, gives a 0 by 0 image.
Image crop(const Image& image, Rect rect) {
    Image out(rect.w, rect.h);
    for (int y = 0; y < rect.h; ++y)
        std::memcpy(out.at(0, y), image.at(rect.x, rect.y + y), static_cast<std::size_t>(rect.w) * 4);
    return out;
}

// Overwrites the target, alpha included, without blending. The source must fit at x, y.
void blit(Image& target, const Image& source, int x, int y) {
    for (int row = 0; row < source.height; ++row)
        std::memcpy(target.at(x, y + row), source.at(0, row), static_cast<std::size_t>(source.width) * 4);
}

// The rectangle must not be empty, since std::clamp needs r.y <= bottom. Sources lie inside the
// rectangle and targets outside it, so no copied pixel is copied again.
void extrude(Image& target, Rect r) {
    auto copy = [&](int fromX, int fromY, int toX, int toY) {
        if (toX < 0 || toY < 0 || toX >= target.width || toY >= target.height) return;
        std::memcpy(target.at(toX, toY), target.at(fromX, fromY), 4);
    };
    const int right = r.x + r.w - 1, bottom = r.y + r.h - 1;
    for (int x = r.x; x <= right; ++x) {
        copy(x, r.y, x, r.y - 1);
        copy(x, bottom, x, bottom + 1);
    }
    // The sides run one row past each end, and the clamp fills the four corners from the nearest
    // corner pixel.
    for (int y = r.y - 1; y <= bottom + 1; ++y) {
        const int fromY = std::clamp(y, r.y, bottom);
        copy(r.x, fromY, r.x - 1, y);
        copy(right, fromY, right + 1, y);
    }
}

namespace {

void pngWrite(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), length);
}

void pngFlush(png_structp) {}

// libpng requires that its error handler not return; the throw unwinds to the catch in encodePng.
[[noreturn]] void pngError(png_structp, png_const_charp message) { throw BakeError(message); }
void pngWarning(png_structp, png_const_charp) {}

}  // namespace

std::string encodePng(const Image& image) {
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    png_infop info = png_create_info_struct(png);
    try {
        png_set_write_fn(png, &out, pngWrite, pngFlush);
        png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height),
                     8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_set_compression_level(png, 6);
        png_write_info(png, info);
        for (int y = 0; y < image.height; ++y) png_write_row(png, const_cast<png_bytep>(image.at(0, y)));
        png_write_end(png, nullptr);
    } catch (...) {
        png_destroy_write_struct(&png, &info);
        throw;
    }
    png_destroy_write_struct(&png, &info);
    return out;
}

Image readPng(const std::filesystem::path& path) {
    const std::string bytes = readFile(path);
    png_image reader{};
    reader.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&reader, bytes.data(), bytes.size()))
        fail(path, "not a PNG: {}", reader.message);
    // Set after the header is read and before the pixels are: libpng converts whatever the file
    // holds to this layout.
    reader.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(reader.width), static_cast<int>(reader.height));
    if (!png_image_finish_read(&reader, nullptr, image.rgba.data(), 0, nullptr))
        fail(path, "not a PNG: {}", reader.message);
    return image;
}

std::string encodeJpeg(const Image& image, int quality) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    // The default handler would end the process.
    jerr.error_exit = [](j_common_ptr info) {
        char message[JMSG_LENGTH_MAX];
        (*info->err->format_message)(info, message);
        throw BakeError(message);
    };
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    std::string out;
    try {
        // libjpeg allocates this buffer, and it has to be freed here on both ways out.
        jpeg_mem_dest(&cinfo, &buffer, &size);
        cinfo.image_width = static_cast<JDIMENSION>(image.width);
        cinfo.image_height = static_cast<JDIMENSION>(image.height);
        cinfo.input_components = 3;
        cinfo.in_color_space = JCS_RGB;
        // The defaults depend on in_color_space, so that is set first, and the quality after them.
        jpeg_set_defaults(&cinfo);
        jpeg_set_quality(&cinfo, quality, TRUE);
        jpeg_start_compress(&cinfo, TRUE);
        std::vector<unsigned char> row(static_cast<std::size_t>(image.width) * 3);
        while (cinfo.next_scanline < cinfo.image_height) {
            const int y = static_cast<int>(cinfo.next_scanline);
            for (int x = 0; x < image.width; ++x) {
                const std::uint8_t* p = image.at(x, y);
                // Scaling by alpha lays the pixel over black: 200 at alpha 128 becomes (25600 +
                // 127) / 255 = 100.
                for (int c = 0; c < 3; ++c)
                    row[static_cast<std::size_t>(x) * 3 + c] = (p[c] * p[3] + 127) / 255;
            }
            JSAMPROW rows[1] = {row.data()};
            jpeg_write_scanlines(&cinfo, rows, 1);
        }
        // Finishing flushes the last bytes and settles buffer and size, so neither is read
        // earlier.
        jpeg_finish_compress(&cinfo);
        out.assign(reinterpret_cast<const char*>(buffer), size);
    } catch (...) {
        jpeg_destroy_compress(&cinfo);
        std::free(buffer);
        throw;
    }
    jpeg_destroy_compress(&cinfo);
    std::free(buffer);
    return out;
}

}  // namespace bake
