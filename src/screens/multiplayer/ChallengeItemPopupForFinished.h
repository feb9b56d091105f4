#pragma once
// The result of a challenge both sides have played: a cartoon scene with the two names first,
// then the bets, shots and times side by side, the level's preview and what the player gains.
// The texts only announce the gain; the host credits it when it reports the challenge viewed.

#include <functional>

#include "data/challenges/ChallengeResultSubjective.h"
#include "screens/multiplayer/ChallengeItemPopup.h"

class ChallengeItemPopupForFinished : public ChallengeItemPopup {
public:
    ChallengeItemPopupForFinished(AppContext& context, ChallengeModel challenge);

    ChallengeResultSubjective chResult() const { return chResult_; }
    // Present only after a lost public game of another player.
    UIButtonBase* retryBtn() const { return retryBtn_; }
    std::function<void()> onRetry;
    const std::string& rewardText() const { return rewardText_; }

protected:
    void initBaseContent() override;
    void initButtons() override;
    void onStageChanged(bool onStage) override;

private:
    void addTable(bool won);
    void addReward(bool won, float top);
    void reveal();
    void secondStep();

    std::int64_t myId_;
    ChallengeResultSubjective chResult_;
    Sprite* scene_ = nullptr;
    Sprite* header_ = nullptr;
    Sprite* content_ = nullptr;
    UIButtonBase* retryBtn_ = nullptr;
    std::string rewardText_;
    bool revealed_ = false;
};
