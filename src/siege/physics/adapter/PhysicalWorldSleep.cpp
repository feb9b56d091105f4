// Rolling friction and sleep, both the adapter's own: the engine's sleeping is off.

#include <box2d/box2d.h>

#include <cmath>

#include "siege/physics/adapter/PhysicalObject.h"
#include "siege/physics/adapter/PhysicalWorld.h"
#include "siege/physics/adapter/PhysicsContactListener.h"
#include "siege/physics/adapter/PhysicsUnits.h"
#include "siege/physics/adapter/PhysicsUtils.h"

using PhysicsUnits::PER_METRE;

namespace {
bool rolls(SiegeObjectShape s) { return SiegeObjectShapes::isCircle(s) || s == SiegeObjectShape::BANANAS; }
}  // namespace

void PhysicalWorld::applyRollingFriction() {
    contactListener_->sumRolling(bodies_);
    for (PhysicalObject* o : bodies_) {
        if (o->rollBudget_ <= 0 || !rolls(o->shape_) || !o->body_->IsAwake()) continue;
        // Square metres to square units, hence the factor twice.
        const double inertia = o->engineInertia() * PER_METRE * PER_METRE;
        if (!(inertia > 0)) continue;
        const double w = o->body_->GetAngularVelocity();
        // The cut is capped at the present spin, so friction stops a body but cannot turn it the
        // other way. With a budget of 90 and an inertia of 450 the cut is 0.2; a spin of -0.15 is
        // cut by 0.15 and ends at 0.
        const double cut = std::min(std::abs(w), o->rollBudget_ / inertia);
        o->body_->SetAngularVelocity(static_cast<float>(w > 0 ? w - cut : w + cut));
    }
}

void PhysicalWorld::updateSleep() {
    // Counted in calls of update(), not in parts.
    const int needed =
        PhysicsUtils::instantSleep() ? PhysicsUnits::SLEEP_STEPS_INSTANT : PhysicsUnits::SLEEP_STEPS;
    const double dt = lastPartSeconds_ * lastParts_;
    const double limit = PhysicsUnits::IDLE_SPEED * PhysicsUnits::IDLE_SPEED;
    const std::size_t n = bodies_.size();
    parent_.resize(n);
    islandAwake_.assign(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        PhysicalObject& o = *bodies_[i];
        parent_[i] = static_cast<std::uint32_t>(i);
        o.touchesGround_ = false;
        if (!o.body_->IsAwake()) continue;
        const auto s = o.state();
        // Inertia over mass is a squared length, which makes spin comparable with squared speed.
        // With a reach of 200, a spin of 0.05 adds 0.0025 x 200 = 0.5, still under the limit of
        // 0.7225.
        const double reach = o.mass_ > 0 ? o.engineInertia() * PER_METRE * PER_METRE / o.mass_ : 0;
        const double speed = s.vx * s.vx + s.vy * s.vy + s.w * s.w * reach;
        const double mx = (s.x - o.lastX_) / dt, my = (s.y - o.lastY_) / dt,
                     ma = (s.angle - o.lastAngle_) / dt;
        // Velocity alone is not enough: the engine's position correction can shift a body whose
        // velocity is near zero.
        const double moved = mx * mx + my * my + ma * ma * reach;
        o.idleSteps_ = speed < limit && moved < limit ? o.idleSteps_ + 1 : 0;
        o.lastX_ = s.x, o.lastY_ = s.y, o.lastAngle_ = s.angle;
    }
    auto find = [this](std::uint32_t i) {
        while (parent_[i] != i) i = parent_[i] = parent_[parent_[i]];
        return i;
    };
    for (const ContactPair& p : contactListener_->pairs().slots()) {
        if (p.key == 0) continue;
        // The ground marks a body but joins no island; otherwise everything standing on it would
        // be one island, and a single moving body would keep all of it awake.
        if (!p.a) {
            p.b->touchesGround_ = true;
            continue;
        }
        const std::uint32_t ra = find(p.a->index_), rb = find(p.b->index_);
        if (ra != rb) parent_[ra] = rb;
    }
    // An island stays awake while one member moves, or while it has no hold on the ground.
    enum : std::uint8_t { MOVING = 1, GROUNDED = 2 };
    for (std::size_t i = 0; i < n; ++i) {
        const PhysicalObject& o = *bodies_[i];
        const std::uint32_t r = find(static_cast<std::uint32_t>(i));
        if (o.touchesGround_) islandAwake_[r] |= GROUNDED;
        if (o.body_->IsAwake() && o.idleSteps_ < needed) islandAwake_[r] |= MOVING;
    }
    for (std::size_t i = 0; i < n; ++i) {
        PhysicalObject& o = *bodies_[i];
        if (!o.body_->IsAwake()) continue;
        // Only the value 2 passes: 3 still has a moving member, and 0 has no ground contact, such
        // as a body at the top of its flight. The flags must be complete for all bodies first,
        // hence the separate loop.
        if (islandAwake_[find(static_cast<std::uint32_t>(i))] == GROUNDED) o.body_->SetAwake(false);
    }
}
