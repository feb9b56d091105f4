#pragma once
// Banana gifts between players. The upper part lists the gifts others sent; a gift is claimed by
// sharing a post about it on the player's Facebook feed, after which the server credits its
// bananas. The lower part sets an amount to send and goes on to the opponent chooser, where the
// receiver is picked and the gift is sent.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/model/ShopVOs.h"
#include "platform/host/Http.h"
#include "ui/screen/BaseMenuScr.h"

class AdvancedAssetsManager;
class Label;
class LoadingAnimation;
class NumericStepper;
class Scale9Image;
class ServerError;
class UIButton;
template <class Item>
class TypedList;

class GiftsScr : public BaseMenuScr {
public:
    static constexpr int AMOUNT_STEP = 100, AMOUNT_MIN = 100, AMOUNT_MAX = 1000000;
    static constexpr const char* FOLDER = "assets/gifts/";
    static constexpr const char* NO_GIFTS = "You do not have bananas to receive!";
    static constexpr const char* SHARE_QUESTION = "To get the bananas you have to share this on Facebook";

    GiftsScr();
    ~GiftsScr() override;

    // The fields of the feed post that claims the gift.
    static HttpFields feedPost(const GiftVO& gift);

    const std::vector<GiftVO>& giftsData() const { return giftsData_; }
    int amount() const { return amount_; }
    const std::optional<GiftVO>& crrRcvGift() const { return crrRcvGift_; }

    NumericStepper* stepper = nullptr;
    UIButton* sendBtn = nullptr;
    TypedList<GiftVO>* list = nullptr;
    Sprite* noGiftsPanel = nullptr;

    void dispose() override;

protected:
    void initialize() override;
    void onBackButton() override { goBack(); }

private:
    void onLoadingProgress(float ratio);
    void buildUI();
    void addSendPanel();
    void onDataLoad(const nlohmann::json& data);
    void onDataFail(const ServerError& error);
    void updateGiftsView();
    void amountUpdate(int step);
    void onSendBtn();
    void onGiftClick(const GiftVO& gift);
    void onShareGiftConfirm();
    void onLoginFacebookResult(const nlohmann::json& login);
    void onFBpost(const std::optional<nlohmann::json>& response, const std::optional<std::string>& failure);
    void onGetGiftResult(const nlohmann::json& data);
    void onGetGiftFail(const ServerError& error);
    void popGeneralError();
    float sendPanelTop() const;

    std::unique_ptr<AdvancedAssetsManager> giftAssets_;
    LoadingAnimation* loading_ = nullptr;
    Scale9Image* sendPanel_ = nullptr;
    std::vector<GiftVO> giftsData_;
    int amount_ = AMOUNT_MIN;
    std::optional<GiftVO> crrRcvGift_;
    std::string crrFBtoken_;
    // From the share question's OK until the claim has ended: no second claim starts meanwhile.
    bool claiming_ = false;
};
