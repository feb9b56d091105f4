#pragma once
// The real game started hidden on a fresh storage directory and played by touches, on a clock
// that moves one frame at a time, as the campaign journey plays it: the same touches and the same
// frames give the same game, so a level's proven shots win it here too. Every frame is drawn and
// presented, and the main thread's own processor time for it is kept.

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

#include <malloc.h>
#include <unistd.h>

#include "app/Main.h"
#include "app/Settings.h"
#include "platform/controls/Control.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/host/Clock.h"
#include "platform/host/Gpu.h"
#include "platform/host/Random.h"
#include "platform/host/SecretStore.h"

// The time this thread has run, in milliseconds: a frame's own work, without the time that other
// programs or the rasteriser's threads held the processor.
inline double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The process's resident memory now and at its highest, in bytes, as the kernel counts it: its
// own pages (heap, stacks, the rasteriser's buffers) and the pages of files it maps (the code
// of the program and its libraries), and the heap that the allocator has handed out.
struct ResidentMemory {
    std::size_t now = 0, peak = 0, anon = 0, file = 0, heapInUse = 0;
    static ResidentMemory read() {
        ResidentMemory m;
        FILE* f = std::fopen("/proc/self/status", "r");
        if (!f) return m;
        char line[256];
        while (std::fgets(line, sizeof line, f)) {
            unsigned long kb = 0;
            if (std::sscanf(line, "VmRSS: %lu kB", &kb) == 1) m.now = kb * 1024;
            if (std::sscanf(line, "VmHWM: %lu kB", &kb) == 1) m.peak = kb * 1024;
            if (std::sscanf(line, "RssAnon: %lu kB", &kb) == 1) m.anon = kb * 1024;
            if (std::sscanf(line, "RssFile: %lu kB", &kb) == 1) m.file = kb * 1024;
        }
        std::fclose(f);
        const struct mallinfo2 heap = mallinfo2();
        // Blocks of the heap and the large allocations that it maps on their own.
        m.heapInUse = heap.uordblks + heap.hblkhd;
        return m;
    }
};

class PlayedGame {
public:
    static constexpr double FRAME = 1.0 / 60;
    // 1 January 2027, noon: a fixed day for daily rewards.
    static constexpr double WALL_START_MS = 1798804800000.0;

    PlayedGame() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "tarvolin-bench-XXXXXX").string();
        storage_ = mkdtemp(tmpl.data());
        Clock::useManual(WALL_START_MS);
        Random::seed(1);
        SecretStore::useFileBackend();
        Settings s;
        s.appDir = TARVOLIN_BENCH_APP_DIR;
        s.storageDir = storage_;
        s.hidden = true;
        main_ = std::make_unique<Main>(s);
        std::string why;
        started_ = main_->start(&why);
        if (started_) frames(1);
    }
    ~PlayedGame() {
        main_.reset();
        Clock::useSystem();
        std::error_code ec;
        std::filesystem::remove_all(storage_, ec);
    }
    PlayedGame(const PlayedGame&) = delete;
    PlayedGame& operator=(const PlayedGame&) = delete;

    bool started() const { return started_; }
    Main& app() { return *main_; }
    Stage& stage() { return main_->engine().stage(); }

    // Paced frames keep the real time of a frame at 1/60 s, as the game's own loop does; unpaced
    // ones follow one another at once, for runs whose frames are not what is measured.
    void pace(bool on) { paced_ = on; }
    double lastFrameCpuMs() const { return lastCpuMs_; }
    // Told the main thread's processor time of every frame, in milliseconds.
    std::function<void(double)> afterFrame;

    PlayedGame& frames(int count) {
        for (int i = 0; i < count; ++i) frame();
        return *this;
    }
    PlayedGame& wait(double seconds) { return frames(static_cast<int>(std::lround(seconds / FRAME))); }
    // Frames until the name or text shows; false when it never does.
    bool waitFor(std::string_view what, double seconds = 10) {
        for (double t = 0; t < seconds; t += FRAME) {
            if (find(what)) return true;
            frame();
        }
        return find(what) != nullptr;
    }
    template <class F>
    bool waitUntil(F&& done, double seconds) {
        for (double t = 0; t < seconds && !done(); t += FRAME) frame();
        return done();
    }

    // The visible thing with that name or text, or none.
    DisplayObject* find(std::string_view what) {
        DisplayObject* found = nullptr;
        walk(&stage(), [&](DisplayObject* o) {
            if (found || !showing(o)) return;
            if (o->name() == what) found = o;
            if (auto* t = dynamic_cast<TextField*>(o); t && t->text() == what) found = o;
        });
        return found;
    }

    // A touch on the centre of the thing with that name or text; false when it is not there.
    bool tap(std::string_view what) {
        DisplayObject* target = find(what);
        if (!target) return false;
        touchCentre(*target);
        return true;
    }
    void touchCentre(const DisplayObject& o) {
        const Point c = o.getBounds(nullptr).center();
        touch(c.x, c.y);
    }
    void touch(float x, float y) {
        stage().touch(0, TouchPhase::began, x, y, Clock::nowMs() / 1000);
        frames(2);
        stage().touch(0, TouchPhase::ended, x, y, Clock::nowMs() / 1000);
        frames(1);
    }
    void pressBack() {
        stage().key(EventType::KEY_DOWN, Key::back);
        frames(1);
    }
    // Taps help tips and messages away.
    void tapAway() {
        for (int i = 0; i < 5 && find("(tap to continue)"); ++i) touch(640, 60), wait(0.6);
    }

private:
    void frame() {
        if (paced_) {
            const auto due = lastFrame_ + std::chrono::microseconds(16667);
            const auto now = std::chrono::steady_clock::now();
            if (due > now) std::this_thread::sleep_until(due);
            lastFrame_ = now - due > std::chrono::milliseconds(50) ? now : due;
        }
        Clock::advance(FRAME * 1000);
        const double start = threadCpuMs();
        main_->frame(FRAME);
        lastCpuMs_ = threadCpuMs() - start;
        // The offscreen driver's present swaps nothing, so the frame's drawing would stay queued
        // in the rasteriser with every texture that it used, and the queue only runs once it is
        // full: hundreds of megabytes of textures long since freed. A window's swap finishes the
        // frame; reading a pixel of the screen finishes it here.
        if (Gpu::isOpen()) Gpu::get().readPixels({0, 0, 1, 1});
        if (afterFrame) afterFrame(lastCpuMs_);
    }

    static bool showing(const DisplayObject* o) {
        for (; o; o = o->parent())
            if (!o->visible() || o->alpha() <= 0) return false;
        return true;
    }
    template <class F>
    static void walk(DisplayObject* o, F&& visit) {
        visit(o);
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(o))
            for (const auto& child : c->children()) walk(child.get(), visit);
    }

    std::string storage_;
    std::unique_ptr<Main> main_;
    bool started_ = false;
    bool paced_ = false;
    double lastCpuMs_ = 0;
    std::chrono::steady_clock::time_point lastFrame_{};
};
