#pragma once
// "Public games": the public games that other players have published, a page at a time, with
// their uploader, bet and age; a row the player cannot pay for is greyed. A row opens the
// game's panel, whose " Play " pays the bet and starts the game.

#include <optional>

#include "data/challenges/ChallengeModel.h"
#include "platform/controls/List.h"
#include "screens/multiplayer/MultiplayerScr.h"

class PublicChallengeItemPopup;

class PublicRoomMenuScr : public MultiplayerScr {
public:
    static constexpr int ROWS_IN_PAGE = 25;

    // An empty item is the "Show More" row.
    using Item = std::optional<ChallengeModel>;

    TypedList<Item>* list() const { return list_; }
    int currentIndex() const { return currentIndex_; }

    PublicChallengeItemPopup* showPopupFor(const ChallengeModel& challenge);
    void onClickedUse(const ChallengeModel& challenge);
    void onUserDataUpdated() override;

protected:
    void initialize() override;
    void onBackButton() override { goBack(); }
    void goBack(std::optional<std::string> target = std::nullopt) override;

private:
    void load();
    void populate(const nlohmann::json& data);
    void onClickedMore();

    TypedList<Item>* list_ = nullptr;
    Sprite* header_ = nullptr;
    Sprite* popupContainer_ = nullptr;
    int currentIndex_ = 0;
    // A page asked for and not yet answered: "Show More" asks for no second one meanwhile.
    bool loading_ = false;
};
