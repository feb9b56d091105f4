/*
 * Holds picture layers that sit with their bottoms at y 0, and rescales and shifts each by its
 * depth when the camera has moved far enough.
 */
#include "engine/display/parallax/ParalaxBackground.h"

#include <cmath>

#include "engine/assets/AdvancedAssetsManager.h"

ParalaxBackground::ParalaxBackground(AdvancedAssetsManager& assets, float /*boundsX*/, float xBeforeZero)
    : xBeforeZero_(xBeforeZero), assets_(assets) {}

ParalaxBackgroundLayer& ParalaxBackground::addLayer(std::shared_ptr<Image> image, float z, float tiles) {
    if (tiles != 1) assets_.tileImage(*image, tiles);
    auto* layer = add<ParalaxBackgroundLayer>(std::move(image), z);
    layer->setY(-layer->height());
    layers_.push_back(layer);
    return *layer;
}

void ParalaxBackground::updateLayers(float x, float scale) {
    if (std::fabs(x - static_cast<float>(lastX_)) < 1) return;
    lastX_ = static_cast<int>(x);
    // Comes after lastX_ is stored, so lastX() follows the camera even while the layers are held
    // still.
    if (!parallaxEnabled) return;
    const float s = scaleX();
    for (auto* layer : layers_) {
        // On screen the layer shows at W * (1 - z) + S * z, and moves by -(zoom - z) per unit of camera.
        layer->setScale((1 - layer->z) / s + layer->z / scale);
        // With s 1, z 0.5, scale 2, x -100 and an offset of 200, the layer's scale is 0.5 + 0.25 =
        // 0.75 and its x is -25 - 200 = -225.
        layer->setX(x * layer->z / (s * scale) - xBeforeZero_);
        // The new scale changes the height, so the bottom has to be put back at 0.
        layer->setY(-layer->height());
    }
}

void ParalaxBackground::dispose() {
    for (auto* layer : layers_) layer->dispose();
    layers_.clear();
    Sprite::dispose();
}
