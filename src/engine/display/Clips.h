#pragma once
// Makes a one-shot frame animation take itself away when it completes, for effects that are
// added, played once and forgotten.

#include "platform/display/MovieClip.h"

class Clips {
public:
    Clips() = delete;

    // On its next completion the clip leaves its parent (and is disposed with dispose). A
    // looping clip therefore ends after one pass.
    static void makeWeak(MovieClip& clip, bool dispose = false);
};
