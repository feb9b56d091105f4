#pragma once
// The little that the challenge life cycle needs of the screen that starts a game: its waiting
// overlay, its error popup, the between-screens memory and the way to the siege game.

#include <string>

#include "data/model/GameMode.h"
#include "platform/core/Lifetime.h"

class ChallengeModel;
class MapData;

class ChallengeScreen {
public:
    virtual ~ChallengeScreen() = default;

    virtual void showWaitingOverlay() = 0;
    virtual void hideWaitingOverlay() = 0;
    virtual bool isOnStage() const = 0;
    virtual void popError(const std::string& text) = 0;
    // Keeps the challenge being played where the next screens find it.
    virtual void setIncomingChallenge(const ChallengeModel& challenge) = 0;
    // Leaves for the siege game on the level in the mode.
    virtual void openSiegeGame(const MapData& level, GameMode mode) = 0;
    // Ends with the screen: a reply that comes later leaves the screen alone.
    virtual Guard screenLife() const = 0;
};
