#pragma once
// The farming music quickens as a game goes on: six loops of one tune, each taking over from the
// one before once the game has lasted long enough. A new game goes back to the first.

#include <array>
#include <optional>
#include <string>
#include <string_view>

class FarmingMusic {
public:
    // The music controller's names of the six loops, and the farm sounds they play.
    static constexpr std::array<std::string_view, 6> TRACKS = {"gameBg1", "gameBg2", "gameBg3",
                                                               "gameBg4", "gameBg5", "gameBg6"};
    static constexpr std::array<std::string_view, 6> SOUNDS = {"music-farming-1", "music-farming-2",
                                                               "music-farming-3", "music-farming-4",
                                                               "music-farming-5", "music-farming-6"};
    // Game time in seconds after which loop i + 1 follows loop i.
    static constexpr std::array<double, 5> CHANGE_AFTER = {30, 40, 50, 60, 70};

    // The track to change to now, if any: at most one step a frame.
    static std::optional<std::string_view> nextTrack(double elapsed,
                                                     const std::optional<std::string>& current);
};
