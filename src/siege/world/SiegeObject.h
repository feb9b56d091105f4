#pragma once
// The base of every object that takes part in the physics of a level: one body, one display,
// life, collision damage, damage states, death with effects and sound, the object's abilities,
// and the freeing of all of it when the world removes the object.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/geom/Bounds.h"
#include "platform/core/Lifetime.h"
#include "siege/events/SiegeEventDispatcher.h"
#include "siege/graphics/GraphicalObject.h"
#include "siege/graphics/ParticleEmitter.h"
#include "siege/physics/adapter/PhysicalObject.h"
#include "siege/world/misc/IPositionable.h"
#include "siege/world/misc/SiegeObjectMaterial.h"
#include "siege/world/misc/SiegeObjectModel.h"
#include "siege/world/specials/AbilityDescription.h"

class ISiegeContext;
class Projectile;
class SpecialProperties;

class SiegeObject : public SiegeEventDispatcher, public IPositionable {
public:
    static constexpr double STANDARD_LIFE = 100;

    SiegeObject(ISiegeContext& context, std::string typename_, SiegeObjectMaterial material,
                SiegeObjectModel model, std::shared_ptr<GraphicalObject> display,
                const AbilityDescription* abilities = nullptr);
    ~SiegeObject() override;

    bool ok() const { return physics != nullptr; }
    unsigned radius() const { return static_cast<unsigned>(static_cast<int>(model.dimensions.y) >> 1); }
    bool atMaxLife() const { return life >= STANDARD_LIFE; }
    bool noObjectContacts() const { return contacts.empty(); }
    bool alive() const { return !dead; }
    unsigned uid() const { return uid_; }
    // Set once; a second write throws.
    void setUid(unsigned value);
    double x() const override { return x_; }
    double y() const override { return y_; }
    void setX(double v) override;
    void setY(double v) override;
    double rotation() const { return rotation_; }
    void setRotation(double v);
    const Bounds& bounds();
    bool dirty() const { return (physics && !physics->asleep()) || dirtyMark_; }
    void setXY(double px, double py);
    void setPhysics(const SiegeObjectMaterial& material, double width, double height, SiegeObjectShape shape);

    virtual void onEnterFrame();
    void onAppear();
    virtual void onCollision(const CollisionData& e);
    void onCollisionEnd(const CollisionData& e);
    void registerContact(SiegeObject& other) { contacts.push_back(&other); }
    void deregisterContact(SiegeObject& other);
    virtual void heal() { life = STANDARD_LIFE; }
    virtual void damage(double amount, bool silent = false);
    virtual void die(bool fx = true, bool silent = false);
    void onCriticalError(const std::string& message);
    virtual void dispose();
    void setDamageState(int state, bool particleBurst = true, bool silent = false);
    virtual void playSoundDamaged() {}
    virtual void playSoundDead();
    void update();
    // Puts the display where the body is, without touching what the game knows of the object.
    void placeDisplay();
    virtual std::string toString() const { return "[" + typeName + "#" + std::to_string(uid_) + "]"; }

    virtual Projectile* asProjectile() { return nullptr; }
    virtual bool isTreasure() const { return false; }
    bool disposed() const { return disposed_; }
    Guard guard() const { return life_.guard(); }
    ISiegeContext* context() const { return context_; }
    SpecialProperties* specials() const { return abilities_.get(); }

    std::string typeName;
    std::unique_ptr<PhysicalObject> physics;
    std::shared_ptr<GraphicalObject> graphics;
    SiegeObjectMaterial material;
    SiegeObjectModel model;
    ParticleEmitter particleEmitter;
    bool dead = false;
    double life = STANDARD_LIFE;
    bool raiseDust = true;
    bool puffAnimation = true;
    bool inPlay = false;
    int currentDamageState = 0;
    std::vector<SiegeObject*> contacts;

protected:
    ISiegeContext* context_;

private:
    // The collision of another body: checks, then the hit amount; false when it is refused.
    bool hitByBody(const CollisionData& e, double& h);

    std::unique_ptr<SpecialProperties> abilities_;
    unsigned uid_ = 0;
    double x_ = 0, y_ = 0, rotation_ = 0;
    bool dirtyMark_ = false;
    bool disposed_ = false;
    Bounds bounds_;
    Lifetime life_;
};
