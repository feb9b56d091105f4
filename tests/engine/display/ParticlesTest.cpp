/*
 * Steps a ring of particles by chosen times and checks their motion, look and lifetime. Adding
 * takes the next slot of the ring and puts its particle on a display layer; update then ages it,
 * and takes it off its parent once its life is below zero. The ring owns the particles and the
 * layer just shows them, so a slot outlives its particle's flight.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/display/particles/ParticlesManager.h"
#include "platform/host/Random.h"

namespace {

double length(const Vector2D& v) { return std::hypot(v.x, v.y); }

// Particles need no picture to move; their image is then empty.
class Particles : public ::testing::Test {
protected:
    Particles() { Random::seed(7); }
    Particle* add(float speed, float gravity, float lifetime, Particle::Type type = Particle::TYPE_SPLINTER) {
        return ring.add(nullptr, 100, 200, speed, 1, gravity, lifetime, 1, type, 0xFFFFFF, &layer);
    }
    // Members are destroyed in reverse order, so the layer goes first, while the ring still holds
    // the particles shown in it.
    ParticlesManager ring{25};
    Sprite layer;
};

}  // namespace

TEST_F(Particles, TheRingReusesItsOldestSlotEvenWhileThatParticleFlies) {
    Particle* first = add(50, 0, 10);
    for (int i = 1; i < 25; ++i) add(50, 0, 10);
    ring.update(1);
    EXPECT_TRUE(first->alive());
    // The ring is full with 25, so the 26th add wraps round to slot 0.
    EXPECT_EQ(add(50, 0, 3), first);
    EXPECT_DOUBLE_EQ(first->life(), 3);  // started over
    EXPECT_EQ(ring.used(), 25u);
    EXPECT_EQ(layer.numChildren(), 25);
    EXPECT_EQ(layer.getChildAt(-1), first);  // on top again

    ring.active = false;
    EXPECT_EQ(add(50, 0, 3), nullptr);
    ring.active = true;
    ring.addMany(0, &layer, nullptr, 0, 0, 1, 1, 1, 1);
    ring.addMany(-2, &layer, nullptr, 0, 0, 1, 1, 1, 1);
    // Slot 0 was the last taken, so slot 1 is next unless an inactive, zero or negative add moved
    // the position on.
    EXPECT_EQ(&ring.at(1), add(50, 0, 3));  // nothing was taken meanwhile
}

TEST_F(Particles, ANewParticleStartsATenthOfASecondAlongItsPath) {
    Particle* p = add(80, 0, 1);
    EXPECT_FLOAT_EQ(p->x(), static_cast<float>(100 + p->speed().x * 0.1));
    EXPECT_FLOAT_EQ(p->y(), static_cast<float>(200 + p->speed().y * 0.1));
    EXPECT_LT(length(p->speed()), 80);
    EXPECT_FALSE(p->touchable());
    EXPECT_EQ(p->scaleX(), 1);
}

TEST_F(Particles, SplintersShrinkAndSlowTogetherWhateverTheirStartSpeed) {
    std::vector<Particle*> burst;
    for (int i = 0; i < 5; ++i) burst.push_back(add(60, 0, 1));
    EXPECT_NE(length(burst[0]->speed()), length(burst[1]->speed()));
    ring.update(0.25);
    ring.update(0.25);
    for (Particle* p : burst) {
        EXPECT_FLOAT_EQ(p->scaleX(), 0.5f);
        // Speed is worked out from the given 60 and the share of life left, 60 * 0.5 = 30, so the
        // differing start speeds no longer show.
        EXPECT_NEAR(length(p->speed()), 30, 1e-9);
        EXPECT_FLOAT_EQ(p->image()->alpha(), 1);
    }
}

TEST_F(Particles, SmokeFadesAndDriftsMoreWithAge) {
    Particle* p = add(40, 100, 1, Particle::TYPE_SMOKE);
    ring.update(0.5);
    const Vector2D v = p->speed();  // smoke keeps its velocity
    const float y = p->y();
    ring.update(0.25);
    EXPECT_FLOAT_EQ(p->image()->alpha(), 0.25f);
    EXPECT_EQ(p->scaleX(), 1);
    // Beyond its velocity, smoke moves by age * gravity * step, with the age already advanced:
    // 0.75 * 100 * 0.25 = 18.75.
    EXPECT_NEAR(p->y() - y - v.y * 0.25, 0.75 * 100 * 0.25, 1e-4);
}

TEST_F(Particles, AParticleDiesWithoutMovingOnceItsLifeIsBelowZero) {
    Particle* p = add(40, 0, 0.5f);
    ring.update(0.5);  // life exactly 0: it still moves, at scale 0
    EXPECT_TRUE(p->alive());
    EXPECT_EQ(p->scaleX(), 0);
    const float x = p->x();
    // Life drops to -0.01, and the particle is removed before the step could move it.
    ring.update(0.01);
    EXPECT_FALSE(p->alive());
    EXPECT_EQ(p->parent(), nullptr);
    EXPECT_EQ(p->x(), x);
    ring.update(1);  // dead particles are left alone
    EXPECT_EQ(p->x(), x);
}

TEST_F(Particles, ALayerDisposedWithParticlesInItLeavesThemWholeInTheRing) {
    auto host = std::make_shared<Sprite>();
    Particle* p = ring.add(nullptr, 0, 0, 40, 1, 0, 5, 1, Particle::TYPE_SPLINTER, 0xFFFFFF, host.get());
    host->dispose();
    EXPECT_FALSE(p->disposed());
    EXPECT_FALSE(p->alive());
    EXPECT_EQ(p->parent(), nullptr);
    ring.dispose();  // the ring alone frees them
    EXPECT_TRUE(p->disposed());
}
