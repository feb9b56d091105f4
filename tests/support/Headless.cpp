#include "support/Headless.h"

#include <cstdlib>

void Headless::prepare() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    // The software GL draws in the calling thread: no driver threads are left running at exit.
    setenv("LP_NUM_THREADS", "0", 0);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    setenv("mesa_glthread", "false", 0);
}

// The GL drivers keep a few allocations until the process ends. Keeping every library loaded
// lets the leak checker name them, so that they and nothing else can be excused.
extern "C" int dlclose(void*) { return 0; }

// NOLINTNEXTLINE(bugprone-reserved-identifier): the leak checker looks for this very name
extern "C" const char* __lsan_default_suppressions() {
    return
        // Mesa's drivers
        "leak:libGLX_mesa\n"
        "leak:libEGL_mesa\n"
        "leak:dri.so\n"
        "leak:libgallium\n"
        "leak:libglapi\n"
        // SDL keeps its error text per thread and never frees it when a decoding thread ends.
        "leak:libSDL2-2.0.so\n";
}
