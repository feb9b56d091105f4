/*
 * Exercises the display tree from geometry to pixels: placing and measuring objects, finding the
 * touched one, passing events up to parents, and animating through the engine's juggler, whose
 * time moves only when a test advances it. Children are owned by their parent and handled here as
 * raw pointers, so the tests that dispose one go on using the pointer only until they empty the
 * graveyard. The drawing tests need the GPU fixture and render into textures.
 */
#include <gtest/gtest.h>

#include "platform/core/Graveyard.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Sprite.h"
#include "support/Gpu.h"

namespace {

Bitmap solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    Bitmap bmp(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto* p = bmp.at(x, y);
            p[0] = r, p[1] = g, p[2] = b, p[3] = 255;
        }
    return bmp;
}

}  // namespace

TEST(DisplayList, TransformsPivotsAndBounds) {
    auto root = std::make_shared<Sprite>();
    auto* child = root->add<Quad>(100, 50);
    child->setPosition(10, 20);
    child->setPivotX(50);
    child->setScale(2);
    // The pivot counts in unscaled units: the left edge lies at 10 - 50 * 2 = -90, and 100 by 50
    // doubles to 200 by 100.
    EXPECT_EQ(child->bounds(), (Rect{-90, 20, 200, 100}));
    EXPECT_EQ(root->bounds(), (Rect{-90, 20, 200, 100}));
    // The pivot is the point that scaling leaves in place, so local (50, 0) lands exactly on the
    // object's position.
    const Point global = child->localToGlobal({50, 0});
    EXPECT_FLOAT_EQ(global.x, 10);
    EXPECT_FLOAT_EQ(global.y, 20);
    // Width is set through the scale: 50 over the unscaled 100 gives 0.5, which replaces the 2
    // rather than multiplying it.
    child->setWidth(50);
    EXPECT_FLOAT_EQ(child->scaleX(), 0.5f);
}

// A picture is often sized before it is added: its own scale counts then too.
TEST(DisplayList, AnObjectWithoutParentMeasuresWithItsOwnScale) {
    Quad q(100, 40, 0xFFFFFF);
    q.setHeight(60);
    EXPECT_FLOAT_EQ(q.height(), 60);
    // Each setter changes its own axis alone, so the 60 / 40 = 1.5 from the height is still there
    // afterwards.
    q.setWidth(50);
    EXPECT_FLOAT_EQ(q.width(), 50);
    EXPECT_FLOAT_EQ(q.scaleY(), 1.5f);
}

TEST(DisplayList, HitTestSkipsHiddenAndUntouchableButNotTransparent) {
    Stage stage(200, 200);
    auto* below = stage.add<Quad>(100, 100);
    auto* above = stage.add<Quad>(100, 100);
    EXPECT_EQ(stage.hitTest({50, 50}), above);
    above->setAlpha(0);
    EXPECT_EQ(stage.hitTest({50, 50}), above);
    above->setTouchable(false);
    EXPECT_EQ(stage.hitTest({50, 50}), below);
    below->setVisible(false);
    // With no child left to take the point, the stage itself is the target, not null.
    EXPECT_EQ(stage.hitTest({50, 50}), &stage);
}

TEST(DisplayList, TouchTargetIsFixedAtTouchStartAndEventsBubble) {
    auto stage = std::make_shared<Stage>(200, 200);
    auto* box = stage->add<Sprite>();
    auto* button = box->add<Quad>(50, 50);
    int seenByBox = 0;
    std::vector<TouchPhase> phases;
    // The listener sits on the parent and asks for touches on the button, so it sees them only if
    // the event bubbles and keeps its first target.
    box->on<TouchEvent>(EventType::TOUCH, [&](TouchEvent& e) {
        ++seenByBox;
        if (auto* t = e.getTouch(button)) phases.push_back(t->phase);
    });
    stage->touch(0, TouchPhase::began, 10, 10, 0);
    stage->touch(0, TouchPhase::moved, 150, 150, 0.1);  // outside, still the button's
    stage->touch(0, TouchPhase::ended, 150, 150, 0.2);
    EXPECT_EQ(seenByBox, 3);
    EXPECT_EQ(phases, (std::vector{TouchPhase::began, TouchPhase::moved, TouchPhase::ended}));
}

TEST(DisplayList, ListenerMayRemoveItsOwnTargetDuringDispatch) {
    auto stage = std::make_shared<Stage>(200, 200);
    auto* button = stage->add<Quad>(50, 50);
    bool later = false;
    button->on(EventType::TRIGGERED, [&] { button->removeFromParent(true); });
    button->on(EventType::TRIGGERED, [&] { later = true; });
    button->dispatchEventWith(EventType::TRIGGERED);
    // Disposal dropped the second listener; the object itself lives until the frame ends.
    EXPECT_FALSE(later);
    EXPECT_TRUE(button->disposed());
    EXPECT_EQ(stage->numChildren(), 0);
    // Frees the disposed button now, so that it does not stay behind for the next test; the
    // pointer must not be used after this.
    Graveyard::empty();
}

TEST(DisplayList, TweensAndCallsBoundToADisposedOwnerAreDroppedUnrun) {
    DisplayEngine engine(100, 100);
    auto* q = engine.stage().add<Quad>(10, 10);
    bool completed = false, called = false;
    engine.juggler().tween(q, 1).alpha(0).then([&] { completed = true; });
    engine.juggler().delayedCall(
        0.5, [&] { called = true; }, q->guard());
    engine.advanceTime(0.25);
    EXPECT_NEAR(q->alpha(), 0.75f, 1e-5);
    // Disposal comes at 0.25 s, before the call is due at 0.5 s and the tween ends at 1 s; the
    // next step goes past both.
    q->removeFromParent(true);
    engine.advanceTime(1);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(called);
    Graveyard::empty();
}

TEST(DisplayList, DelayedTweenStartsFromValuesAtTheEndOfItsDelay) {
    DisplayEngine engine(100, 100);
    auto* q = engine.stage().add<Quad>(10, 10);
    engine.juggler().tween(q, 1).x(100).delay(0.5);
    // Set after the tween was made but within its delay, so this is the start value: halfway, x is
    // 50 + (100 - 50) / 2 = 75, where a start taken at creation would give 50.
    q->setX(50);
    engine.advanceTime(0.5);
    EXPECT_FLOAT_EQ(q->x(), 50);
    engine.advanceTime(0.5);
    EXPECT_FLOAT_EQ(q->x(), 75);
    // Overshoots the end, 1.6 s against 0.5 + 1, and the value has to stop at 100.
    engine.advanceTime(0.6);
    EXPECT_FLOAT_EQ(q->x(), 100);
}

TEST(DisplayList, ATweenOfNoDurationSetsItsValuesAndEndsAtOnce) {
    DisplayEngine engine(100, 100);
    auto* q = engine.stage().add<Quad>(10, 10);
    bool done = false;
    engine.juggler().tween(q, 0).alpha(0.3f).then([&] { done = true; });
    // Even a tween without duration waits for the juggler to advance; one step then sets the
    // value, calls the completion and drops the tween.
    engine.advanceTime(0.016);
    EXPECT_FLOAT_EQ(q->alpha(), 0.3f);
    EXPECT_TRUE(done);
    EXPECT_FALSE(engine.juggler().containsTweens(q));
}

TEST(DisplayList, RepeatingReversedTweenGoesThereAndBack) {
    DisplayEngine engine(100, 100);
    auto* q = engine.stage().add<Quad>(10, 10);
    // A repeat count of 0 does not mean a single run: after one way there and one back the juggler
    // still holds the tween.
    engine.juggler().tween(q, 1).y(10).repeat(0).reverse();
    engine.advanceTime(1);
    EXPECT_FLOAT_EQ(q->y(), 10);
    engine.advanceTime(0.5);
    EXPECT_FLOAT_EQ(q->y(), 5);
    engine.advanceTime(0.5);
    EXPECT_FLOAT_EQ(q->y(), 0);
    EXPECT_TRUE(engine.juggler().containsTweens(q));
}

TEST(DisplayList, AFrameWithATimeOfItsOwnHoldsItAtEveryRound) {
    auto shared = std::make_shared<MovieClip>(std::vector<std::shared_ptr<Texture>>(3, nullptr), 10);
    MovieClip& clip = *shared;
    clip.setFrameDuration(0, 2);
    // Ten frames a second give 0.1 s a frame, so the total is 2 + 0.1 + 0.1.
    EXPECT_DOUBLE_EQ(clip.totalTime(), 2.2);
    int completes = 0;
    clip.addEventListener(EventType::COMPLETE, [&](Event&) { ++completes; });
    // Frame 0 for 2 s, then frames 1 and 2 for 0.1 s each, and frame 0 again for 2 s.
    const std::pair<double, int> steps[] = {{1.9, 0}, {0.15, 1}, {0.1, 2}, {0.1, 0}, {1.9, 0}, {0.1, 1}};
    // The running time goes 1.9, 2.05, 2.15, 2.25; the last is past 2.2, so it wraps to 0.05 s
    // into frame 0 and counts one completion. The second round reaches 1.95 and 2.05, so frame 0
    // is held for its full 2 s again.
    for (auto [step, frame] : steps) {
        clip.advanceTime(step);
        EXPECT_EQ(clip.currentFrame(), frame) << "after " << step;
    }
    EXPECT_EQ(completes, 1);
    clip.setCurrentFrame(2);
    // Jumping to frame 2 also moves the time: 0.1 s uses up that frame and the rest falls into
    // frame 0.
    clip.advanceTime(0.15);
    EXPECT_EQ(clip.currentFrame(), 0);
}

class DrawingTest : public GpuTest {};

TEST_F(DrawingTest, QuadsOfOneTextureGoOutAsOneDrawCall) {
    DisplayEngine engine(320, 240);
    auto tex = Texture::fromBitmap(solid(8, 8, 255, 0, 0));
    for (int i = 0; i < 50; ++i) engine.stage().add<Image>(tex)->setPosition(i * 4.0f, i * 2.0f);
    // Drawn into a picture: the hidden window's own surface is no place for tests to draw.
    RenderTexture picture(320, 240);
    Gpu::get().setTarget(picture.texture()->gpu());
    // The counter covers the whole frame, so only the difference belongs to this render.
    const int before = Gpu::get().drawCallsThisFrame();
    engine.render();
    EXPECT_EQ(Gpu::get().drawCallsThisFrame() - before, 1);
    // The target is let go while the picture still exists; otherwise the GPU would keep pointing
    // at a texture whose owner is about to end.
    Gpu::get().setTarget(nullptr);
}

TEST_F(DrawingTest, RenderTextureHoldsWhatWasDrawnWithClipping) {
    auto sprite = std::make_shared<Sprite>();
    auto* q = sprite->add<Quad>(64, 64, 0x00FF00);
    (void)q;
    // The clip covers the left half of the quad, so x = 10 is drawn and x = 50 keeps the alpha of
    // 0 it had before.
    sprite->setClipRect(Rect{0, 0, 32, 64});
    RenderTexture rt(64, 64);
    rt.draw(*sprite, Matrix{});
    const Bitmap px = rt.readPixels();
    ASSERT_EQ(px.width, 64);
    EXPECT_EQ(px.at(10, 10)[1], 255);  // inside the clip: green
    EXPECT_EQ(px.at(50, 10)[3], 0);    // outside: untouched
}
