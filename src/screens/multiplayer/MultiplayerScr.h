#pragma once
// The base of the multiplayer screens: a menu screen from which a challenge can be played
// (the challenge intermediary shows its waiting overlay here, pops its errors here, keeps the
// challenge for the next screens and leaves for the siege game), with the few questions about
// the player that every one of them asks.

#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "data/challenges/ChallengeScreen.h"
#include "screens/multiplayer/MenuListHeader.h"
#include "ui/screen/BaseMenuScr.h"
#include "ui/screen/ScreenIds.h"

class ListBase;
class ServerError;
class UserDataController;

class MultiplayerScr : public BaseMenuScr, public ChallengeScreen {
public:
    static constexpr const char* NOT_ENOUGH_BANANAS =
        "Monkey likes bananas.\nYou don't have enough to pay the bet!";

    using BaseMenuScr::popError;
    void popError(const std::string& text) override { BaseMenuScr::popError(text, {}); }
    void showWaitingOverlay() override { BaseMenuScr::showWaitingOverlay(); }
    void hideWaitingOverlay() override { BaseMenuScr::hideWaitingOverlay(); }
    bool isOnStage() const override { return stage() != nullptr; }
    void setIncomingChallenge(const ChallengeModel& challenge) override;
    void openSiegeGame(const MapData& level, GameMode mode) override;
    Guard screenLife() const override { return guard(); }

protected:
    // Under the title bar, the header of a list's columns, and the list placed below it to the
    // foot of the screen; both hidden until the rows come. Returns the header.
    Sprite* addListHeader(const std::vector<MenuListColumn>& columns, ListBase& list);
    // Where the rows' popups open: a little below the screen's centre.
    Sprite* addPopupContainer();
    UserDataController& user() const;
    std::int64_t myId() const;
    int bananas() const;
    // A message popup over the screen, `widthPercent` of the screen wide.
    void alert(const std::string& text, float widthPercent = 60);
    // Runs the callback with the reply only while the screen lives.
    template <class F>
    auto whileAlive(F f) const {
        return [life = guard(), f = std::move(f)](const auto&... args) {
            if (life.alive()) f(args...);
        };
    }
    // For a request that moves bananas: the reply's user record is taken even after the screen
    // has gone, since the server has counted the bet whatever is shown; the callback runs with
    // the reply only while the screen lives.
    template <class F>
    auto takingUserData(F f) const {
        return [record = &user(), life = guard(), f = std::move(f)](const nlohmann::json& data) {
            takeUserData(*record, data);
            if (life.alive()) f(data);
        };
    }
    static void takeUserData(UserDataController& record, const nlohmann::json& data);
    // A request whose answer was lost on the way may have been carried out: the balance is asked
    // again, so that the bananas shown are the server's. A refusal changed nothing.
    void askBalanceAfter(const ServerError& failure);
};
