#pragma once
// Tells the server that the player has seen how a challenge ended, and takes what that earns:
// the server's user record, the bonus of a private challenge and, for a won one, a farming game.
// One report per challenge is in flight at a time (the challenge intermediary keeps them), so that
// no second one can earn it twice, and what it earns is taken even when the screen that sent it
// has gone.

#include <functional>

#include "data/challenges/ChallengeModel.h"
#include "data/server/ServerError.h"

class AppContext;

class ChallengeViewReport {
public:
    ChallengeViewReport() = delete;

    static constexpr const char* FARMING_GAME_WON = "\n⅛\n\n\n● +1 Farming Game won! ●";

    // When `done` runs after a won farming game: a caller that leaves its screen in `done` waits
    // for the message to be dismissed, since the next screen would cover it.
    enum class Done { atOnce, afterMessage };

    // False when a report of this challenge is already on its way: nothing is sent then.
    // `done` and `failed` run after the rewards; `taken`, when given, runs as soon as the rewards
    // are taken, before any message. The caller binds them to its own life.
    static bool send(AppContext& context, const ChallengeModel& challenge, std::function<void()> done,
                     std::function<void(const ServerError&)> failed, Done when,
                     std::function<void()> taken = {});
};
