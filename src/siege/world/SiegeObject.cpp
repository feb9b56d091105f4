/*
 * Keeps one physics body, its picture and the game's own copy of position and rotation in step,
 * and carries the object from entering play to disposal. The body's collision events feed the
 * contact list and the damage rules, and each frame the contacts and the object itself are offered
 * to the abilities. Death and disposal are separate steps: die() only marks the object and plays
 * its effects, while dispose() frees the body and picture and must come after it.
 */
#include "siege/world/SiegeObject.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/display/SmartDisplayObject.h"
#include "engine/utils/Angles.h"
#include "global/Log.h"
#include "platform/display/Juggler.h"
#include "siege/world/ISiegeContext.h"
#include "siege/world/SiegeWorld.h"
#include "siege/world/specials/SpecialProperties.h"

namespace {
constexpr int SPLINTERS_ON_DEATH = 11;
constexpr double TRIANGLE_SNAP = 0.1;
}  // namespace

SiegeObject::SiegeObject(ISiegeContext& context, std::string typename_, SiegeObjectMaterial material_,
                         SiegeObjectModel model_, std::shared_ptr<GraphicalObject> display,
                         const AbilityDescription* description)
    : typeName(std::move(typename_)),
      graphics(std::move(display)),
      material(std::move(material_)),
      model(model_),
      particleEmitter(context),
      context_(&context) {
    contacts.reserve(8);
    if (graphics && SiegeObjectShapes::isTriangle(model.shape)) graphics->triangular = true;
    if (description) {
        abilities_ = std::make_unique<SpecialProperties>(context, *this, *description);
        // The description overrides these switches only where it gives a value; otherwise both
        // stay true.
        if (description->raiseDust) raiseDust = *description->raiseDust;
        if (description->puffAnimation) puffAnimation = *description->puffAnimation;
    }
}

SiegeObject::~SiegeObject() = default;

void SiegeObject::setUid(unsigned value) {
    // Zero means that no ID has been set, so writing 0 does not use up the single write.
    if (uid_ != 0)
        throw std::logic_error(
            "Unique IDs can only be set once, but something tried to modify this one again");
    uid_ = value;
}

void SiegeObject::setX(double v) {
    // Without a body the stored coordinate stays unchanged too, whereas setRotation() keeps its
    // value even then.
    if (!physics) return warn("no physics..");
    physics->setX(v);
    x_ = v;
}

void SiegeObject::setY(double v) {
    if (!physics) return error("no physics..");
    physics->setY(v);
    y_ = v;
}

void SiegeObject::setRotation(double v) {
    if (physics) physics->setRotation(v);
    rotation_ = v;
}

void SiegeObject::setXY(double px, double py) {
    if (disposed_) return error("setXY() called on disposed SiegeObject");
    setX(px);
    setY(py);
}

// Gives distances from the centre to each side, not coordinates. Circles use the model's size, so
// a width of 40 gives 20 left and right; other shapes use the picture's box in its parent, which
// already reflects the rotation.
const Bounds& SiegeObject::bounds() {
    double hw = 0, hh = 0;
    if (SiegeObjectShapes::isCircle(model.shape)) {
        hw = model.dimensions.x / 2, hh = model.dimensions.y / 2;
    } else if (graphics) {
        const Rect r = graphics->getBounds(graphics->parent());
        hw = r.width / 2, hh = r.height / 2;
    }
    double left = hw, right = hw, below = hh, above = hh;
    // A triangle lying within 0.1 rad of one of four diagonal angles gets 0 on one side. At 0.8
    // rad the difference from 0.25 pi (about 0.785) is 0.015, so right becomes 0.
    if (SiegeObjectShapes::isTriangle(model.shape)) {
        const double r = Angles::clampRad(rotation_);
        const double pi = Angles::RAD180;
        if (std::abs(r - 1.75 * pi) < TRIANGLE_SNAP)
            below = 0;
        else if (std::abs(r - 1.25 * pi) < TRIANGLE_SNAP)
            left = 0;
        else if (std::abs(r - 0.75 * pi) < TRIANGLE_SNAP)
            above = 0;
        else if (std::abs(r - 0.25 * pi) < TRIANGLE_SNAP)
            right = 0;
    }
    bounds_ = Bounds(left, right, below, above);
    return bounds_;
}

void SiegeObject::setPhysics(const SiegeObjectMaterial& m, double width, double height,
                             SiegeObjectShape shape) {
    physics = std::make_unique<PhysicalObject>(m.physicsMaterial(), width, height, shape);
    // The body's link back to its owner is how a collision partner finds this object.
    physics->gameObject = this;
    physics->on<SiegeEvent>(
        SiegeEvent::COLLISION, [this](SiegeEvent& e) { onCollision(e.data); }, guard());
    physics->on<SiegeEvent>(
        SiegeEvent::COLLISION_END, [this](SiegeEvent& e) { onCollisionEnd(e.data); }, guard());
}

void SiegeObject::onEnterFrame() {
    if (disposed_) return onCriticalError("onEnterFrame() called on disposed SiegeObject");
    if (!physics) return onCriticalError("onEnterFrame() called on SiegeObject with no material");
    if (graphics && physics->anyNaNs())
        return onCriticalError("onEnterFrame() called on SiegeObject with NaN physics property");
    // The size is read again on each step, so the loop stays in range if a hook changes the list.
    // Dead contacts may still be listed and are skipped.
    if (!contacts.empty() && abilities_ && abilities_->hasContactHook()) {
        for (std::size_t i = 0; i < contacts.size(); ++i) {
            if (contacts[i]->alive()) abilities_->onContact(*contacts[i]);
        }
    }
    // Tested after the contact hooks, because a hook that kills this object also clears inPlay.
    if (abilities_ && inPlay) abilities_->onEnterFrame();
}

void SiegeObject::onAppear() {
    if (disposed_) return error("onAppear() called on disposed SiegeObject");
    inPlay = true;
    if (abilities_) abilities_->onAppear();
}

void SiegeObject::deregisterContact(SiegeObject& other) {
    auto it = std::find(contacts.begin(), contacts.end(), &other);
    if (it == contacts.end()) {
        warn("Tried to deregister a contact that was never registered. (" + toString() + "<-" +
             other.toString() + ")");
        return;
    }
    // Removes a single entry. A partner registered twice, once per collision, stays listed until a
    // second end arrives.
    contacts.erase(it);
}

void SiegeObject::onCollisionEnd(const CollisionData& e) {
    if (disposed_) return warn("onCollisionEnd() called on disposed SiegeObject (" + toString() + ")");
    if (!e.collider || !e.collider->gameObject) return;
    deregisterContact(*e.collider->gameObject);
}

void SiegeObject::onCriticalError(const std::string& message) {
    error("A critical error befell " + toString() + ": " + message);
    die();
}

void SiegeObject::playSoundDead() { context_->sounds().playSoundObjectDieDefault(); }

void SiegeObject::update() {
    if (disposed_) return error("update() called on disposed SiegeObject");
    if (!graphics || !physics) return;
    x_ = physics->x();
    y_ = physics->y();
    rotation_ = physics->rotation();
    placeDisplay();
}

void SiegeObject::placeDisplay() {
    if (!graphics || !physics) return;
    // The body's y axis points up and the display's points down, so y and rotation change sign: a
    // body at y 50 is drawn at -50 plus the offset.
    graphics->setX(static_cast<float>(physics->x()) + graphics->offsetX);
    graphics->setY(static_cast<float>(-physics->y()) + graphics->offsetY);
    graphics->setRotation(static_cast<float>(-physics->rotation()));
}

void SiegeObject::setDamageState(int state, bool particleBurst, bool silent) {
    // Repeating the current state does nothing, so burst and sound come once per change. State 2
    // asks for 3 particles; state 0 asks for none but may still play the sound.
    if (state == currentDamageState) return;
    currentDamageState = state;
    if (auto* smart = graphics ? dynamic_cast<SmartDisplayObject*>(graphics->rootLayer) : nullptr)
        smart->setState(state);
    if (particleBurst && state > 0)
        particleEmitter.burstParticles(static_cast<float>(x_), static_cast<float>(-y_), typeName, 1 + state,
                                       static_cast<float>(0.5 + model.surface * 0.4));
    if (!silent) playSoundDamaged();
}

void SiegeObject::die(bool fx, bool silent) {
    if (disposed_) return error("die() called on disposed SiegeObject");
    inPlay = false;
    if (!dead) {
        // Set before any effect or ability runs, so a nested die() skips this block and only sets
        // the dirty mark.
        dead = true;
        // Only the start of collisions is dropped; the end events still arrive and keep the
        // contact list correct.
        if (physics) physics->removeEventListeners(SiegeEvent::COLLISION);
        if (context_->disposed()) {
            dirtyMark_ = true;
            return;
        }
        if (fx) {
            const float dx = static_cast<float>(x_), dy = static_cast<float>(-y_);
            if (puffAnimation && context_->world())
                context_->world()->addEffectClip("Explosion/", dx, dy, model.surface * 0.5);
            particleEmitter.burstParticles(dx, dy, typeName, SPLINTERS_ON_DEATH,
                                           static_cast<float>(0.5 + model.surface * 0.4));
            if (!silent) playSoundDead();
        }
        // Abilities hear of the death even without effects, but not when it is silent. The death
        // sound needs both effects and a death that is not silent.
        if (!silent && abilities_) abilities_->onDeath();
    }
    // Makes dirty() true even when the body sleeps, so the world's frame pass still reaches the
    // dead object and removes it.
    dirtyMark_ = true;
}

void SiegeObject::dispose() {
    if (disposed_) return error("dispose() called on disposed SiegeObject");
    if (!dead) error("WTF man, I'm not dead yet!");
    context_->juggler().removeTweens(this);
    context_->uiJuggler().removeTweens(this);
    particleEmitter.dispose();
    if (abilities_) abilities_->dispose();
    if (physics) {
        physics->destroy();
        physics.reset();
    }
    if (graphics) {
        graphics->removeChildren(0, -1, false);
        graphics->removeFromParent(true);
        graphics.reset();
    }
    // Partners hold plain pointers to this object, so each must drop its entry before the object
    // goes away.
    for (SiegeObject* other : contacts) other->deregisterContact(*this);
    contacts.clear();
    // Listeners to REMOVED already see the object as disposed, and its guard has ended by then.
    disposed_ = true;
    life_.end();
    dispatchEventWith(EventType::REMOVED);
    removeEventListeners(EventType::REMOVED);
}
