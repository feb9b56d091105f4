/*
 * Drives a parallax backdrop by camera position and zoom and compares where its layers end up. The
 * pictures are built from null and given only a size, so layer geometry can be checked without
 * loading assets. Each test adds its layers first and then calls updateLayers, which moves them
 * only when the camera's whole-unit position has changed.
 */
#include <gtest/gtest.h>

#include "engine/assets/AdvancedAssetsManager.h"
#include "engine/display/parallax/ParalaxBackground.h"

namespace {

std::shared_ptr<Image> picture(float w, float h) {
    auto image = std::make_shared<Image>(nullptr);
    image->setQuadSize(w, h);
    return image;
}

class Parallax : public ::testing::Test {
protected:
    AdvancedAssetsManager assets;
    ParalaxBackground backdrop{assets, 5000};
};

}  // namespace

TEST_F(Parallax, LayersStandOnTheGroundAndTileAcross) {
    auto& hills = backdrop.addLayer(picture(100, 40), 0.5f, 3);
    EXPECT_FLOAT_EQ(hills.width(), 300);
    EXPECT_FLOAT_EQ(hills.y(), -40);
    auto& sky = backdrop.addLayer(picture(100, 80), 0.95f);
    EXPECT_EQ(backdrop.getChildAt(1), &sky);
    EXPECT_EQ(backdrop.layers().size(), 2u);
}

TEST_F(Parallax, LayersFollowTheCameraByTheirDepth) {
    struct Case {
        float backdropScale, z, x, scale;
        float layerX, layerScale;
    };
    // In the last row 400 * 0.5 = 200 is divided by both scales, 2 * 4, so x is 25 - 200 = -175.
    // The layer scale of 0.375 puts y at -15, which keeps the picture's foot at 0.
    const Case cases[] = {
        {1, 0.95f, 400, 1, 0.95f * 400 - 200, 1},
        {1, 0, 400, 2, -200, 1},  // depth 0 moves with the world
        {2, 0.5f, 400, 4, 400 * 0.5f / 8 - 200, 0.25f + 0.125f},
    };
    for (const auto& c : cases) {
        // A fresh backdrop per row: one that already stood at 400 would ignore the next row's
        // equal x.
        AdvancedAssetsManager a;
        ParalaxBackground b(a, 5000);
        b.setScale(c.backdropScale);
        auto& layer = b.addLayer(picture(100, 40), c.z);
        b.updateLayers(c.x, c.scale);
        EXPECT_FLOAT_EQ(layer.x(), c.layerX) << c.z;
        EXPECT_FLOAT_EQ(layer.scaleX(), c.layerScale) << c.z;
        EXPECT_FLOAT_EQ(layer.y(), -40 * c.layerScale) << c.z;
    }
}

TEST_F(Parallax, MovesOfLessThanAUnitAndZoomsAloneChangeNothing) {
    auto& layer = backdrop.addLayer(picture(100, 40), 0.5f);
    backdrop.updateLayers(0.6f, 2);
    EXPECT_EQ(backdrop.lastX(), 0);
    EXPECT_EQ(layer.x(), 0);
    backdrop.updateLayers(1, 2);
    EXPECT_EQ(backdrop.lastX(), 1);
    const float x = layer.x(), scale = layer.scaleX();
    backdrop.updateLayers(1, 3);
    EXPECT_EQ(layer.x(), x);
    EXPECT_EQ(layer.scaleX(), scale);

    backdrop.parallaxEnabled = false;
    backdrop.updateLayers(50.7f, 1);
    EXPECT_EQ(backdrop.lastX(), 50);  // stored even when parallax is off
    EXPECT_EQ(layer.x(), x);
}
