#pragma once
// The panel of another player's public game in the public room: who waits for a winner, the
// game's data and " Play ", which refuses when the player cannot pay the bet.

#include "screens/multiplayer/ChallengeItemPopup.h"

class PublicChallengeItemPopup : public ChallengeItemPopup {
public:
    static constexpr float H = 700, LIFT = 40;  // design units

    PublicChallengeItemPopup(AppContext& context, const ChallengeModel& challenge);

    // The two lines under the title.
    static std::string message(const ChallengeModel& challenge);
    std::function<void(const ChallengeModel&)> onPlayCallback;

protected:
    void initBaseContent() override;
    void initButtons() override;

private:
    void onClickedPlay();
};
