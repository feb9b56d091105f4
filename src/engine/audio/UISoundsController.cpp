/*
 * Registers the controller in a static pointer: construction throws while another is registered,
 * and destruction clears the pointer again.
 */
#include "engine/audio/UISoundsController.h"

UISoundsController::UISoundsController(std::shared_ptr<SoundManager> manager, bool enabled)
    : SoundsController(std::move(manager), enabled) {
    if (instance) throw SoundError("You are trying to instantiate a second UISoundsController. You won't.");
    instance = this;
}

UISoundsController::~UISoundsController() {
    if (instance == this) instance = nullptr;
}
