#pragma once
// A backdrop of picture layers, each at a depth, that move and scale with the camera more
// slowly than the world. The owner calls updateLayers whenever its camera moves or zooms.

#include <memory>
#include <vector>

#include "engine/display/parallax/ParalaxBackgroundLayer.h"
#include "platform/display/Sprite.h"

class AdvancedAssetsManager;

class ParalaxBackground : public Sprite {
public:
    // boundsX is the width of the world; xBeforeZero shifts every layer to the left, in the
    // backdrop's own units.
    ParalaxBackground(AdvancedAssetsManager& assets, float boundsX, float xBeforeZero = 200);

    // Adds a layer on top of the earlier ones, its bottom at y 0; a picture with tiles other
    // than 1 repeats that many times across first.
    ParalaxBackgroundLayer& addLayer(std::shared_ptr<Image> image, float z, float tiles = 1);
    // x is the camera's, scale the world sprite's; a move of less than a unit changes nothing.
    void updateLayers(float x, float scale);
    void dispose() override;

    const std::vector<ParalaxBackgroundLayer*>& layers() const { return layers_; }
    int lastX() const { return lastX_; }
    // While false, updateLayers leaves the layers in place.
    bool parallaxEnabled = true;

private:
    float xBeforeZero_;
    int lastX_ = 0;
    AdvancedAssetsManager& assets_;
    std::vector<ParalaxBackgroundLayer*> layers_;
};
