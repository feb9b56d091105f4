#pragma once
// What the engine's tests share: a folder of asset files written for one test, a way to wait for
// a load that runs beside the frames, and a catcher of logged errors.

#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "global/Log.h"
#include "platform/core/FrameTasks.h"
#include "platform/core/Lifetime.h"
#include "platform/display/AssetManager.h"
#include "platform/host/Bitmap.h"

namespace enginetest {

// Collects every error logged while it lives.
class ErrorCatcher {
public:
    ErrorCatcher() {
        Log::addErrorListener([this](const LoggedError& e) { messages.push_back(e.message); }, life_.guard());
    }
    std::vector<std::string> take() { return std::exchange(messages, {}); }
    std::vector<std::string> messages;

private:
    Lifetime life_;
};

// A picture of solid colour; pixels are premultiplied, so an opaque colour is its own bytes.
inline Bitmap solid(int w, int h, std::uint32_t rgb) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto* p = b.at(x, y);
            p[0] = (rgb >> 16) & 0xFF, p[1] = (rgb >> 8) & 0xFF, p[2] = rgb & 0xFF, p[3] = 255;
        }
    return b;
}

// An application directory of its own, the root of asset paths while it lives.
class AssetFolder {
public:
    AssetFolder()
        : dir_(std::filesystem::temp_directory_path() / ("engine-assets-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir_);
        previousRoot_ = AssetManager::root();
        AssetManager::setRoot(dir_.string());
    }
    ~AssetFolder() {
        AssetManager::setRoot(previousRoot_);
        std::filesystem::remove_all(dir_);
    }
    void write(const std::string& path, const std::vector<std::uint8_t>& bytes) const {
        const auto p = dir_ / path;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void write(const std::string& path, const std::string& text) const {
        write(path, std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    void picture(const std::string& path, const Bitmap& b) const { write(path, b.encodePng()); }

private:
    std::filesystem::path dir_;
    std::string previousRoot_;
};

// Runs frame tasks until done() holds or about two seconds have passed.
inline bool runFramesUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 1000; ++i) {
        if (done()) return true;
        FrameTasks::run();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}

inline void runFrames(int count) {
    for (int i = 0; i < count; ++i) {
        FrameTasks::run();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace enginetest
