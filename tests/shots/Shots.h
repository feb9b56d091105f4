#pragma once
// Where `make shots` puts its pictures, and the two stage sizes every picture is taken at.

#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "support/Game.h"
#include "support/Gpu.h"

struct ShotSize {
    int width, height;
};
inline constexpr std::array<ShotSize, 2> SHOT_SIZES{{{1280, 960}, {1280, 720}}};

inline std::filesystem::path shotFile(const std::string& name, ShotSize size) {
    const char* dir = std::getenv("TARVOLIN_SHOTS_DIR");
    return std::filesystem::path(dir ? dir : "build/shots") /
           (name + "-" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png");
}

inline GameOptions shotOptions(ShotSize size) {
    GameOptions o;
    o.width = size.width;
    o.height = size.height;
    return o;
}

// One session of the GPU on a hidden window, and in it `take` at each stage size.
inline void atEverySize(const std::function<void(ShotSize)>& take) {
    withHiddenWindow([&] {
        for (const ShotSize size : SHOT_SIZES) take(size);
    });
}
