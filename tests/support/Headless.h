#pragma once
// The whole application without a display, a sound card or a network of its own: pictures come
// from the GPU without a screen, sound goes nowhere, and the GL draws in the calling thread. Both
// the tests' runner and the monkey call this before the first game starts.

namespace Headless {
void prepare();
}
