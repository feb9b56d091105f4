#pragma once
// Collects quads into batches: consecutive quads of one texture, blend mode and clip go out as
// one draw call. Its buffers grow to the largest frame and are then reused.

#include <optional>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/host/Gpu.h"

class Painter {
public:
    // Starts a pass onto the current GPU target of the given size in pixels.
    void begin(int targetWidth, int targetHeight);
    void end();

    void quad(const GpuVertex (&v)[4], GpuTexture* texture, BlendMode blend);
    // Clip to a rectangle in target pixels, inside any clip already set.
    void pushClip(const Rect& rect);
    void popClip();
    void flush();

    // Without a GPU the display list still runs; nothing is drawn.
    bool canDraw() const { return Gpu::isOpen(); }

private:
    void applyClip();
    std::vector<GpuVertex> vertices_;
    std::vector<int> indices_;
    GpuTexture* texture_ = nullptr;
    BlendMode blend_ = BlendMode::normal;
    std::vector<Rect> clips_;
    int targetW_ = 0, targetH_ = 0;
};
