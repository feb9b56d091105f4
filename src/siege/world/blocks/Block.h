#pragma once
// A block of a level: one material and one model, three damage pictures (whole, cracked,
// nearly broken) and the sounds of its material.

#include "siege/world/SiegeObject.h"
#include "siege/world/misc/IBuildingObject.h"

class Block : public SiegeObject, public IBuildingObject {
public:
    static constexpr double STATE_1_LIFE = 70;
    static constexpr double STATE_2_LIFE = 35;

    Block(ISiegeContext& context, const std::string& typename_, int materialID, int modelID,
          SiegeObjectMaterial material);

    void onCollision(const CollisionData& e) override;
    void heal() override;
    void damage(double amount, bool silent = false) override;
    void die(bool fx = true, bool silent = false) override;
    void playSoundDamaged() override;
    void playSoundDead() override;
    std::string toString() const override { return "[B:" + typeName + "#" + std::to_string(uid()) + "]"; }

    int materialID;
    int modelID;
};
