/*
 * Decodes picture files into premultiplied RGBA and encodes them back as PNG or JPEG, with SDL
 * surfaces in between. Files hold straight alpha, so fromSurface multiplies the colours on the way
 * in and toSurface divides them on the way out. Failures come back as no bitmap or as an empty
 * vector.
 */
#include "platform/host/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>
#include <cstring>

namespace {

// Converts any surface to premultiplied RGBA bytes. A surface already in that byte order (most
// pictures with alpha) is read as it is, without a converted copy.
std::optional<Bitmap> fromSurface(SDL_Surface* surface) {
    // Takes over the surface and frees it on each path; null, from a failed load, is accepted.
    if (!surface) return std::nullopt;
    SDL_Surface* rgba = surface;
    // SDL names this format by its packed 32-bit value; on a little-endian machine the bytes lie
    // in memory as R, G, B, A.
    if (surface->format->format != SDL_PIXELFORMAT_ABGR8888) {
        rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(surface);
        if (!rgba) return std::nullopt;
    }
    Bitmap bmp(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are found by pitch, because a surface may pad them beyond width * 4 bytes.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + std::ptrdiff_t{y} * rgba->pitch;
        std::uint8_t* out = bmp.at(0, y);
        for (int x = 0; x < rgba->w; ++x) {
            const std::uint8_t a = row[x * 4 + 3];
            if (a == 255) {
                // opaque: premultiplying changes nothing
                std::memcpy(out + std::ptrdiff_t{x} * 4, row + std::ptrdiff_t{x} * 4, 4);
                continue;
            }
            // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes 25727 / 255 = 100.
            for (int c = 0; c < 3; ++c)
                out[x * 4 + c] = static_cast<std::uint8_t>((row[x * 4 + c] * a + 127) / 255);
            out[x * 4 + 3] = a;
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return bmp;
}

// A surface of straight alpha, as the file formats want it.
SDL_Surface* toSurface(const Bitmap& bmp) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, bmp.width, bmp.height, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!s) return nullptr;
    SDL_LockSurface(s);
    for (int y = 0; y < bmp.height; ++y) {
        auto* row = static_cast<std::uint8_t*>(s->pixels) + std::ptrdiff_t{y} * s->pitch;
        const std::uint8_t* in = bmp.at(0, y);
        for (int x = 0; x < bmp.width; ++x) {
            const std::uint8_t a = in[x * 4 + 3];
            // Undoes the premultiplying with rounding, though not without loss: 100 at alpha 128
            // gives 25564 / 128 = 199, not the 200 it came from. Alpha 0 must skip the division,
            // and the cap handles a colour larger than its alpha.
            for (int c = 0; c < 3; ++c)
                row[x * 4 + c] =
                    a == 0 ? 0 : static_cast<std::uint8_t>(std::min(255, (in[x * 4 + c] * 255 + a / 2) / a));
            row[x * 4 + 3] = a;
        }
    }
    SDL_UnlockSurface(s);
    return s;
}

// Takes the current position as the length of what was written, so it must be called right after
// saving, before any other seek.
std::vector<std::uint8_t> drain(SDL_RWops* rw) {
    std::vector<std::uint8_t> out;
    const Sint64 size = SDL_RWtell(rw);
    if (size > 0) {
        out.resize(static_cast<std::size_t>(size));
        SDL_RWseek(rw, 0, RW_SEEK_SET);
        SDL_RWread(rw, out.data(), 1, out.size());
    }
    return out;
}

}  // namespace

std::optional<Bitmap> Bitmap::decode(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) return std::nullopt;
    // SDL reads the caller's bytes in place, without a copy. The 1 passed to IMG_Load_RW makes it
    // close the stream.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return fromSurface(IMG_Load_RW(rw, 1));
}

std::vector<std::uint8_t> Bitmap::encodePng() const {
    SDL_Surface* s = toSurface(*this);
    if (!s) return {};
    // SDL_RWFromMem cannot grow its memory, so the room is set beforehand: a 10 by 10 picture gets
    // 400 + 4096 bytes.
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(width) * height * 4 + 4096);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    std::vector<std::uint8_t> out;
    // The 0 leaves the stream open, since drain still has to read from it.
    if (IMG_SavePNG_RW(s, rw, 0) == 0) out = drain(rw);
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return out;
}

// JPEG stores no alpha, so transparency is lost.
std::vector<std::uint8_t> Bitmap::encodeJpeg(int quality) const {
    SDL_Surface* s = toSurface(*this);
    if (!s) return {};
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(width) * height * 4 + 4096);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    std::vector<std::uint8_t> out;
    if (IMG_SaveJPG_RW(s, rw, 0, quality) == 0) out = drain(rw);
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return out;
}
