#pragma once
// The monkey at the left of every level, holding a forked stick whose band is a snake. The
// player pulls the band's pocket with the next projectile in it and lets go to fire. It shows the
// pull in five states, aims an arrow for the current pull and one for the previous shot, names the
// launch point and bounces what flies into the monkey's face. It decides nothing about shooting.

#include <memory>

#include "platform/display/Geometry.h"
#include "siege/graphics/SiegeIncorporialObject.h"
#include "siege/slingshot/SlingshotStrings.h"

class Image;
class Projectile;
class SiegeContext;
class SiegeObject;
class SmartDisplayObject;

class Slingshot : public SiegeIncorporialObject {
public:
    static constexpr int STATE_IDLE = 0;
    static constexpr int STATE_STRETCHED = 1;
    static constexpr int STATE_HIT = 2;
    static constexpr int STATE_STRETCHED_MAX = 3;
    static constexpr int STATE_OFF = 4;
    static constexpr float MONKEY_WIDTH = 156, MONKEY_HEIGHT = 161;
    static constexpr Point stringSpot1{93, 42};
    static constexpr Point stringSpot2{136, 43};
    static constexpr float PAD_WIDTH = 200, PAD_HEIGHT = 150, PAD_TOP = -25;
    static constexpr double STRETCHED_POWER = 0.2, MAX_POWER = 0.9;
    static constexpr double ARROW_IN = 0.35, ARROW_OUT = 0.2;
    // The face box, relative to the slingshot's position in world units.
    static constexpr double FACE_LEFT = 40, FACE_RIGHT = 80, FACE_TOP = 50, FACE_BOTTOM = 100;

    explicit Slingshot(SiegeContext& context);

    static std::shared_ptr<DisplayObject> getMonkeyLayer(int n, SiegeContext& context);

    bool loaded() const;
    int state() const { return state_; }
    void setState(int value, bool silent = false);
    void setProjectile(const Projectile& projectile);
    void setPocketPosition(Point position);
    void releaseProjectile();
    // The launch point in world coordinates.
    Point getCenterWorldPosition() const;
    void checkFaceHit(SiegeObject& object);
    void dispose();

    std::shared_ptr<SlingshotStrings> strings;
    bool showArrowOld = false;
    Image* arrow = nullptr;
    Image* arrowOld = nullptr;

private:
    void setStringLook(int look);

    SiegeContext& siege_;
    std::shared_ptr<SmartDisplayObject> head_;
    std::shared_ptr<SmartDisplayObject> snake_;
    int state_ = -1;
};
