/*
 * Each flight starts in init, which resets the sprite and gives it a random velocity; the image is
 * made on the first flight and reused later. onEnterFrame then ages and moves it until life_ drops
 * below zero, when die takes it off its parent. The object itself stays ready for another init
 * until release frees it.
 */
#include "engine/display/particles/Particle.h"

#include <cmath>
#include <numbers>

#include "platform/host/Random.h"

namespace {
constexpr double FULL_TURN = 2 * std::numbers::pi;
// A new particle shows this far along its path, so that a burst does not start as a dot.
constexpr double HEAD_START = 0.1;
}  // namespace

void Particle::init(const std::shared_ptr<Texture>& texture, float x, float y, float speed,
                    float rotationSpeed, float gravity, float lifetime, float scale, Type type,
                    std::uint32_t color) {
    alive_ = true;
    setRotation(0);
    setScale(1);
    gravity_ = gravity;
    rotationSpeed_ = rotationSpeed;
    type_ = type;
    lifetime_ = life_ = lifetime;
    speedinitlen_ = speed;

    const double length = Random::next() * speed;
    const double direction = Random::next() * FULL_TURN;
    // With a length of 100 and a direction of 0 the velocity is (100, 0), and the particle first
    // shows 10 units to the right of x.
    speed_.setXY(std::cos(direction) * length, std::sin(direction) * length);
    setPosition(static_cast<float>(x + speed_.x * HEAD_START), static_cast<float>(y + speed_.y * HEAD_START));

    if (!image_) {
        image_ = add<Image>(texture);
        image_->setTouchable(false);
    } else if (image_->texture() != texture) {
        image_->setTexture(texture);
        image_->readjustSize();
    }
    image_->setAlpha(1);
    image_->setColor(color);
    image_->setScale(scale);
    // Follows the texture and scale calls, since half the final size is what puts the picture's
    // middle on the point the sprite turns about.
    image_->setX(-image_->width() / 2);
    image_->setY(-image_->height() / 2);

    setRotation(static_cast<float>(Random::next() * FULL_TURN));
    setTouchable(false);
}

void Particle::onEnterFrame(double dt) {
    life_ -= dt;
    const double f = life_ / lifetime_;  // 1 at birth, 0 at the end
    // With a lifetime of 2 and 1.5 left, f is 0.75 and a quarter of the gravity applies.
    const double g = gravity_ * (1 - f);
    // Leaves before a negative f could reach the scale or the alpha.
    if (life_ < 0) {
        die();
        return;
    }
    setX(static_cast<float>(x() + speed_.x * dt));
    setY(static_cast<float>(y() + speed_.y * dt + g * dt));
    if (type_ == Type::splinter) {
        setScale(static_cast<float>(f));
        // Every splinter of a burst moves as fast as the burst's speed says, and they slow down together.
        const double length = std::hypot(speed_.x, speed_.y);
        // A zero velocity has no direction to keep and would divide by zero. Otherwise the first
        // step replaces the random length: with a burst speed of 100, f 0.9 and length 30, k is 3
        // and the new length 90.
        if (length > 0) {
            const double k = f * speedinitlen_ / length;
            speed_.setXY(speed_.x * k, speed_.y * k);
        }
    } else {
        image_->setAlpha(static_cast<float>(f));
    }
    setRotation(static_cast<float>(rotation() + rotationSpeed_ * dt));
}

void Particle::die() {
    alive_ = false;
    removeFromParent();
}

// Names Sprite::dispose outright because this class's own dispose only ends the flight.
void Particle::release() {
    removeFromParent();
    if (image_) image_->dispose();
    image_ = nullptr;
    Sprite::dispose();
}
