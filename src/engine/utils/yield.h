#pragma once
// Runs a function after framesCount display frames; 0 and 1 both mean the next frame. There is
// no way to cancel the call; with an owner's guard it is dropped unrun once the owner has ended.

#include <functional>

#include "engine/utils/DelayedCallForFrames.h"

inline void yield(std::function<void()> callback, unsigned framesCount = 1, Guard owner = {}) {
    DelayedCallForFrames::schedule(std::move(callback), framesCount, std::move(owner));
}
