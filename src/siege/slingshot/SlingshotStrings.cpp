/*
 * Turns a pull into a bounded pocket position and draws the two strings from the posts to it.
 * Pulls, rest and the snap-back all go through setPocketPosition, which cuts the target with
 * reachOf and stores the angle and length that getStretchAngle and getStretchPower read. launchFor
 * applies the same cut without moving the band, and pullFor goes the opposite way.
 * setStringsPosition has to come first, as the strings start at the posts it stores.
 */
#include "siege/slingshot/SlingshotStrings.h"

#include <cmath>
#include <numbers>

#include "engine/display/SmartDisplayObject.h"
#include "engine/utils/Colors.h"
#include "global/Log.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "siege/SiegeContext.h"

namespace {
constexpr double PI = std::numbers::pi;
const char* ATLAS = "atlas_siege";
}  // namespace

SlingshotStrings::SlingshotStrings(std::shared_ptr<SmartDisplayObject> front,
                                   std::shared_ptr<SmartDisplayObject> back, SiegeContext& context)
    : string1(std::move(front)), string2(std::move(back)), context_(context) {
    projectileContainer = context_.worldAssets().getAtlasImage("misc/dot", ATLAS);
    projectileContainer->alignPivot();
    projectileContainer->setVisible(false);
    // The projectile sits between the strings.
    addChild(string2);
    addChild(projectileContainer);
    addChild(string1);
    for (auto* s : {string1.get(), string2.get()}) {
        // The pivot is in unscaled units, so the scaled height is divided by the scale: a height
        // of 8 at scale 0.5 gives 8. The string then turns about its middle line.
        s->setPivotY(s->height() / 2 / std::max(0.001f, s->scaleY()));
        s->setTouchable(true);
    }
}

void SlingshotStrings::setStringsPosition(Point post1, Point post2) {
    // Posts at (93, 42) and (136, 43) put the origin at (114.5, 42.5) and become (-21.5, -0.5) and
    // (21.5, 0.5).
    const Point centre{(post1.x + post2.x) / 2, (post1.y + post2.y) / 2};
    setPosition(centre.x, centre.y);
    post1_ = {post1.x - centre.x, post1.y - centre.y};
    post2_ = {post2.x - centre.x, post2.y - centre.y};
    string1->setPosition(post1_.x, post1_.y);
    string2->setPosition(post2_.x, post2_.y);
    setPocketPosition({0, 0});
}

void SlingshotStrings::setProjectile(std::shared_ptr<Texture> texture, double size) {
    projectileContainer->setTexture(std::move(texture));
    projectileContainer->setWidth(static_cast<float>(size));
    projectileContainer->setHeight(static_cast<float>(size));
    projectileContainer->alignPivot();
    projectileContainer->setVisible(true);
    projectileRadius = size * 0.5 + 4;
}

void SlingshotStrings::clearProjectile() {
    projectileContainer->setVisible(false);
    projectileRadius = 0;
}

// Shortens a pull that is too long and keeps its direction. The limit grows evenly with the angle
// from the shaft: 20 on it, 90 at 0.2 radians, 160 from 0.4 on.
Point SlingshotStrings::reachOf(Point target) {
    double px = target.x, py = target.y;
    double d = std::abs(std::atan2(py, px) - SHAFT_ANGLE);
    // Takes the shorter way round the circle: an angle of -3 is 4.61 from the shaft one way but
    // about 1.67 the other.
    if (d > PI) d = 2 * PI - d;
    d /= SHAFT_ANGLE_MAX_PROXIMITY;
    const double limit =
        d < 1 ? MAX_STRETCH_AT_SHAFT + (MAX_STRETCH - MAX_STRETCH_AT_SHAFT) * d : MAX_STRETCH;
    const double len = std::hypot(px, py);
    if (len > limit) {
        px *= limit / len;
        py *= limit / len;
    }
    return {static_cast<float>(px), static_cast<float>(py)};
}

// Repeats the sums of setPocketPosition, getStretchAngle and getStretchPower, and must change with
// them, or a computed launch would differ from the band's.
SlingshotStrings::Launch SlingshotStrings::launchFor(Point pull) {
    const Point p = reachOf(pull);
    return {PI - std::atan2(static_cast<double>(p.y), static_cast<double>(p.x)),
            std::hypot(static_cast<double>(p.x), static_cast<double>(p.y)) / MAX_STRETCH};
}

void SlingshotStrings::setPocketPosition(Point target) {
    pocket_ = reachOf(target);
    double px = pocket_.x, py = pocket_.y;
    const double a = std::atan2(py, px), len = std::hypot(px, py);
    // Angle and length are kept before the reach round the projectile is added, so its size does
    // not affect the power. A pull of 80 with a projectile of size 30 has power 0.5, while the
    // strings reach 80 + 19 = 99.
    angle_ = a;
    pull_ = len;
    projectileContainer->setPosition(pocket_.x, pocket_.y);
    projectileContainer->setRotation(static_cast<float>(a - PI / 2));
    // The strings wrap behind the projectile, so they reach past its centre by its radius.
    if (len > 0) {
        px *= (len + projectileRadius) / len;
        py *= (len + projectileRadius) / len;
    }
    length_ = std::hypot(px, py);
    if (std::isnan(length_)) error("Slingshot stretched to NaN?!");
    if (std::isnan(angle_)) error("Slingshot stretched to angle NaN?!");
    const Point end{static_cast<float>(px), static_cast<float>(py)};
    drawString(*string1, post1_, end);
    drawString(*string2, post2_, end);
    // The back string darkens as the band stretches.
    const double brightness = 1 - 0.5 * getStretchPower();
    string2->setColor(Colors::getGrayColor(brightness));
}

void SlingshotStrings::drawString(SmartDisplayObject& s, Point post, Point end) {
    const double dx = end.x - post.x, dy = end.y - post.y;
    // Width and height are set while the string is unturned, so that they apply along and across
    // it.
    s.setRotation(0);
    s.setWidth(static_cast<float>(std::hypot(dx, dy) + 1));
    s.setHeight(STRING_THICKNESS);
    s.setRotation(static_cast<float>(std::atan2(dy, dx)));
}

// Display y points down and world y up, so this both reverses and mirrors the pull. A pocket at
// (-1, 1), left and down, has angle 3/4 pi and gives pi / 4, up and to the right.
double SlingshotStrings::getStretchAngle() const { return PI - angle_; }

double SlingshotStrings::getStretchPower() const { return pull_ / MAX_STRETCH; }

// Angle 0 with power 0.5 gives a pull of 80 straight left.
Point SlingshotStrings::pullFor(double angle, double power) {
    // The pull is opposite to the launch; its length over the longest stretch is the power.
    const double a = PI - angle, len = power * MAX_STRETCH;
    return {static_cast<float>(len * std::cos(a)), static_cast<float>(len * std::sin(a))};
}

// Works because onRelease registers its tween with this object as the target.
void SlingshotStrings::reset() { context_.juggler().removeTweens(this); }

void SlingshotStrings::rest() {
    reset();
    setPocketPosition({0, 0});
}

void SlingshotStrings::onRelease() {
    // This also sets the projectile radius to 0, so during the swing the strings end at the pocket
    // itself.
    clearProjectile();
    reset();
    // The start is copied, since each update overwrites pocket_.
    const Point from = pocket_;
    auto progress = std::make_shared<float>(0);
    context_.juggler()
        .tween(life_.guard(), this, SNAP_BACK_TIME)
        .to([progress] { return *progress; }, [progress](float v) { *progress = v; }, 1)
        .ease(Ease::outElastic)
        .onUpdate([this, from, progress] {
            // The elastic ease runs past 1, which makes k negative and carries the pocket through
            // rest to the other side: from x = -80, a progress of 1.1 gives x = 8.
            const float k = 1 - *progress;
            setPocketPosition({from.x * k, from.y * k});
        });
}
