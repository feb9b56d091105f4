#pragma once
// The screen after a challenge game or a public game, once the server has its result: one panel
// over the background. After a private game it asks the server for its copy and shows the result
// when both sides have played, or the panel that waits for the opponent; after a public game it
// shows the result at once, with " Try again " when it was lost. A private result seen is
// reported viewed, which earns the bonus. The screen never enters the back history.

#include "data/challenges/ChallengeModel.h"
#include "screens/multiplayer/MultiplayerScr.h"

class ChallengeItemPopup;

class ChallengeAfterEndScreen : public MultiplayerScr {
public:
    static constexpr const char* NO_SERVER_COPY =
        "There was a problem connecting to the server.\nCheck back in the challenge log later to see "
        "your results.";
    static constexpr const char* BUY_BANANAS =
        "You do not have enough bananas to afford the bet again.\nWould you like to buy some?";

    ChallengeAfterEndScreen();

    const ChallengeModel& challenge() const { return challenge_; }
    // The panel shown, or none while the server's copy is awaited.
    ChallengeItemPopup* popup() const { return popup_; }

protected:
    void initialize() override;
    void onBackButton() override;

private:
    void onServerCopy(const nlohmann::json& data);
    void showPopup(std::shared_ptr<ChallengeItemPopup> popup);
    void onViewed();
    void onClickedRetry();
    void onClickedClose();

    ChallengeModel challenge_;
    ChallengeItemPopup* popup_ = nullptr;
    // The report has been taken: what it earned is the player's, and only the leave is to come.
    bool reported_ = false;
};
