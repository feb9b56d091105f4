#pragma once
// "My games": the player's challenges, sent and received, and own public games, what asks for
// attention first. A row opens the panel of its challenge's state, and the screen carries out
// what the panel asks: accept, decline, cancel or delete, reactivate, play, and viewed.

#include <cstdint>

#include "data/challenges/ChallengeModel.h"
#include "platform/controls/List.h"
#include "screens/multiplayer/MultiplayerScr.h"

class ChallengeItemPopup;
class Label;

class ChallengesMenuScr : public MultiplayerScr {
public:
    static constexpr const char* EMPTY_TEXT =
        "Single player was easy?\nBuild your own levels and compete against real players!";

    // Rows of higher priority come first.
    static int priorityOf(const ChallengeModel& challenge, std::int64_t userId);
    static void sortChallenges(std::vector<ChallengeModel>& challenges, std::int64_t userId);

    TypedList<ChallengeModel>* list() const { return list_; }
    // The panel open now, or none.
    ChallengeItemPopup* popup() const;

    void onClickedChallengeItem(const ChallengeModel& challenge);
    void refreshList();

protected:
    void initialize() override;
    void onBackButton() override { goBack(); }
    void goBack(std::optional<std::string> target = std::nullopt) override;

private:
    void load();
    void onLoaded(const nlohmann::json& data);
    void showPopup(std::shared_ptr<ChallengeItemPopup> popup);
    void hidePopup();

    void onClickedAccept(const ChallengeModel& c);
    void onClickedDecline(const ChallengeModel& c);
    void onClickedCancel(const ChallengeModel& c);
    void cancel(const ChallengeModel& c);
    void onClickedReactivate(const ChallengeModel& c);
    void onClickedPlay(const ChallengeModel& c);
    void onViewed(const ChallengeModel& c);

    TypedList<ChallengeModel>* list_ = nullptr;
    Sprite* header_ = nullptr;
    Label* emptyText_ = nullptr;
    Sprite* popupContainer_ = nullptr;
};
