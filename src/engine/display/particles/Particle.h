#pragma once
// One reusable sprite particle: it flies from a point in a random direction, drifts under a
// gravity that grows with its age, turns, and shrinks (a splinter) or fades (smoke) until its
// lifetime ends. A ParticlesManager owns a fixed ring of them.

#include <cstdint>
#include <memory>

#include "engine/geom/Vector2D.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

class Particle : public Sprite {
public:
    enum class Type { splinter = 0, smoke = 1 };
    static constexpr Type TYPE_SPLINTER = Type::splinter;
    static constexpr Type TYPE_SMOKE = Type::smoke;

    // Starts the particle over, a tenth of a second along a random path of at most `speed`
    // display units per second; gravity is the drift it reaches at the end of its life.
    void init(const std::shared_ptr<Texture>& texture, float x, float y, float speed, float rotationSpeed,
              float gravity, float lifetime, float scale = 1, Type type = Type::splinter,
              std::uint32_t color = 0xFFFFFF);
    // One step of dt seconds.
    void onEnterFrame(double dt);
    // Leaves the display list until it is taken again.
    void die();
    // The ring owns its particles; a layer only hosts them while they fly. A layer that is disposed
    // with a particle in it therefore ends the flight and leaves the particle whole in its ring,
    // for the next burst.
    void dispose() override { die(); }

    bool alive() const { return alive_; }
    const Vector2D& speed() const { return speed_; }
    float speedinitlen() const { return speedinitlen_; }
    float rotationSpeed() const { return rotationSpeed_; }
    float gravity() const { return gravity_; }
    double life() const { return life_; }
    Type type() const { return type_; }
    Image* image() const { return image_; }

private:
    friend class ParticlesManager;
    // Frees the particle for good, when its ring goes.
    void release();

    Image* image_ = nullptr;
    float gravity_ = 0;
    float rotationSpeed_ = 0;
    float speedinitlen_ = 0;
    Vector2D speed_;
    double lifetime_ = 0, life_ = 0;
    Type type_ = Type::splinter;
    bool alive_ = false;
};
