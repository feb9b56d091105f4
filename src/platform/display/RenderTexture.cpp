/*
 * Draws display objects into a texture by making it the GPU target for the length of a call and
 * then putting the earlier target back. Without a GPU both pointers stay null, and drawing,
 * clearing and reading do nothing.
 */
#include "platform/display/RenderTexture.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/Painter.h"

RenderTexture::RenderTexture(int w, int h, float scale) {
    if (!Gpu::isOpen()) return;
    gpu_ = Gpu::get().createRenderTarget(w, h);
    texture_ = Texture::fromGpu(gpu_, scale);
    clear();
}

void RenderTexture::draw(DisplayObject& object, const Matrix& transform, float alpha) {
    if (!gpu_) return;
    Gpu& gpu = Gpu::get();
    GpuTexture* previous = gpu.target();
    gpu.setTarget(gpu_.get());
    Painter painter;
    painter.begin(gpu_->width(), gpu_->height());
    const float s = texture_->scale();
    // The transform yields points while the painter works in pixels, so the scale comes last: at
    // scale 2, point 10 lands on pixel 20.
    const Matrix toPixels = transform.then(Matrix{s, 0, 0, s, 0, 0});
    object.render(painter, toPixels, alpha * object.alpha());
    // Sends out the last batch, so it has to come before the target is switched back.
    painter.end();
    gpu.setTarget(previous);
}

void RenderTexture::clear(std::uint32_t rgb, float alpha) {
    if (!gpu_) return;
    Gpu& gpu = Gpu::get();
    GpuTexture* previous = gpu.target();
    gpu.setTarget(gpu_.get());
    gpu.clear(rgb, alpha);
    gpu.setTarget(previous);
}

Bitmap RenderTexture::readPixels() {
    if (!gpu_) return {};
    Gpu& gpu = Gpu::get();
    GpuTexture* previous = gpu.target();
    gpu.setTarget(gpu_.get());
    Bitmap out = gpu.readPixels({0, 0, gpu_->width(), gpu_->height()});
    gpu.setTarget(previous);
    return out;
}
