#pragma once
// The GPU as the display list sees it: textures, render targets, clipping and batches of
// textured triangles. Behind it is SDL's accelerated renderer; nothing else includes SDL.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/host/Bitmap.h"

enum class BlendMode : std::uint8_t { normal, add, none };

// The same layout as the renderer's own vertex, so a batch goes out without copying.
struct GpuVertex {
    float x, y;
    std::uint8_t r, g, b, a;  // premultiplied
    float u, v;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

class Gpu;

class GpuTexture {
public:
    ~GpuTexture();
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    bool renderTarget() const { return renderTarget_; }
    // Uploads new pixels of the same size.
    void update(const Bitmap& pixels);

private:
    friend class Gpu;
    GpuTexture() = default;
    void* handle_ = nullptr;
    int width_ = 0, height_ = 0;
    bool renderTarget_ = false;
    bool smoothing_ = true;
    std::function<std::optional<Bitmap>()> source_;  // brings the pixels back after a lost context
};

class Gpu {
public:
    // Opens on a window that the host made, or on none for a hidden one of the offscreen driver.
    static bool open(void* sdlWindow, std::string* why);
    static void close();
    static bool isOpen();
    static Gpu& get();

    // `source` gives the pixels again after a lost context; without it the bitmap itself is kept.
    std::shared_ptr<GpuTexture> createTexture(const Bitmap& pixels, bool smoothing = true,
                                              std::function<std::optional<Bitmap>()> source = {});
    std::shared_ptr<GpuTexture> createRenderTarget(int width, int height);

    // Where drawing goes: a render target, or the screen for none.
    void setTarget(GpuTexture* target);
    GpuTexture* target() const { return target_; }
    void clear(std::uint32_t rgb, float alpha);
    void setClip(const std::optional<PixelRect>& clip);
    void draw(const GpuVertex* vertices, int vertexCount, const int* indices, int indexCount,
              GpuTexture* texture, BlendMode blend);
    void present();

    // The pixels of the current target.
    Bitmap readPixels(const PixelRect& rect);

    // The size that drawing to the screen is laid out in; the window scales it to fit.
    void setLogicalSize(int width, int height);
    int logicalWidth() const { return logicalW_; }
    int logicalHeight() const { return logicalH_; }
    // Shows what is drawn to the screen a quarter turn clockwise (1), anticlockwise (-1) or as
    // it is (0): a landscape stage then stands upright in the window. Textures are not turned.
    void setScreenTurn(int quarterTurns);
    int screenTurn() const { return turn_; }

    // Re-creates every texture after the device was reset; render targets come back empty.
    void restoreTextures();

    int drawCallsThisFrame() const { return drawCalls_; }
    int drawCallsLastFrame() const { return lastDrawCalls_; }
    // How long the last present took: the GPU's share of a frame, or the rasteriser's.
    double lastPresentMs() const { return lastPresentMs_; }
    // The bytes of every texture and render target alive on the GPU, four to a pixel.
    std::size_t liveTextureBytes() const;

private:
    Gpu() = default;
    void upload(GpuTexture& texture, const Bitmap& pixels);
    void applyLogicalSize();
    // A point of the stage where the turned screen shows it.
    void turnPoint(float& x, float& y) const;
    void* renderer_ = nullptr;
    void* ownWindow_ = nullptr;
    GpuTexture* target_ = nullptr;
    int logicalW_ = 0, logicalH_ = 0;
    int turn_ = 0;
    std::vector<GpuVertex> turned_;
    int drawCalls_ = 0, lastDrawCalls_ = 0;
    double lastPresentMs_ = 0;
    int blendPremultiplied_ = 0, blendAdd_ = 0;
    std::vector<std::weak_ptr<GpuTexture>> textures_;
    friend class GpuTexture;
};
