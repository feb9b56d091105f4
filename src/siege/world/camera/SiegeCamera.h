#pragma once
// Pans and zooms the level by moving and scaling the world's display, keeps the backdrop in
// step, eases the view back inside its limits, follows the flying projectile and carries the
// offset of a quake. Positions are scaled world units; screen pixels are those times the zoom.

#include <optional>

#include "platform/core/Lifetime.h"
#include "siege/world/misc/IPositionable.h"

class GraphicalWorld;
class ISiegeContext;

class SiegeCamera {
public:
    static constexpr double ZOOM_MIN = 0.75;
    static constexpr double ZOOM_MAX = 2;
    static constexpr double X_MIN = 0;
    static constexpr double Y_MIN = 0;
    static constexpr double BOUNDRIES_INTERPOLATION_XY = 0.15;
    static constexpr double DEFAULT_ZOOM = 1;

    explicit SiegeCamera(ISiegeContext& context);

    double x() const;
    void setX(double v);
    double y() const { return y_; }
    void setY(double v);
    double zoom() const;
    void setZoom(double v);

    void move(double dx, double dy = 0);
    void follow(const IPositionable& o);
    void onShot();
    void interpolateToBounds();
    void setOffset(double x, double y) {
        offsetX = x;
        offsetY = y;
    }
    void update();
    // Stops following the stage's resizes.
    void dispose() { resizes_.end(); }
    Guard guard() const { return life_.guard(); }

    double X_MAX;
    double Y_MAX;
    double offsetX = 0;
    double offsetY = 0;
    double zoomCenterX;
    bool dirty = true;
    bool followFlyingProj = false;
    bool allowComeback = false;
    std::optional<double> userSetZoom;

private:
    GraphicalWorld& sprite() const;

    ISiegeContext& context_;
    double y_ = 0;
    Lifetime life_;
    Lifetime resizes_;
};
