/*
 * Runs the monkey's looks, the band and the aiming arrows from one state value. During a pull,
 * setPocketPosition moves the band, reads back the power the band allows and picks the state from
 * it; setState then changes looks, sounds and the projectile's visibility. releaseProjectile lets
 * the band swing back and keeps the arrow's pose for the next pull. Only setState changes state_,
 * and it keeps the old value until its end, because the choice of sound depends on it.
 */
#include "siege/slingshot/Slingshot.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/display/SmartDisplayObject.h"
#include "global/Log.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "siege/SiegeContext.h"
#include "siege/game/SiegeSoundsController.h"
#include "siege/physics/adapter/PhysicalObject.h"
#include "siege/world/SiegeObject.h"
#include "siege/world/SiegeWorld.h"
#include "siege/world/projectiles/Projectile.h"

namespace {
const char* ATLAS = "atlas_siege";
// These index the pictures of a SmartDisplayObject in the order its constructor receives them, so
// the arguments in getMonkeyLayer must keep the order idle, stretched, hit, max. The strings have
// just the first two.
constexpr int LOOK_IDLE = 0, LOOK_STRETCHED = 1, LOOK_HIT = 2, LOOK_MAX = 3;

std::shared_ptr<SmartDisplayObject> snakeline(SiegeContext& c) {
    auto& a = c.worldAssets();
    return std::make_shared<SmartDisplayObject>("snakeline", a.getAtlasImage("monkey/snakeline2", ATLAS),
                                                a.getAtlasImage("monkey/snakeline", ATLAS));
}

template <class T>
std::shared_ptr<T> sized(std::shared_ptr<T> o, int n) {
    o->setWidth(Slingshot::MONKEY_WIDTH);
    o->setHeight(Slingshot::MONKEY_HEIGHT);
    o->setName("monkeyLayer" + std::to_string(n));
    return o;
}
}  // namespace

// Layers 2 and 4 must stay SmartDisplayObjects: the constructor casts them to that type without a
// check. Any number outside 1 to 5 throws.
std::shared_ptr<DisplayObject> Slingshot::getMonkeyLayer(int n, SiegeContext& c) {
    auto& a = c.worldAssets();
    Juggler* j = &c.juggler();
    switch (n) {
        case 1: return sized(a.getAtlasImage("monkey/Monkey_1/1", ATLAS), n);
        case 2:
            return sized(std::make_shared<SmartDisplayObject>(
                             a.getAndPlayAnimation("monkey/Monkey_2/Idle/", ATLAS, j, 10),
                             a.getAtlasImage("monkey/Monkey_2/Stretched/1", ATLAS),
                             a.getAndPlayAnimation("monkey/Monkey_2/Hit/", ATLAS, j, 15),
                             a.getAtlasImage("monkey/Monkey_2/StretchedMax/1", ATLAS)),
                         n);
        case 3: return sized(a.getAtlasImage("monkey/Monkey_3/1", ATLAS), n);
        case 4:
            return sized(std::make_shared<SmartDisplayObject>(
                             a.getAndPlayAnimation("monkey/Monkey_4/Idle/", ATLAS, j, 15),
                             a.getAtlasImage("monkey/Monkey_4/Stretched/1", ATLAS),
                             a.getAtlasImage("monkey/Monkey_4/Hit/1", ATLAS),
                             a.getAndPlayAnimation("monkey/Monkey_4/StretchedMax/", ATLAS, j, 15)),
                         n);
        case 5: return sized(a.getAtlasImage("monkey/Monkey_5/1", ATLAS), n);
        default: throw std::invalid_argument("Unrecognized monkey layer - " + std::to_string(n));
    }
}

Slingshot::Slingshot(SiegeContext& c)
    : SiegeIncorporialObject(c, std::make_shared<GraphicalObject>()), siege_(c) {
    graphics->centerX = graphics->centerY = false;
    graphics->setName("slingshot");
    // A pad that catches a pull near the monkey where the picture is transparent.
    auto pad = std::make_shared<Quad>(PAD_WIDTH, PAD_HEIGHT, 0xffffff);
    pad->setPosition(0, PAD_TOP);
    pad->setAlpha(0);
    graphics->addChild(pad);
    graphics->addChild(getMonkeyLayer(1, c));
    head_ = std::static_pointer_cast<SmartDisplayObject>(getMonkeyLayer(2, c));
    graphics->addChild(head_);
    graphics->addChild(getMonkeyLayer(3, c));
    // Each string gets an object of its own, since the two are turned, stretched and coloured
    // separately.
    strings = std::make_shared<SlingshotStrings>(snakeline(c), snakeline(c), c);
    // On its posts first: the arrows stand at its centre.
    strings->setStringsPosition(stringSpot1, stringSpot2);
    // Children are drawn in the order they are added, so the band lies over layers 1 to 3 and
    // under layers 4 and 5.
    graphics->addChild(strings);
    snake_ = std::static_pointer_cast<SmartDisplayObject>(getMonkeyLayer(4, c));
    graphics->addChild(snake_);
    graphics->addChild(getMonkeyLayer(5, c));
    auto old = c.worldAssets().getAtlasImage("misc/arrowOld", ATLAS);
    auto cur = c.worldAssets().getAtlasImage("misc/arrow", ATLAS);
    for (auto* a : {old.get(), cur.get()}) {
        // With the pivot at the bottom centre an arrow turns and grows from its foot, which stands
        // at the band's centre: (93 + 136) / 2 = 114.5 across and (42 + 43) / 2 = 42.5 down.
        a->alignPivot(HAlign::center, VAlign::bottom);
        a->setPosition(strings->x(), strings->y());
        a->setVisible(false);
        // The arrows lie on top of the band and must not take the touches meant for it.
        a->setTouchable(false);
    }
    // Plain pointers are enough here, as the graphics object keeps the arrows as its children.
    arrowOld = old.get();
    arrow = cur.get();
    graphics->addChild(old);
    graphics->addChild(cur);
    // state_ starts at -1, so this first call is not dropped as a repeat and really sets the idle
    // looks.
    setState(STATE_IDLE, true);
}

// The container's visibility is the record of a loaded projectile. setProjectile switches it on, a
// release switches it off, and a change of state sets it again.
bool Slingshot::loaded() const { return strings->projectileContainer->visible(); }

void Slingshot::setState(int value, bool silent) {
    // setPocketPosition calls this on every move of a pull, so the early return is what keeps
    // sounds and clips from starting again each time.
    if (value == state_) return;
    if (value < STATE_IDLE || value > STATE_OFF) {
        error("Unknown slingshot state - " + std::to_string(value));
        return;
    }
    SiegeSoundsController* sounds = siege_.siegeSounds();
    // Read before the switch, whose cases change the snake's look.
    const bool snakeMaxPlaying = snake_->currentStateN() == LOOK_MAX;
    switch (value) {
        case STATE_IDLE:
            head_->setState(LOOK_IDLE);
            // A max clip under way plays to its end and then rests.
            if (snakeMaxPlaying)
                snake_->resetState = LOOK_IDLE;
            else
                snake_->setState(LOOK_IDLE);
            setStringLook(0);
            break;
        case STATE_STRETCHED:
            head_->setState(LOOK_STRETCHED);
            if (snakeMaxPlaying)
                snake_->resetState = LOOK_STRETCHED;
            else
                snake_->setState(LOOK_STRETCHED);
            setStringLook(1);
            // Stops a snap-back still under way, which would go on moving the pocket against the
            // new pull.
            strings->reset();
            if (sounds && !silent) {
                // state_ still holds the previous state here: a pull out of idle has its own
                // sound, and a return from full stretch, for instance, gets the other.
                if (state_ == STATE_IDLE)
                    sounds->playSoundSlingshotPull();
                else
                    sounds->playSoundSlingshotPullMid();
            }
            break;
        case STATE_HIT:
            head_->resetState = LOOK_IDLE;
            head_->setState(LOOK_HIT, true);
            snake_->setState(LOOK_IDLE);
            break;
        case STATE_STRETCHED_MAX:
            head_->setState(LOOK_MAX);
            // The snake plays its max clip and then settles into the stretched look, while the
            // head keeps the max look.
            snake_->resetState = LOOK_STRETCHED;
            snake_->setState(LOOK_MAX, true);
            strings->reset();
            if (sounds && !silent) sounds->playSoundSlingshotPullMaxed();
            break;
        case STATE_OFF:
            head_->setState(LOOK_MAX);
            snake_->setState(LOOK_IDLE);
            break;
    }
    // Set after the switch, because the cases compare with the state being left.
    state_ = value;
    strings->projectileContainer->setVisible(value == STATE_STRETCHED || value == STATE_STRETCHED_MAX);
}

void Slingshot::setStringLook(int look) {
    strings->string1->setState(look);
    strings->string2->setState(look);
}

void Slingshot::setProjectile(const Projectile& projectile) {
    if (projectile.image) strings->setProjectile(projectile.image->texture(), projectile.size());
}

void Slingshot::setPocketPosition(Point position) {
    strings->setPocketPosition(position);
    const double p = strings->getStretchPower();
    // The power is the one left after the band has cut the pull. A pull of 32 gives 32 / 160 = 0.2
    // and is still idle, 80 gives 0.5 and is stretched, 144 gives 0.9 and is already the maximum.
    setState(p >= MAX_POWER ? STATE_STRETCHED_MAX : p > STRETCHED_POWER ? STATE_STRETCHED : STATE_IDLE);
    // The fade-in belongs to the first move after the arrow was hidden; later moves just turn and
    // scale it. The previous shot's arrow appears at the same moment, once there has been a shot.
    if (!arrow->visible()) {
        siege_.uiJuggler().removeTweens(arrow);
        arrow->setVisible(true);
        arrow->setAlpha(0);
        siege_.uiJuggler().tween(arrow, ARROW_IN).alpha(1);
        arrowOld->setVisible(showArrowOld);
    }
    arrow->setScale(static_cast<float>(p));
    // The arrow points up at rotation 0 and display rotation runs clockwise. A pull straight left
    // gives a launch angle of 0, hence a rotation of pi / 2, and the arrow points right.
    arrow->setRotation(static_cast<float>(std::numbers::pi / 2 - strings->getStretchAngle()));
}

void Slingshot::releaseProjectile() {
    // The snap-back begins here and survives the next call, because the idle case of setState does
    // not reset the strings.
    strings->onRelease();
    setState(STATE_IDLE);
    // The pose is copied before the fade below shrinks the arrow to nothing. The old arrow stays
    // hidden until the next pull shows it.
    arrowOld->setRotation(arrow->rotation());
    arrowOld->setScaleX(arrow->scaleX());
    arrowOld->setScaleY(arrow->scaleY());
    arrowOld->setVisible(false);
    showArrowOld = true;
    Image* a = arrow;
    siege_.uiJuggler().removeTweens(a);
    siege_.uiJuggler().tween(a, ARROW_OUT).alpha(0).scale(0).then([a] { a->setVisible(false); });
}

Point Slingshot::getCenterWorldPosition() const {
    return {static_cast<float>(x() + strings->x()), static_cast<float>(y() - strings->y() / 2)};
}

void Slingshot::checkFaceHit(SiegeObject& o) {
    // World y points up, so dy is the distance below the slingshot's position. An object 60 to the
    // right and 75 below is inside the face box; one exactly on an edge is not.
    const double dx = o.x() - x(), dy = y() - o.y();
    if (!(dx > FACE_LEFT && dx < FACE_RIGHT && dy > FACE_TOP && dy < FACE_BOTTOM)) return;
    // Only leftward movement counts. This lets a shot fly out to the right, and keeps an object
    // that has just been turned round from being hit again at the next check.
    if (!o.physics || o.physics->velocityX() >= 0) return;
    if (SiegeWorld* world = siege_.world())
        world->addEffectClip("Smoke", static_cast<float>(o.x()), static_cast<float>(-o.y()));
    o.physics->setVelocity(-o.physics->velocityX(), -o.physics->velocityY());
    setState(STATE_HIT);
}

void Slingshot::dispose() {
    // The snap-back runs on the context's juggler, so it is ended here before the picture is taken
    // away.
    siege_.juggler().removeTweens(strings.get());
    graphics->removeFromParent(true);
}
