#pragma once
// The slingshot's band: two strings from the fork's posts to the pocket, and the pocket with the
// loaded projectile. It bounds the player's pull, draws the strings to it and yields the launch
// angle and power; when let go the pocket swings back to rest. Positions are in the band's frame:
// display axes (y down) with the origin midway between the posts.

#include <memory>

#include "platform/core/Lifetime.h"
#include "platform/display/Geometry.h"
#include "siege/graphics/GraphicalObject.h"

class Image;
class SiegeContext;
class SmartDisplayObject;
class Texture;

class SlingshotStrings : public GraphicalObject {
public:
    static constexpr double MAX_STRETCH = 160;
    static constexpr double MAX_STRETCH_AT_SHAFT = 20;
    // The fork's handle, from +x towards +y (down): a little left of straight down.
    static constexpr double SHAFT_ANGLE = 1.61;
    static constexpr double SHAFT_ANGLE_MAX_PROXIMITY = 0.4;
    static constexpr float STRING_THICKNESS = 8;
    static constexpr double SNAP_BACK_TIME = 1;

    SlingshotStrings(std::shared_ptr<SmartDisplayObject> front, std::shared_ptr<SmartDisplayObject> back,
                     SiegeContext& context);

    // The posts in the slingshot picture's display coordinates; the pocket goes to rest.
    void setStringsPosition(Point post1, Point post2);
    void setProjectile(std::shared_ptr<Texture> texture, double size);
    void clearProjectile();
    void setPocketPosition(Point p);
    // The world direction opposite to the pull, from 0 to 2 pi.
    double getStretchAngle() const;
    double getStretchPower() const;
    // Where the pocket is pulled, in the band's frame, to launch at this world angle (radians)
    // with this power. The band cuts a pull beyond its reach at that angle to the reach.
    static Point pullFor(double angle, double power);
    // The launch that a pull to this point gives: the band cuts it to its reach and holds it in
    // single precision, as it holds a finger's, and the angle and power follow from that.
    struct Launch {
        double angle, power;
    };
    static Launch launchFor(Point pull);
    // Stops the snap-back and leaves the pocket where it is.
    void reset();
    // Stops the snap-back and puts the pocket at rest.
    void rest();
    void onRelease();
    Point pocket() const { return pocket_; }

    std::shared_ptr<Image> projectileContainer;
    double projectileRadius = 0;
    std::shared_ptr<SmartDisplayObject> string1;
    std::shared_ptr<SmartDisplayObject> string2;

private:
    void drawString(SmartDisplayObject& string, Point post, Point end);
    static Point reachOf(Point target);

    SiegeContext& context_;
    Point post1_{}, post2_{};
    Point pocket_{};
    double angle_ = 0;
    // The pocket's distance from rest, and the strings' reach past it round the projectile.
    double pull_ = 0;
    double length_ = 0;
    Lifetime life_;
};
