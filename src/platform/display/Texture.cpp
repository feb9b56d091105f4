/*
 * Makes textures that are views onto a shared GPU texture: a region in texture coordinates, its
 * size in points and an optional frame. A bitmap is uploaded and wrapped whole, and fromTexture()
 * cuts further views without copying pixels. Each function returns null when it has no GPU or
 * nothing to wrap.
 */
#include "platform/display/Texture.h"

std::shared_ptr<Texture> Texture::fromBitmap(const Bitmap& bitmap, float scale, bool smoothing,
                                             std::function<std::optional<Bitmap>()> source) {
    if (!Gpu::isOpen()) return nullptr;
    return fromGpu(Gpu::get().createTexture(bitmap, smoothing, std::move(source)), scale);
}

std::shared_ptr<Texture> Texture::fromGpu(std::shared_ptr<GpuTexture> gpu, float scale) {
    if (!gpu) return nullptr;
    auto t = std::make_shared<Texture>();
    t->scale_ = scale > 0 ? scale : 1;
    // Sizes are in points: 200 pixels at scale 2 are 100 points wide.
    t->regionW_ = static_cast<float>(gpu->width()) / t->scale_;
    t->regionH_ = static_cast<float>(gpu->height()) / t->scale_;
    t->gpu_ = std::move(gpu);
    return t;
}

std::shared_ptr<Texture> Texture::fromTexture(const std::shared_ptr<Texture>& parent, const Rect& region,
                                              const std::optional<Rect>& frame) {
    if (!parent) return nullptr;
    auto t = std::make_shared<Texture>();
    t->gpu_ = parent->gpu_;
    t->scale_ = parent->scale_;
    t->regionW_ = region.width;
    t->regionH_ = region.height;
    const float pw = parent->regionW_, ph = parent->regionH_;
    const float du = parent->u1_ - parent->u0_, dv = parent->v1_ - parent->v0_;
    // The region is relative to the parent's own region, so views can be nested. In a parent 100
    // wide that spans u 0.5 to 1, a region from 20 to 60 gets u 0.6 to 0.8. A parent without width
    // or height would divide by zero, so the view collapses to its corner instead.
    t->u0_ = parent->u0_ + du * (pw > 0 ? region.x / pw : 0);
    t->v0_ = parent->v0_ + dv * (ph > 0 ? region.y / ph : 0);
    t->u1_ = parent->u0_ + du * (pw > 0 ? region.right() / pw : 0);
    t->v1_ = parent->v0_ + dv * (ph > 0 ? region.bottom() / ph : 0);
    t->frame_ = frame;
    return t;
}
