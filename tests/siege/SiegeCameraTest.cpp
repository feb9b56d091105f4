// The camera follows a shot out towards the tower and comes back to the slingshot once the level
// rests, and eases back inside its limits; every kind of object shows on its own display layer,
// at its world point with y turned.

#include "SiegeAbilityScene.h"
#include "platform/display/Quad.h"
#include "siege/graphics/GraphicalObject.h"
#include "siege/graphics/GraphicalWorld.h"
#include "siege/world/camera/SiegeCamera.h"

using namespace siegetest;

TEST(SiegeCamera, FollowsTheShotAndComesBackWhenAllRests) {
    Game g;
    g.load(tower());
    g.untilRest();
    SiegeCamera& camera = *g.context->camera();
    EXPECT_EQ(camera.x(), 0);
    Projectile& p = g.context->shoot(ProjectileFactory::STEEL, 0.35, 0.75);
    double farthest = 0;
    for (int i = 0; i < 60 && g.world().objects().back().get() == &p; ++i) {
        g.frames(1);
        farthest = std::max(farthest, camera.x());
        // Never ahead of the shot: it stays in the right part of the screen.
        EXPECT_LT(camera.x(), p.x());
    }
    EXPECT_GT(farthest, 200);
    g.untilRest();
    // The way back waits half a second and takes 1.66 s of real time.
    g.frames(60 * 3);
    EXPECT_NEAR(camera.x(), 0, 1);
    EXPECT_NEAR(g.world().graphics().x(), 0, 1);
}

TEST(SiegeCamera, ObjectsShowOnTheirLayersAtTheirWorldPoints) {
    AbilityScene s;
    s.blocksAt({{800, 16, 0, WOOD, SQUARE_M}});
    GraphicalWorld& gw = s.world().graphics();
    Block& b = *s.block(0);
    Projectile& p = s.place(ProjectileFactory::TNT, 900, 200);
    s.frames(1);
    for (SiegeObject* o : {static_cast<SiegeObject*>(&b), static_cast<SiegeObject*>(&p)}) {
        EXPECT_EQ(o->graphics->parent(), &gw.layer(GraphicalWorld::LAYER_GAME_DYNAMIC)) << o->toString();
        EXPECT_NEAR(o->graphics->x(), o->x(), 1e-3);
        EXPECT_NEAR(o->graphics->y(), -o->y(), 1e-3);
    }
    const int clips = gw.layer(GraphicalWorld::LAYER_FX_FRONT_ANIMATIONS).numChildren();
    s.context->tap(0, 0);
    EXPECT_GT(gw.layer(GraphicalWorld::LAYER_FX_FRONT_ANIMATIONS).numChildren(), clips);
    // The thorns and the scenery stay on the static layer; nothing of the level is there.
    EXPECT_GE(gw.layer(GraphicalWorld::LAYER_GAME_STATIC).numChildren(), 2);
}

// Each bounds pass clamps the zoom at once and eases x and y back towards their limits: 15 % of
// the way, but first to within 180 (x), 240 (below) or 20 (above) of the limit; x snaps onto its
// limit within 2, y never does.
TEST(SiegeCamera, BoundsPassesEaseTheViewBackInsideItsLimits) {
    struct Case {
        const char* what;
        double zoom, x, y;
        char axis;  // 'z', 'x' or 'y': what the passes are seen on
        std::vector<double> passes;
        double settles;  // where it ends after many passes
    };
    const Case cases[] = {
        {"a pinch to 2.4", 2.4, 300, 0, 'z', {2, 2}, 2},
        {"a pinch to 0.5", 0.5, 0, 0, 'z', {0.75, 0.75}, 0.75},
        {"left of the slingshot", 1, -500, 0, 'x', {-180, -153, -130.05}, 0},
        {"past the right limit of 33 at zoom 0.75", 0.75, 100, 0, 'x', {89.95}, 33},
        {"below the ground", 1, 0, 100, 'y', {20, 17, 14.45}, 0},
        {"far above the level", 1, 0, -300, 'y', {-240, -204}, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Game g;
        SiegeCamera& camera = *g.context->camera();
        camera.setZoom(k.zoom);
        camera.setX(k.x);
        camera.setY(k.y);
        auto seen = [&] { return k.axis == 'z' ? camera.zoom() : k.axis == 'x' ? camera.x() : camera.y(); };
        for (double want : k.passes) {
            camera.interpolateToBounds();
            EXPECT_NEAR(seen(), want, 1e-3);
        }
        for (int i = 0; i < 200; ++i) camera.interpolateToBounds();
        if (k.axis == 'y') {
            EXPECT_NEAR(seen(), k.settles, 1e-6);
        } else {
            EXPECT_EQ(seen(), k.settles);
        }
    }
}

// A late effect after the world's picture has gone is reported and shown nowhere, yet its
// caller may still tween it until the frame ends.
TEST(SiegeCamera, ALayerAskedForAfterTheWorldsPictureIsDisposedTakesNothing) {
    Game g;
    Errors errors;
    auto gw = std::make_shared<GraphicalWorld>(*g.context, g.world().worldBounds, g.world().levelBounds);
    gw->dispose();
    auto late = std::make_shared<Quad>(4.0f, 4.0f);
    std::weak_ptr<Quad> watch = late;
    Quad* raw = gw->addChildToLayer(GraphicalWorld::LAYER_FX_FRONT_PARTICLES, std::move(late));
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(raw, watch.lock().get());
    EXPECT_EQ(raw->parent(), nullptr);
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_TRUE(errors.contains("Layers is null"));
}

TEST(SiegeCamera, AShotOverTheTowerTakesTheCameraToTheWorldsRightEdgeAndNoFurther) {
    Game g;
    g.load(tower());
    g.untilRest();
    SiegeCamera& camera = *g.context->camera();
    const double right = camera.X_MAX - g.context->stageWidth() / camera.zoom();
    g.context->shoot(ProjectileFactory::STEEL, 0.8, 1);
    double farthest = 0;
    for (int i = 0; i < 240; ++i) {
        g.frames(1);
        farthest = std::max(farthest, camera.x());
        ASSERT_LE(camera.x(), right + 1e-6) << "frame " << i;
    }
    EXPECT_NEAR(farthest, right, 2);
}
