#pragma once
// What the world's tests share: a headless game on the shipped configuration, frames at 60 a
// second, towers to build, and a catcher of logged errors.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "global/Log.h"
#include "platform/core/Lifetime.h"
#include "platform/host/Random.h"
#include "siege/game/SiegeSettingsSource.h"
#include "siege/physics/adapter/PhysicalObject.h"
#include "siege/world/SiegeObject.h"
#include "siege/world/SiegeWorld.h"
#include "siege/world/headless/HeadlessSiegeContext.h"

namespace siegetest {

inline constexpr double FRAME = 1.0 / 60;

inline SiegeSettings shippedSettings() {
    std::ifstream in(std::string(TARVOLIN_TEST_APP_DIR) + "/config.json");
    return SiegeSettingsSource::applied(std::string{std::istreambuf_iterator<char>(in), {}}).value();
}

class Errors {
public:
    Errors() {
        Log::addErrorListener([this](const LoggedError& e) { messages.push_back(e.message); }, life_.guard());
    }
    bool contains(const std::string& part) const {
        for (const auto& m : messages)
            if (m.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> messages;

private:
    Lifetime life_;
};

// Material ids and model ids of the catalogue.
inline constexpr int WOOD = 10, STONE = 9, STEEL = 8, GLASS = 5, ICE = 6, STRAW = 11, BRICK = 1;
inline constexpr int SQUARE_M = 1, RECT_SHORT = 3, RECT_LONG = 4, SQUARE_L = 10, CIRCLE_S = 6, TRIANGLE_L = 7;

// Two posts with a plank on them, a second storey, and a target on top: faces touch exactly.
inline LevelLists tower(int mat = WOOD, double x = 800) {
    LevelLists l;
    l.blocks.emplace();
    l.targets.emplace();
    const double post = 72, plank = 16, half = 36;
    for (int storey = 0; storey < 2; ++storey) {
        const double base = storey * (post + plank);
        // A short rectangle stood on end is 16 wide and 72 high.
        l.blocks->push_back({x - 56, base + half, M_PI / 2, mat, RECT_SHORT});
        l.blocks->push_back({x + 56, base + half, M_PI / 2, mat, RECT_SHORT});
        l.blocks->push_back({x, base + post + plank / 2, 0, mat, RECT_LONG});
    }
    l.targets->push_back({x, 2 * (post + plank) + 20, 0});
    return l;
}

class Game {
public:
    Game() : context(std::make_unique<HeadlessSiegeContext>(shippedSettings())) { Random::seed(7); }

    SiegeWorld& world() { return context->theWorld(); }
    void load(const LevelLists& level) { world().loadLevel(level); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) context->frame(FRAME);
    }
    // Frames until nothing moves; the number of frames, or -1 after the limit.
    int untilRest(int limit = 60 * 60) {
        const int rests = context->rests;
        for (int i = 1; i <= limit; ++i) {
            context->frame(FRAME);
            if (context->rests > rests) return i;
        }
        return -1;
    }
    bool allAsleep() {
        for (const auto& o : world().objects())
            if (!o->physics->asleep()) return false;
        return true;
    }
    std::vector<std::pair<double, double>> positions() {
        std::vector<std::pair<double, double>> out;
        for (const auto& o : world().objects()) out.emplace_back(o->x(), o->y());
        return out;
    }
    int blocks() { return world().objectsCount - world().targetsCount; }

    std::unique_ptr<HeadlessSiegeContext> context;
};

}  // namespace siegetest
