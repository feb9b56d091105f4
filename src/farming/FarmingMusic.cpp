/*
 * Picks the next loop from the game time and the current track, keeping no state itself.
 */
#include "farming/FarmingMusic.h"

std::optional<std::string_view> FarmingMusic::nextTrack(double elapsed,
                                                        const std::optional<std::string>& current) {
    if (elapsed < CHANGE_AFTER[0] && current != TRACKS[0]) return TRACKS[0];
    for (std::size_t i = 0; i < CHANGE_AFTER.size(); ++i) {
        // At 45 seconds "gameBg1" gives "gameBg2", and the next call gives "gameBg3".
        if (elapsed > CHANGE_AFTER[i] && current == TRACKS[i]) return TRACKS[i + 1];
    }
    return std::nullopt;
}
