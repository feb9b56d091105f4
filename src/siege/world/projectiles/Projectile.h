#pragma once
// Everything the slingshot fires and every piece a special projectile spawns: a ball with an
// age, a size that can change, damage pictures for some, and an ability the player may tap.

#include <memory>

#include "platform/display/Image.h"
#include "siege/world/SiegeObject.h"
#include "siege/world/projectiles/ProjectileVO.h"

class Projectile : public SiegeObject {
public:
    static constexpr double DAMAGED_LIFE = 95;

    Projectile(ISiegeContext& context, const siege::ProjectileVO& descriptor);

    void onEnterFrame() override;
    void onCollision(const CollisionData& e) override;
    void heal() override;
    void die(bool fx = true, bool silent = false) override;
    void dispose() override;
    void playSoundDamaged() override;
    void playSoundDead() override;
    std::string toString() const override { return "[P:" + typeName + "#" + std::to_string(uid()) + "]"; }
    Projectile* asProjectile() override { return this; }

    double size() const { return size_; }
    void setSize(double value);
    bool hasActiveAbility() const;
    // A tap at a position in world display coordinates (y down).
    void activateAbility(double x, double y);
    void stopWaitingActivation();

    int typeID;
    std::shared_ptr<Image> image;
    double age = 0;
    bool useFxOnDeath;
    bool damageStates;

private:
    struct Parts {
        std::shared_ptr<GraphicalObject> graphics;
        std::shared_ptr<Image> image;
    };
    static Parts makeParts(ISiegeContext& context, const siege::ProjectileVO& d);
    Projectile(ISiegeContext& context, const siege::ProjectileVO& d, Parts parts);

    double size_;
};
