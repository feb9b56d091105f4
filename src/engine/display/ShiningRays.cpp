/*
 * Stacks two centred images of one texture and, on each frame event, adds a small fixed angle to
 * each, with opposite signs.
 */
#include "engine/display/ShiningRays.h"

#include <cmath>
#include <numbers>

#include "engine/display/DisplayObjects.h"

namespace {
constexpr float FULL_TURN = 2 * std::numbers::pi_v<float>;
}

ShiningRays::ShiningRays(const std::shared_ptr<Texture>& raysTexture, float radius) {
    // A radius of 10.9 is cut to 10 and gives a size of 20, not 21.
    const float size = static_cast<float>(static_cast<int>(radius) << 1);
    for (Image** ray : {&first_, &second_}) {
        *ray = add<Image>(raysTexture);
        (*ray)->setTouchable(false);
        DisplayObjects::centerPivots(**ray);
        (*ray)->setWidth(size);
        (*ray)->setHeight(size);
    }
    on(
        EventType::ENTER_FRAME, [this] { turn(); }, guard());
}

void ShiningRays::turn() {
    // fmod keeps the sign and holds the angle passed on within one full turn either way.
    first_->setRotation(std::fmod(first_->rotation() + FIRST_TURN, FULL_TURN));
    second_->setRotation(std::fmod(second_->rotation() + SECOND_TURN, FULL_TURN));
}
