#pragma once
// A level's proven shots, and the touches with which a player fires one in the real game: the
// band pulled from its centre out to the shot's angle and power, the finger following the band
// while the camera moves it, and an ability's tap on the frame that the proof taps on. For
// programs that drive the game one frame at a time.

#include <algorithm>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ShotList.h"
#include "data/model/LevelFiles.h"
#include "platform/display/Stage.h"
#include "platform/host/Clock.h"
#include "siege/slingshot/SlingshotStrings.h"
#include "siege/world/SiegeWorld.h"

namespace ShotTouches {

// The three-star shots of a campaign level, as its solution file in the source tree keeps them;
// none when the file is missing or unreadable.
inline std::vector<Shot> threeStarShots(const std::string& sourceDir, int levelNum) {
    std::ifstream in(sourceDir + "/content/levels/solutions/" + LevelFiles::levelFileName(levelNum));
    const auto solution = nlohmann::json::parse(in, nullptr, false);
    std::vector<Shot> shots;
    if (solution.is_object())
        for (const auto& text : solution.value("three", nlohmann::json::array()))
            shots.push_back(parseShot(text.get<std::string>()));
    return shots;
}

// Puts a finger on the band's centre and pulls it out to the shot, one step a frame, and holds it
// there; returns where the finger is. `nextFrame` moves the game on by one frame.
template <class NextFrame>
Point pullOut(Stage& stage, const SlingshotStrings& band, const Shot& shot, NextFrame&& nextFrame) {
    const Point pull = SlingshotStrings::pullFor(shot.degrees * std::numbers::pi / 180, shot.power);
    const auto at = [&](float r) { return band.localToGlobal({pull.x * r, pull.y * r}); };
    constexpr int STEPS = 30;
    Point p = at(0);
    stage.touch(0, TouchPhase::began, p.x, p.y, Clock::nowMs() / 1000);
    for (int i = 1; i <= STEPS + 2; ++i) {
        nextFrame();
        p = at(std::min(1.0f, static_cast<float>(i) / STEPS));
        stage.touch(0, TouchPhase::moved, p.x, p.y, Clock::nowMs() / 1000);
    }
    return p;
}

inline void letGo(Stage& stage, Point finger) {
    stage.touch(0, TouchPhase::ended, finger.x, finger.y, Clock::nowMs() / 1000);
}

// The frames after the one that let the band go until the ability's tap: the tap comes after the
// first frame that ends that long after the shot, as the proofs play it.
inline int framesBeforeTap(const Shot& shot, double frame) {
    int frames = 0;
    for (double t = 0; t < shot.tapSeconds.value_or(0); t += frame) ++frames;
    return std::max(0, frames - 1);
}

// A quick tap on the shot's point of the world: the ability answers the finger's lifting.
inline void tapTheAbility(Stage& stage, SiegeWorld& world, const Shot& shot) {
    const Point at =
        world.graphics().localToGlobal({static_cast<float>(shot.tapX), static_cast<float>(-shot.tapY)});
    stage.touch(0, TouchPhase::began, at.x, at.y, Clock::nowMs() / 1000);
    stage.touch(0, TouchPhase::ended, at.x, at.y, Clock::nowMs() / 1000);
}

}  // namespace ShotTouches
