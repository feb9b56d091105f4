#include "global/AppContext.h"

#include <string>

#include "global/Log.h"

AppContext& AppContext::singleton() {
    // A private constructor stands for the construction token: no other instance can be made.
    static AppContext instance;
    return instance;
}

void AppContext::frameRate(int fps) {
    Log::print("FPS: " + std::to_string(fps));
    if (setNativeFrameRate) setNativeFrameRate(fps);
}
