#pragma once
// "Select player": the players of the game server, searchable by name. A chosen player gets the
// challenge being prepared, or, when the screen was opened from the gifts, the gift.

#include <optional>
#include <string>
#include <vector>

#include "data/model/ShopVOs.h"
#include "data/user/UserDataModel.h"
#include "platform/controls/List.h"
#include "screens/multiplayer/MultiplayerScr.h"
#include "ui/screen/ScreenRouteTargets.h"

class TextInput;

class ChooseOpponentMenuScr : public MultiplayerScr, public GiftTarget {
public:
    static constexpr int USERS_COUNT = 80;
    static constexpr const char* SEARCH_PROMPT = "Search ...";

    void setGiftData(std::optional<GiftVO> gift) override { giftData = std::move(gift); }
    std::optional<GiftVO> giftData;

    TypedList<UserDataModel>* list() const { return list_; }
    TextInput* searchInput() const { return search_; }

protected:
    void initialize() override;
    void onBackButton() override { goBack(); }

private:
    void addSearch();
    void addList();
    void load(const std::string& search);
    void onDataLoad(const nlohmann::json& data);
    void onDataFail(const ServerError& error);
    void makeSearch();
    void onUserSelected(const UserDataModel& chosen);
    void sendGift(const UserDataModel& chosen);
    void sendChallenge(const UserDataModel& chosen);
    void onMakePrivateSuccess(const nlohmann::json& data, const ChallengeModel& sent);

    TextInput* search_ = nullptr;
    TypedList<UserDataModel>* list_ = nullptr;
};
