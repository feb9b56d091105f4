#pragma once
// The real game started hidden on a fresh storage directory, for measurements of whole screens.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <thread>

#include "app/Main.h"
#include "app/Settings.h"
#include "platform/host/Clock.h"

inline constexpr double FRAME = 1.0 / 60;

struct StartedGame {
    StartedGame() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "tarvolin-bench-XXXXXX").string();
        storage = mkdtemp(tmpl.data());
        Settings s;
        s.appDir = TARVOLIN_BENCH_APP_DIR;
        s.storageDir = storage;
        s.hidden = true;
        main = std::make_unique<Main>(s);
        std::string why;
        started = main->start(&why);
    }
    ~StartedGame() {
        main.reset();
        std::error_code ec;
        std::filesystem::remove_all(storage, ec);
    }
    // Frames on the real clock until the condition holds, at most the given seconds.
    template <class F>
    void runUntil(F&& done, double seconds) {
        const double end = Clock::nowMs() + seconds * 1000;
        while (!done() && Clock::nowMs() < end) {
            waitForNextFrame();
            main->frame(FRAME);
        }
    }
    // Sleeps until the next frame is due at 60 a second, as the game's own loop does: frames
    // run back to back would keep the rasteriser and the loading threads from their share of
    // the machine and pass the game's time faster than the clock's.
    void waitForNextFrame() {
        const double now = Clock::nowMs();
        const double wait = lastFrameMs_ + FRAME * 1000 - now;
        if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(wait));
        const double after = Clock::nowMs();
        lastFrameMs_ = after - lastFrameMs_ > 3 * FRAME * 1000 ? after : lastFrameMs_ + FRAME * 1000;
    }
    std::string storage;
    std::unique_ptr<Main> main;
    bool started = false;

private:
    double lastFrameMs_ = 0;
};
