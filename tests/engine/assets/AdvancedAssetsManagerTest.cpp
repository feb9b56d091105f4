/*
 * Loads small generated pictures and an atlas through AdvancedAssetsManager and checks what its
 * getters return before, during and after a load. Each test writes its files first, then starts
 * init, which finishes only while frames are run. Errors logged on the way gather in a catcher
 * that the tests empty with take(), so each check sees just the reports since the last one. Tiling
 * and the solid textures are checked by drawing into a RenderTexture and reading the pixels back.
 */
#include "engine/assets/AdvancedAssetsManager.h"

#include <gtest/gtest.h>

#include "engine/EngineTestSupport.h"
#include "engine/assets/SolidTextures.h"
#include "platform/display/Juggler.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Sprite.h"
#include "support/Gpu.h"

using namespace enginetest;

namespace {

// A strip of four 4 x 4 frames of an animation, and one still picture, in one atlas.
constexpr const char* ATLAS_XML = R"(<TextureAtlas imagePath="sheet.png">
    <SubTexture name="walk_0002" x="4" y="0" width="4" height="4"/>
    <SubTexture name="walk_0001" x="0" y="0" width="4" height="4"/>
    <SubTexture name="walk_0003" x="8" y="0" width="4" height="4"/>
    <SubTexture name="still" x="12" y="0" width="4" height="4"/>
</TextureAtlas>)";

class AdvancedAssets : public GpuTest {
protected:
    // The placeholder lies outside "pack/", the only path the tests pass to init, and is still
    // found under its name. The sheet is 16 x 4 to hold the four frames of the atlas.
    void SetUp() override {
        folder.picture("assets/NoTextureTexture.png", solid(8, 8, 0xFF00FF));
        folder.picture("pack/plain.png", solid(100, 40, 0xFFFFFF));
        folder.picture("pack/sheet.png", solid(16, 4, 0x00FF00));
        folder.write("pack/sheet.xml", std::string(ATLAS_XML));
    }
    // A timeout here ends only this helper; the calling test runs on and fails at its own checks.
    void initAndWait(AdvancedAssetsManager& m, float scale = 1) {
        m.init(scale, {}, {"pack/"});
        ASSERT_TRUE(runFramesUntil([&] { return m.assetsReady(); }));
    }
    AssetFolder folder;
    ErrorCatcher errors;
};

}  // namespace

TEST_F(AdvancedAssets, ScalesPicturesAndIsReadyBeforeTheLastProgressReport) {
    AdvancedAssetsManager m;
    std::vector<std::pair<float, bool>> progress;
    // Notes at each report whether the manager already calls itself ready.
    m.init(0.5f, [&](float r) { progress.emplace_back(r, m.assetsReady()); }, {"pack/"});
    // Before the load has finished, only the getter that must have a picture refuses.
    EXPECT_THROW(m.getTexture("plain"), AssetsNotReady);
    EXPECT_FALSE(m.getAtlasTexture("still", "sheet"));  // no atlas yet, and no placeholder yet either
    // The reports come in the order of the two calls above, and their spelling must match the
    // logged text.
    EXPECT_EQ(errors.take(), (std::vector<std::string>{"COUDN'T LOAD TEXTURE, ASSETS NOT READY",
                                                       "Could not find atlas sheet"}));
    ASSERT_TRUE(runFramesUntil([&] { return m.assetsReady(); }));
    ASSERT_FALSE(progress.empty());
    // Ready must hold at the report of 1 and at no earlier one, so a caller may fetch assets from
    // within the last report.
    for (const auto& [ratio, ready] : progress) EXPECT_EQ(ready, ratio >= 1) << ratio;
    EXPECT_EQ(progress.back().first, 1.0f);
    // The picture is 100 pixels wide, and at a scale of 0.5 that makes 100 / 0.5 = 200 units.
    EXPECT_FLOAT_EQ(m.getImage("plain")->width(), 200);
    EXPECT_FLOAT_EQ(m.scaleFactor(), 0.5f);
    EXPECT_TRUE(errors.take().empty());
}

TEST_F(AdvancedAssets, MissingAssetsAreReportedAndReplacedByThePlaceholder) {
    AdvancedAssetsManager m;
    initAndWait(m);
    // Fetched first because the cases recognise the placeholder by comparing pointers, not pixels.
    const auto placeholder = m.getTexture("NoTextureTexture");
    ASSERT_TRUE(placeholder);
    struct Case {
        std::function<std::shared_ptr<Texture>()> get;
        bool placeholder;
        std::vector<std::string> reports;
    };
    // Every getter must give a usable texture and exactly one report for a missing asset. The list
    // getter must hold the placeholder too, since at(0) throws on an empty list.
    const Case cases[] = {
        {[&] { return m.getAtlasTexture("still", "sheet"); }, false, {}},
        {[&] { return m.getAtlasTexture("still", "nosuch"); }, true, {"Could not find atlas nosuch"}},
        {[&] { return m.getAtlasTexture("gone", "sheet"); },
         true,
         {"Could not find texture gone in atlas sheet"}},
        {[&] { return m.getTexture("still"); }, false, {}},  // entries of atlases count as textures
        {[&] { return m.getTexture("gone"); }, true, {"Could not find image gone"}},
        {[&] { return m.getAtlasTextures("x", "nosuch").at(0); }, true, {"Could not find atlas nosuch"}},
        {[&] { return m.getAtlasImage("gone", "sheet")->texture(); },
         true,
         {"Could not find texture gone in atlas sheet"}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto t = cases[i].get();
        ASSERT_TRUE(t) << i;
        EXPECT_EQ(t == placeholder, cases[i].placeholder) << i;
        EXPECT_EQ(errors.take(), cases[i].reports) << i;
    }
    // With false the caller asks to handle the absence itself: no placeholder and no report.
    EXPECT_EQ(m.getTexture("gone", false), nullptr);
    EXPECT_TRUE(errors.take().empty());
    // The prefix picks three of the four entries; "still" is left out.
    EXPECT_EQ(m.getAtlasTextures("walk_", "sheet").size(), 3u);
    // With both flags set the image takes touches with a hand cursor and turns about its centre,
    // which for 100 x 40 is (50, 20).
    auto image = m.getImage("plain", true, true);
    EXPECT_EQ(image->name(), "plain");
    EXPECT_TRUE(image->touchable() && image->useHandCursor());
    EXPECT_EQ(image->pivotX(), 50);
    EXPECT_EQ(image->pivotY(), 20);
}

TEST_F(AdvancedAssets, AnimationsTakeTheirFramesInNameOrderAndFallBackToOnePlaceholderFrame) {
    AdvancedAssetsManager m;
    initAndWait(m);
    auto atlas = m.getTextureAtlas("sheet");
    auto walk = m.getAtlasMovie("walk_", "sheet", 12);
    ASSERT_EQ(walk->numFrames(), 3);
    EXPECT_EQ(walk->fps(), 12);
    EXPECT_FALSE(walk->touchable());
    // The atlas lists walk_0002 before walk_0001, so this fails if the frames are taken in file
    // order.
    EXPECT_EQ(walk->texture(), atlas->getTexture("walk_0001"));

    auto missing = m.getAtlasMovie("walk_", "nosuch");
    EXPECT_EQ(missing->numFrames(), 1);
    // No rate was passed, so this is the default.
    EXPECT_EQ(missing->fps(), 30);
    EXPECT_EQ(missing->texture(), m.getTexture("NoTextureTexture"));
    EXPECT_EQ(errors.take(), std::vector<std::string>{"Could not find atlas nosuch"});

    Juggler juggler;
    auto played = m.getAndPlayAnimation("walk_", "sheet", &juggler, 10);
    EXPECT_TRUE(juggler.contains(played.get()));
    // At 10 frames a second each frame lasts 0.1 s, so 0.15 s falls in the second one, index 1.
    juggler.advanceTime(0.15);
    EXPECT_EQ(played->currentFrame(), 1);
    EXPECT_EQ(played->texture(), atlas->getTexture("walk_0002"));
}

TEST_F(AdvancedAssets, TilingWidensTheImageAndRepeatsThePicture) {
    // Left half red, right half blue: four repetitions give four red-blue pairs.
    Bitmap pair = solid(10, 10, 0xFF0000);
    // Only red and blue change; alpha stays at 255, so the premultiplied bytes remain valid.
    for (int y = 0; y < 10; ++y)
        for (int x = 5; x < 10; ++x) pair.at(x, y)[0] = 0, pair.at(x, y)[2] = 255;
    // Has to be written before init, which loads the folder.
    folder.picture("pack/pair.png", pair);
    AdvancedAssetsManager m;
    initAndWait(m);
    auto image = m.getImage("pair");
    // tileImage changes the image it is given and returns that same object; ownership stays with
    // the caller.
    EXPECT_EQ(&AdvancedAssetsManager::tileImage(*image, 4), image.get());
    EXPECT_FLOAT_EQ(image->width(), 40);
    EXPECT_FLOAT_EQ(image->height(), 10);
    RenderTexture target(40, 10);
    // One target pixel for each unit of the widened image, so no scaling blurs the borders between
    // the colours.
    target.draw(*image, Matrix{});
    const Bitmap out = target.readPixels();
    for (int x = 0; x < 40; ++x) {
        // Each repetition is 10 pixels wide: x = 23 gives 3, red, and x = 27 gives 7, blue.
        const bool red = x % 10 < 5;
        EXPECT_EQ(out.at(x, 5)[0], red ? 255 : 0) << x;
        EXPECT_EQ(out.at(x, 5)[2], red ? 0 : 255) << x;
    }
}

TEST_F(AdvancedAssets, DisposeCancelsLoadingAndReleasesEverything) {
    AdvancedAssetsManager m;
    int calls = 0;
    m.init(1, [&](float) { ++calls; }, {"pack/"});
    // No frame has run since init, so the load cannot have reported yet.
    m.dispose();
    // At least 100 ms of frames, to give a load that was not cancelled the chance to report.
    runFrames(50);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(m.assetsReady());
    EXPECT_THROW(m.getTexture("plain"), AssetsNotReady);
    // Unlike getTexture, this getter answers with an empty pointer instead of throwing.
    EXPECT_FALSE(m.getTextureAtlas("sheet"));
}

TEST_F(AdvancedAssets, SolidTexturesHoldPremultipliedColours) {
    // Must come before the table, which copies the shared pointers as it is built.
    SolidTextures::init();
    struct Case {
        std::shared_ptr<Texture> texture;
        std::array<int, 4> rgba;
    };
    // Colour channels are already multiplied by alpha: at 75 % a full channel is 0.75 * 255, about
    // 191, and the alpha is 191 as well. Opaque colours keep their own bytes.
    const Case cases[] = {
        {SolidTextures::black75, {0, 0, 0, 191}},       {SolidTextures::white50, {128, 128, 128, 128}},
        {SolidTextures::green75, {26, 191, 0, 191}},    {SolidTextures::blue75, {0, 77, 191, 191}},
        {SolidTextures::cyan100, {187, 255, 255, 255}}, {SolidTextures::clear, {0, 0, 0, 0}},
        {SolidTextures::snakish, {34, 102, 0, 255}},    {SolidTextures::red50, {128, 0, 0, 128}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        ASSERT_TRUE(cases[i].texture) << i;
        Image image(cases[i].texture);
        image.setQuadSize(4, 4);  // stretched, as its users do
        RenderTexture target(4, 4);
        target.draw(image, Matrix{});
        const Bitmap out = target.readPixels();
        // A tolerance of 1 allows for rounding, as half of 255 is 127.5.
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(out.at(2, 2)[c], cases[i].rgba[c], 1) << i << " channel " << c;
    }
}
