/*
 * Reads the steady and system clocks, or a manual count that replaces both.
 */
#include "platform/host/Clock.h"

#include <chrono>

namespace {
bool isManual = false;
double manualNow = 0;
double manualWallStart = 0;
}  // namespace

double Clock::nowMs() {
    if (isManual) return manualNow;
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double Clock::wallMs() {
    // Both manual clocks share one count, so advance moves them equally.
    if (isManual) return manualWallStart + manualNow;
    using namespace std::chrono;
    return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}

void Clock::useManual(double wallStartMs) {
    isManual = true;
    // Each switch to manual time starts again at zero, dropping earlier advances.
    manualNow = 0;
    manualWallStart = wallStartMs;
}

void Clock::useSystem() { isManual = false; }
bool Clock::manual() { return isManual; }
void Clock::advance(double ms) { manualNow += ms; }
