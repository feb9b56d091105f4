#pragma once
// The banana target: an animated display, collision rules of its own (a slow touch hurts
// little), a burst of bananas at death, and a point for the player when it dies with effects.

#include "siege/world/SiegeObject.h"

class Treasure final : public SiegeObject {
public:
    static constexpr double SIZE = 40;
    static constexpr double DAMAGED_LIFE = 95;

    explicit Treasure(ISiegeContext& context);

    void onCollision(const CollisionData& e) override;
    void damage(double amount, bool silent = false) override;
    void die(bool fx = true, bool silent = false) override;
    void playSoundDead() override;
    bool isTreasure() const override { return true; }
    std::string toString() const override { return "[T#" + std::to_string(uid()) + "]"; }
};
