/*
 * Reads x and zoom back from the place and scale of the world's sprite, and stores only y. The
 * setters move or scale the sprite and mark the view dirty. onShot() arms follow(), which eases
 * the view after a projectile, while interpolateToBounds() draws a view outside the limits back
 * in.
 */
#include "siege/world/camera/SiegeCamera.h"

#include <cmath>

#include "engine/utils/MathF.h"
#include "platform/display/Stage.h"
#include "siege/graphics/GraphicalWorld.h"
#include "siege/world/ISiegeContext.h"
#include "siege/world/SiegeWorld.h"

namespace {
constexpr double X_MAX_MARGIN = 20;
constexpr double GROUND_LINE = 0.88;
constexpr double FOLLOW_SCREEN = 0.3;
constexpr double FOLLOW_LIMIT = 1440;
constexpr double FOLLOW_RATE = 0.07, ZOOM_BACK_RATE = 0.04, ZOOM_OUT_RATE = 0.2;
constexpr double HIGH_SHOT = 0.75;
constexpr double JUMP_X = 180, JUMP_Y_LOW = 240, JUMP_Y_HIGH = 20, SNAP = 2;
constexpr double BUILD_MARGIN = 240;
}  // namespace

SiegeCamera::SiegeCamera(ISiegeContext& context) : context_(context) {
    SiegeWorld& world = *context.world();
    X_MAX = context.scaleFactor() * (world.worldBounds.x2() + X_MAX_MARGIN);
    Y_MAX = context.scaleFactor() * world.levelBounds.y2();
    // A new stage size moves the ground line, which stays at its share of the stage height.
    if (Stage* stage = context.root().stage())
        stage->on(
            EventType::RESIZE, [this] { update(); }, resizes_.guard());
    zoomCenterX = context.stageWidth() / 2;
    setZoom(DEFAULT_ZOOM);
}

GraphicalWorld& SiegeCamera::sprite() const { return context_.world()->graphics(); }

double SiegeCamera::x() const { return (offsetX - sprite().x()) / zoom(); }

void SiegeCamera::setX(double v) {
    // The inverse of x(): at zoom 2 with no offset, 100 puts the sprite at -200.
    sprite().setX(static_cast<float>(-v * zoom() + offsetX));
    sprite().updateBackground(static_cast<float>(-x()));
    dirty = true;
}

void SiegeCamera::setY(double v) {
    // Stored because the sprite's place is cut to whole pixels and could not give y back exactly.
    y_ = v;
    const int ground = static_cast<int>(context_.stageHeight() * GROUND_LINE);
    sprite().setY(static_cast<float>(ground + static_cast<int>(-v * zoom()) + offsetY));
    dirty = true;
}

double SiegeCamera::zoom() const { return sprite().scaleX() / context_.scaleFactor(); }

void SiegeCamera::setZoom(double v) {
    GraphicalWorld& s = sprite();
    const double scale = v * context_.scaleFactor();
    const double d = scale / s.scaleX();
    s.setScaleX(static_cast<float>(scale));
    s.setScaleY(static_cast<float>(scale));
    // Keeps the point under the screen column zoomCenterX where it is: with the sprite at 0 and
    // the centre at 400, doubling the scale moves the sprite to -400.
    s.setX(static_cast<float>(s.x() * d - (d - 1) * zoomCenterX));
    s.updateBackground(static_cast<float>(-x()));
    dirty = true;
}

void SiegeCamera::move(double dx, double dy) {
    setX(x() - dx / zoom());
    setY(y() - dy / zoom());
}

void SiegeCamera::onShot() {
    followFlyingProj = true;
    userSetZoom = zoom();
}

void SiegeCamera::follow(const IPositionable& o) {
    if (!followFlyingProj) return;
    const double m = FOLLOW_SCREEN * context_.stageWidth() / sprite().scaleX();
    // Never past the right edge of the world, which would only pull the camera back again.
    const double right = X_MAX - context_.stageWidth() / zoom();
    // Aims to hold the object 30% in from the left. On a stage 800 wide at scale 1, an object at
    // 1000 gives 760 if the right edge allows it, and from x 0 the first call moves the view by
    // 53.2. A smaller target is ignored, so the view follows only to the right.
    const double t = std::min((std::min(o.x(), FOLLOW_LIMIT - m) - m) * context_.scaleFactor(), right);
    if (x() < t) setX(x() + FOLLOW_RATE * (t - x()));
    if (userSetZoom && zoom() < *userSetZoom) setZoom(zoom() + ZOOM_BACK_RATE * (*userSetZoom - zoom()));
    if (o.y() > 0) {
        // With a stage 600 high and an object at 600 this is 0.75, and a zoom of 1 drops to 0.95.
        // It comes after the return to the user's zoom and pulls harder, so a high shot stays in
        // view.
        const double n = context_.stageHeight() * HIGH_SHOT / o.y();
        if (zoom() > n) setZoom(zoom() + ZOOM_OUT_RATE * (n - zoom()));
    }
}

void SiegeCamera::interpolateToBounds() {
    // Cleared first, so that a setter called below marks the view dirty again while it is still
    // easing.
    dirty = false;
    if (zoom() > ZOOM_MAX) setZoom(ZOOM_MAX);
    if (zoom() < ZOOM_MIN) setZoom(ZOOM_MIN);
    const double right = static_cast<int>(X_MAX - context_.stageWidth() / zoom());
    if (x() > right) {
        setX(MathF::interpolateFromTo(x(), right, BOUNDRIES_INTERPOLATION_XY, JUMP_X));
        if (std::abs(x() - right) < SNAP) setX(right);
    }
    if (x() < X_MIN) {
        setX(MathF::interpolateFromTo(x(), X_MIN, BOUNDRIES_INTERPOLATION_XY, JUMP_X));
        if (std::abs(x()) < SNAP) setX(X_MIN);
    }
    // Y_MIN is the upper limit of y. Outside build mode both limits are 0; in build mode, a stage
    // 600 high at zoom 1 with Y_MAX at 500 lets y go down to -140.
    const double lower = context_.buildMode() ? (context_.stageHeight() - BUILD_MARGIN) / zoom() - Y_MAX : 0;
    if (y() < lower) setY(MathF::interpolateFromTo(y(), lower, BOUNDRIES_INTERPOLATION_XY, JUMP_Y_LOW));
    if (y() > Y_MIN) setY(MathF::interpolateFromTo(y(), Y_MIN, BOUNDRIES_INTERPOLATION_XY, JUMP_Y_HIGH));
}

void SiegeCamera::update() {
    setX(x());
    // Works the sprite's height out again from the stored y, so a new stage height or offsetY
    // takes effect.
    setY(y());
}
