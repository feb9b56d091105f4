/*
 * Covers small display helpers: pivots, objects with several states, gradients, turning rays, the
 * background dimmer and clips that remove themselves. Most tests need no GPU, since clips and rays
 * accept null textures and time or touches are fed in by hand. The last two use GpuTest because
 * they create a texture or read drawn pixels back.
 */
#include <gtest/gtest.h>

#include "engine/EngineTestSupport.h"
#include "engine/display/BackgroundDimmer.h"
#include "engine/display/Clips.h"
#include "engine/display/DisplayObjects.h"
#include "engine/display/LinearGradientQuad.h"
#include "engine/display/ShiningRays.h"
#include "engine/display/SmartDisplayObject.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/RenderTexture.h"
#include "support/Gpu.h"

using namespace enginetest;

namespace {

// Frames of a texture that is never drawn: only their count and size matter here.
std::shared_ptr<MovieClip> clip(int frames, float fps = 10) {
    // At the default 10 frames per second each frame lasts 0.1 s, from which the times in the clip
    // tests follow. The quad size is set by hand because null textures give none.
    std::vector<std::shared_ptr<Texture>> textures(frames, nullptr);
    auto mc = std::make_shared<MovieClip>(textures, fps);
    mc->setQuadSize(20, 10);
    mc->setLoop(false);
    return mc;
}

}  // namespace

TEST(DisplayObjects, PivotsAreIntegerHalvesAndKeepingInPlaceMovesByTheirChange) {
    Quad q(101, 51);
    // Halves are cut to whole numbers: 101 gives 50 and 51 gives 25.
    DisplayObjects::centerPivots(q);
    EXPECT_EQ(q.pivotX(), 50);
    EXPECT_EQ(q.pivotY(), 25);

    Sprite parent;
    auto* panel = parent.add<Quad>(101, 51);
    panel->setPosition(10, 20);
    const Point corner = panel->localToGlobal({0, 0});
    // This variant keeps the exact half, 50.5, and shifts the position by the same amount, so the
    // corner stays where it was on the screen.
    DisplayObjects::centerPivotsButKeepInPlace(*panel);
    EXPECT_FLOAT_EQ(panel->pivotX(), 50.5f);
    EXPECT_EQ(panel->localToGlobal({0, 0}), corner);

    Quad image(10, 10);
    image.setScale(2);
    // The same object is returned, with only its horizontal scale negated.
    EXPECT_EQ(&DisplayObjects::mirrored(image), &image);
    EXPECT_EQ(image.scaleX(), -2);
    EXPECT_EQ(image.scaleY(), 2);
}

TEST(SmartDisplayObject, ShowsOneStateAndSendsSizeAndPivotToEach) {
    auto a = std::make_shared<Quad>(101, 51, 0x112233);
    auto b = clip(3);
    // The null state is skipped and takes no index, so the clip becomes state 1.
    SmartDisplayObject treasure("Treasure", a, nullptr, b);
    EXPECT_EQ(treasure.name(), "Treasure");
    EXPECT_EQ(treasure.statesCount(), 2);
    EXPECT_EQ(treasure.currentStateN(), 0);
    EXPECT_TRUE(a->visible());
    EXPECT_FALSE(b->visible());
    EXPECT_FALSE(b->isPlaying());
    EXPECT_EQ(treasure.getStateAsMc(), nullptr);
    EXPECT_EQ(treasure.getStateAsMc(1), b.get());
    EXPECT_EQ(treasure.color(), 0x112233u);

    DisplayObjects::centerPivots(treasure);  // each state on its own size
    EXPECT_EQ(a->pivotX(), 50);
    EXPECT_EQ(b->pivotX(), 10);
    // The pivots go to the states, 101 / 2 = 50 and 20 / 2 = 10, and the container keeps its own
    // at zero.
    EXPECT_EQ(treasure.pivotX(), 0);
    treasure.setWidth(40);
    EXPECT_FLOAT_EQ(a->width(), 40);
    EXPECT_FLOAT_EQ(b->width(), 40);

    ErrorCatcher errors;
    // Without states the constructor still finishes and logs one error.
    SmartDisplayObject empty("Empty");
    EXPECT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages.at(0).find(
                  "cannot set state to [SmartDisplayObject Empty] because it has no states left"),
              std::string::npos);
}

TEST(SmartDisplayObject, AResetOnEndAnimationReturnsToTheResetStateOfThatMoment) {
    auto idle = std::make_shared<Quad>(10, 10);
    auto hit = clip(3);
    auto tired = std::make_shared<Quad>(10, 10);
    auto monkey = std::make_shared<SmartDisplayObject>(idle, hit, tired);
    hit->setCurrentFrame(2);
    // The second argument asks for a return to resetState when the clip ends. That field is read
    // at the end, so the change made below still counts.
    monkey->setState(1, true);
    EXPECT_EQ(hit->currentFrame(), 0);  // rewound
    EXPECT_TRUE(hit->isPlaying());
    monkey->resetState = 2;  // changed while the animation runs
    // The three frames last 0.3 s: at 0.2 the clip is still shown, and at 0.35 it has ended and
    // state 2 replaces it.
    hit->advanceTime(0.2);
    EXPECT_EQ(monkey->currentStateN(), 1);
    hit->advanceTime(0.15);
    EXPECT_EQ(monkey->currentStateN(), 2);
    EXPECT_TRUE(tired->visible());
    EXPECT_FALSE(hit->visible());
    EXPECT_FALSE(hit->isPlaying());
}

TEST(LinearGradientQuad, TheDirectionNamesTheEdgeOfTheFirstColour) {
    // Vertices: 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right.
    struct Case {
        LinearGradientQuad::Direction direction;
        std::array<int, 2> firstVertices;
    };
    const Case cases[] = {{LinearGradientQuad::DIRECTION_UP, {0, 1}},
                          {LinearGradientQuad::DIRECTION_RIGHT, {1, 3}},
                          {LinearGradientQuad::DIRECTION_DOWN, {2, 3}},
                          {LinearGradientQuad::DIRECTION_LEFT, {0, 2}}};
    LinearGradientQuad q(0xFF0000, 0x0000FF, 0.5f, 1);
    for (const auto& c : cases) {
        q.setDirection(c.direction);
        for (int v = 0; v < 4; ++v) {
            // The two vertices on the named edge take the first colour and its alpha of 0.5; the
            // other two take the second colour and alpha 1.
            const bool first = v == c.firstVertices[0] || v == c.firstVertices[1];
            EXPECT_EQ(q.vertexColor(v), first ? 0xFF0000u : 0x0000FFu) << static_cast<int>(c.direction) << v;
            EXPECT_EQ(q.vertexAlpha(v), first ? 0.5f : 1) << static_cast<int>(c.direction) << v;
        }
    }
    // The loop ended with DIRECTION_LEFT, so the second colour lies on the right, at vertices 1
    // and 3.
    q.setAlpha2(0.25f);  // recolours its two vertices at once
    EXPECT_EQ(q.vertexAlpha(1), 0.25f);
    EXPECT_EQ(q.vertexAlpha(3), 0.25f);
}

TEST(ShiningRays, TurnOnlyOnTheStage) {
    DisplayEngine engine(320, 240);
    auto rays = std::make_shared<ShiningRays>(nullptr, 100);
    // The rays are not on the stage yet, so this frame must not turn them.
    engine.advanceTime(0.016);
    EXPECT_EQ(rays->first().rotation(), 0);
    engine.stage().addChild(rays);
    engine.advanceTime(0.016);
    engine.advanceTime(0.016);
    // Two frames on the stage turn the pictures in opposite directions and by different amounts.
    EXPECT_FLOAT_EQ(rays->first().rotation(), 0.02f);
    EXPECT_FLOAT_EQ(rays->second().rotation(), -0.014f);
    EXPECT_FALSE(rays->first().touchable());
}

TEST(BackgroundDimmer, ATouchBegunOnItAndLiftedCallsBackWhileOnTheStage) {
    DisplayEngine engine(320, 240);
    Stage& stage = engine.stage();
    int clicks = 0;
    auto* other = stage.add<Quad>(10, 10);
    other->setPosition(300, 0);
    auto* dimmer = stage.add<BackgroundDimmer>(nullptr, [&] { ++clicks; });
    // The small quad is moved above the dimmer; otherwise the dimmer would take the touches at
    // 305, 5.
    stage.setChildIndex(other, 1);
    EXPECT_FLOAT_EQ(dimmer->width(), 2560);
    EXPECT_FLOAT_EQ(dimmer->height(), 1920);

    stage.touch(1, TouchPhase::began, 50, 50, 0);
    EXPECT_EQ(clicks, 0);
    stage.touch(1, TouchPhase::moved, 305, 5, 0.1);
    // A touch belongs to the object it began on, so lifting it over the other quad still counts as
    // a click on the dimmer.
    stage.touch(1, TouchPhase::ended, 305, 5, 0.2);
    EXPECT_EQ(clicks, 1);
    stage.touch(2, TouchPhase::began, 305, 5, 1);  // on the other quad
    // The reverse case: lifted over the dimmer but begun on the other quad, so there is no click.
    stage.touch(2, TouchPhase::ended, 50, 50, 1.1);
    EXPECT_EQ(clicks, 1);

    // Holds the dimmer while it is off the stage, so the touch can end on an object that still
    // exists.
    auto keep = dimmer->self();
    stage.touch(3, TouchPhase::began, 50, 50, 2);
    dimmer->removeFromParent();
    stage.touch(3, TouchPhase::ended, 50, 50, 2.1);
    EXPECT_EQ(clicks, 1);
}

TEST(Clips, AWeakClipLeavesItsParentOnItsFirstCompletion) {
    for (const bool dispose : {false, true}) {
        Sprite parent;
        auto mc = clip(2);
        mc->setLoop(true);
        // The clip loops, so it would play on if the weak listener did not take it from its
        // parent.
        parent.addChild(mc);
        Clips::makeWeak(*mc, dispose);
        // Two frames last 0.2 s: at 0.15 the clip is still in place, and at 0.25 its first cycle
        // has completed.
        mc->advanceTime(0.15);
        EXPECT_EQ(mc->parent(), &parent);
        mc->advanceTime(0.1);
        EXPECT_EQ(mc->parent(), nullptr);
        EXPECT_EQ(mc->disposed(), dispose);
        // A disposed clip is not used again, so only the other case goes on to a second cycle.
        if (dispose) continue;
        parent.addChild(mc);
        mc->advanceTime(0.2);  // the listener went with the first completion
        EXPECT_EQ(mc->parent(), &parent);
    }
}

class DisplayPictures : public GpuTest {};

TEST_F(DisplayPictures, RaysAreTwiceTheTruncatedRadius) {
    // The radius 100.9 is cut to 100 before doubling, which gives 200 and not 201.8.
    ShiningRays rays(Texture::fromBitmap(solid(64, 32, 0xFFFFFF)), 100.9f);
    EXPECT_FLOAT_EQ(rays.first().width(), 200);
    EXPECT_FLOAT_EQ(rays.second().height(), 200);
    EXPECT_EQ(rays.first().pivotX(), 32);  // centred on the picture before it was sized
    EXPECT_EQ(rays.first().pivotY(), 16);
}

TEST_F(DisplayPictures, AGradientGoesFromTransparentOnTheLeftToQuarterBlackOnTheRight) {
    LinearGradientQuad q(0, 0, 0, 0.25f, LinearGradientQuad::DIRECTION_LEFT, 64, 8);
    RenderTexture target(64, 8);
    // An opaque white ground makes the alpha of the black gradient readable from the red channel.
    target.clear(0xFFFFFF, 1);
    target.draw(q, Matrix{});
    const Bitmap out = target.readPixels();
    EXPECT_NEAR(out.at(0, 4)[0], 255, 3);
    // Black at alpha 0.25 over white leaves 255 * 0.75 = 191; in the middle alpha is 0.125, which
    // leaves 223.
    EXPECT_NEAR(out.at(63, 4)[0], 191, 3);
    EXPECT_NEAR(out.at(32, 4)[0], 223, 4);
}
