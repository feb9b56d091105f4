#pragma once
// A picture to draw: a region of a GPU texture, measured in points (pixels divided by the
// texture's scale), optionally trimmed inside a larger frame as atlases store their entries.

#include <memory>
#include <optional>

#include "platform/display/Geometry.h"
#include "platform/host/Bitmap.h"
#include "platform/host/Gpu.h"

class Texture {
public:
    // A whole picture; `source` gives its pixels again after a lost GPU context.
    static std::shared_ptr<Texture> fromBitmap(const Bitmap& bitmap, float scale = 1, bool smoothing = true,
                                               std::function<std::optional<Bitmap>()> source = {});
    static std::shared_ptr<Texture> fromGpu(std::shared_ptr<GpuTexture> gpu, float scale = 1);
    // A region of another texture, in its points; frame places the region inside a larger box.
    static std::shared_ptr<Texture> fromTexture(const std::shared_ptr<Texture>& parent, const Rect& region,
                                                const std::optional<Rect>& frame = std::nullopt);

    // Size of the frame when there is one, else of the region.
    float width() const { return frame_ ? frame_->width : regionW_; }
    float height() const { return frame_ ? frame_->height : regionH_; }
    float regionWidth() const { return regionW_; }
    float regionHeight() const { return regionH_; }
    const std::optional<Rect>& frame() const { return frame_; }
    float scale() const { return scale_; }
    GpuTexture* gpu() const { return gpu_.get(); }
    const std::shared_ptr<GpuTexture>& gpuShared() const { return gpu_; }

    // Texture coordinates of the region.
    float u0() const { return u0_; }
    float v0() const { return v0_; }
    float u1() const { return u1_; }
    float v1() const { return v1_; }

private:
    std::shared_ptr<GpuTexture> gpu_;
    float scale_ = 1;
    float regionW_ = 0, regionH_ = 0;
    float u0_ = 0, v0_ = 0, u1_ = 1, v1_ = 1;
    std::optional<Rect> frame_;
};
