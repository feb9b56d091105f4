/*
 * Shows the gifts waiting for the player, and lets them claim one or prepare one to send. After
 * the pictures have loaded, buildUI() adds the send panel and asks the server for the list, which
 * onDataLoad() turns into rows or an empty notice. A claim is a chain of replies: confirmation,
 * Facebook login, a feed post, then giftGet. crrRcvGift_ and crrFBtoken_ carry its state from step
 * to step, and claiming_ bars a second claim until the chain ends. Sending only fixes an amount
 * here and hands it to the opponent chooser.
 */
#include "screens/gifts/GiftsScr.h"

#include "data/Conf.h"
#include "data/model/ErrorTexts.h"
#include "data/model/JsonRead.h"
#include "data/server/ServerDataController.h"
#include "data/user/UserDataController.h"
#include "engine/assets/AdvancedAssetsManager.h"
#include "engine/audio/UISoundsController.h"
#include "engine/help/Help.h"
#include "engine/social/FacebookAPI.h"
#include "global/AppContext.h"
#include "global/Chars.h"
#include "global/Log.h"
#include "platform/controls/Label.h"
#include "platform/controls/List.h"
#include "platform/controls/Scale9Image.h"
#include "platform/display/Stage.h"
#include "screens/gifts/GiftItemRenderer.h"
#include "ui/component/LoadingAnimation.h"
#include "ui/component/MenuScreenTitleBar.h"
#include "ui/component/NumericStepper.h"
#include "ui/component/UIButtonHoldable.h"
#include "ui/component/UIButtons.h"
#include "ui/popups/Alerto.h"
#include "ui/popups/Confirmo.h"
#include "ui/screen/ScreenIds.h"
#include "ui/skin/UISkin.h"

using nlohmann::json;

namespace {
// Design units.
constexpr float MARGIN = 25, PANEL_H = 230, PANEL_GAP = 10, STEPPER_W = 600, SEND_GAP = 60;
// Measured in the texture's unscaled units; each use multiplies it by the scale factor.
const Rect PANEL_SLICE{155, 42, 10, 10};

// Graph gives post ids as text; a number is taken too.
std::string postId(const json& response) {
    // An id of 123 becomes "123". A missing id or one of another type gives an empty string, which
    // onFBpost() treats as a failed post.
    const json* id = JsonRead::find(response, "id");
    if (!id) return "";
    if (id->is_string()) return id->get<std::string>();
    if (id->is_number_unsigned() || id->is_number_integer()) return id->dump();
    return "";
}

}  // namespace

GiftsScr::GiftsScr() = default;
GiftsScr::~GiftsScr() = default;

HttpFields GiftsScr::feedPost(const GiftVO& gift) {
    const Conf& conf = Conf::ig();
    return {
        {"message", "Who dares to play against me?"},
        {"name", "I was gifted with " + std::to_string(gift.bananas) + " bananas from " + gift.senderName +
                     " in the mobile game Tarvolin 2"},
        {"caption", "Fun multiplayer physics game for iOS and Android"},
        {"description", "Download from " + conf.GAME_WEB_URL + " and find out what the fuzz is all about"},
        {"link", conf.GAME_WEB_URL},
        {"picture", conf.GAME_ICON_URL},
    };
}

void GiftsScr::initialize() {
    BaseMenuScr::initialize();
    addBackground();
    addTitleBar("BANANA GIFTS");
    titleBar->animateIn(true);
    loading_ = add<LoadingAnimation>(*context->assets);
    // The screen has its own manager for this folder, so dispose() can let these pictures go
    // without touching the shared assets.
    giftAssets_ = std::make_unique<AdvancedAssetsManager>();
    giftAssets_->init(1 / scaleFactor(), [this](float ratio) { onLoadingProgress(ratio); }, {FOLDER});
}

void GiftsScr::onLoadingProgress(float ratio) {
    // loading_ becomes null once loading is complete, so a further progress call cannot build the
    // screen twice.
    if (disposed() || !loading_) return;
    loading_->setProgress(ratio);
    if (ratio < 1) return;
    loading_->removeFromParent(true);
    loading_ = nullptr;
    // Has to wait for the full ratio, because the send panel takes its minus and plus pictures
    // from giftAssets_.
    buildUI();
}

float GiftsScr::sendPanelTop() const {
    // Measured from the bottom edge: with a scale of 1 and a stage 1000 high, the panel starts at
    // 1000 - 255 = 745. The list uses the same value to know where its room ends.
    return static_cast<float>(stage()->stageHeight()) - (PANEL_H + MARGIN) * scaleFactor();
}

void GiftsScr::buildUI() {
    addSendPanel();
    // Stays up until onDataLoad() has filled the view.
    showWaitingOverlay();
    context->serverDataCtrl->giftList(
        [this, alive = guard()](const json& data) {
            // The reply may come after the screen is gone, so the guard is tested before any
            // member is used. The other server and Facebook callbacks here do the same.
            if (alive.alive()) onDataLoad(data);
        },
        [this, alive = guard()](const ServerError& e) {
            if (alive.alive()) onDataFail(e);
        });
    if (context->help) context->help->show(Help::GIFTS);
}

void GiftsScr::addSendPanel() {
    const float s = scaleFactor();
    const auto w = static_cast<float>(stage()->stageWidth());
    const Rect slice{PANEL_SLICE.x * s, PANEL_SLICE.y * s, PANEL_SLICE.width * s, PANEL_SLICE.height * s};
    auto panel =
        std::make_shared<Scale9Image>(Scale9Textures{context->assets->getTexture("listRowElementBg"), slice});
    panel->setName("sendPanel");
    panel->setPosition(MARGIN * s, sendPanelTop());
    panel->setWidth(w - 2 * MARGIN * s);
    panel->setHeight(PANEL_H * s);
    sendPanel_ = addChild(std::move(panel));

    auto steps = std::make_shared<NumericStepper>(
        "Send gift", [this] { amountUpdate(-AMOUNT_STEP); }, [this] { amountUpdate(AMOUNT_STEP); });
    stepper = addChild(std::move(steps));
    stepper->decreaseBtn->setName("amountMinus");
    stepper->increaseBtn->setName("amountPlus");
    // The minus and plus pictures of the gifts folder.
    stepper->decreaseBtn->setDefaultSkin(giftAssets_->getImage("button-minus"));
    stepper->increaseBtn->setDefaultSkin(giftAssets_->getImage("button-plus"));
    stepper->setEnabled(true);

    auto send = std::make_shared<UIButton>();
    send->setName("selectUserBtn");
    send->on(
        EventType::TRIGGERED, [this] { onSendBtn(); }, guard());
    sendBtn = addChild(std::move(send));
    sendBtn->setLabel("Select user");
    // Forces the layout now, since the centring below needs the button's real width.
    sendBtn->validate();

    // The stepper, the gap and the button are centred as one group. With a scale of 1, a stage
    // 2048 wide and a button of 400, the group is 1060 wide and starts at 494.
    const float groupW = STEPPER_W * s + SEND_GAP * s + sendBtn->width();
    const float left = (w - groupW) / 2;
    stepper->setPosition(left, sendPanel_->y() + MARGIN * s);
    // The button is centred vertically on the minus button, whose own position is relative to the
    // stepper.
    sendBtn->setPosition(
        left + (STEPPER_W + SEND_GAP) * s,
        stepper->y() + stepper->decreaseBtn->y() + (stepper->decreaseBtn->height() - sendBtn->height()) / 2);
    // A step of 0 changes nothing and just writes the starting amount into the label.
    amountUpdate(0);
}

void GiftsScr::onDataLoad(const json& data) {
    traceServerData("onDataLoad");
    // Also runs for the refresh after a failed claim, so old entries must go first.
    giftsData_.clear();
    if (const json* gifts = JsonRead::find(data, "gifts"); gifts && gifts->is_array()) {
        for (const json& g : *gifts) {
            // An entry that is not an object is skipped; within an object, a missing field falls
            // back to 0 or an empty string.
            if (!g.is_object()) continue;
            giftsData_.push_back({JsonRead::readUInt32(g, "id", 0), JsonRead::readString(g, "senderName", ""),
                                  JsonRead::readInt(g, "bananasAmount", 0)});
        }
    }
    updateGiftsView();
    hideWaitingOverlay();
}

void GiftsScr::onDataFail(const ServerError& error) {
    traceServerData("onDataFail");
    // Without a list the screen has no use, so the popup's callback goes back. A failed claim
    // passes no such callback and the player stays.
    popError(error, [this, alive = guard()] {
        if (alive.alive()) goBack();
    });
}

// Creates the list and the empty notice on the first call and keeps them; later calls only replace
// the items and switch which of the two is visible.
void GiftsScr::updateGiftsView() {
    const float s = scaleFactor();
    const auto w = static_cast<float>(stage()->stageWidth());
    const float top = titleBar->height();
    const float bottom = sendPanelTop() - PANEL_GAP * s;
    if (!list) {
        auto made = std::make_shared<TypedList<GiftVO>>();
        made->setName("giftsList");
        made->setItemRendererFactory([this] {
            auto row = std::make_shared<GiftItemRenderer>();
            // Rows are made by the list as it needs them, so each one gets its own guarded link
            // back to the screen.
            row->onSelect = [this, alive = guard()](const GiftVO& gift) {
                if (alive.alive()) onGiftClick(gift);
            };
            return row;
        });
        // Taps are reported by the row's onSelect, so the list keeps no selection of its own.
        made->setSelectable(false);
        made->setPosition(0, top);
        made->setSize(w, bottom - top);
        list = addChild(std::move(made));
    }
    if (!noGiftsPanel) {
        auto panel = std::make_shared<Sprite>();
        panel->setName("noGiftsPanel");
        const Rect slice{PANEL_SLICE.x * s, PANEL_SLICE.y * s, PANEL_SLICE.width * s, PANEL_SLICE.height * s};
        auto pad = std::make_shared<Scale9Image>(
            Scale9Textures{context->assets->getTexture("listRowElementBg"), slice});
        pad->setWidth(w - 2 * MARGIN * s);
        // Leaves a margin above and below: with a scale of 1, room of 700 gives a panel 650 high.
        pad->setHeight(bottom - top - 2 * MARGIN * s);
        Scale9Image* padRaw = panel->addChild(std::move(pad));
        auto text = std::make_shared<Label>(NO_GIFTS);
        text->setTextFormat(UISkin::TEXTFORMAT_DEFAULT);
        text->setWidth(padRaw->width());
        Label* textRaw = panel->addChild(std::move(text));
        // The text must be laid out before its height can be used to centre it.
        textRaw->validate();
        textRaw->setY((padRaw->height() - textRaw->height()) / 2);
        panel->setPosition(MARGIN * s, top + MARGIN * s);
        noGiftsPanel = addChild(std::move(panel));
    }
    list->setItems(giftsData_);
    // Exactly one of the two shows, depending on whether any gift is left.
    list->setVisible(!giftsData_.empty());
    noGiftsPanel->setVisible(giftsData_.empty());
}

// Only the sign of step matters; the change itself is one AMOUNT_STEP, and none is made at the
// limits.
void GiftsScr::amountUpdate(int step) {
    const int before = amount_;
    if (step < 0 && amount_ > AMOUNT_MIN) amount_ -= AMOUNT_STEP;
    if (step > 0 && amount_ < AMOUNT_MAX) amount_ += AMOUNT_STEP;
    // Takes back a step up that the player cannot afford: if the step were 10, the amount 50 and
    // the balance 55, 60 would be refused and 50 stay.
    if (amount_ != before && amount_ > context->userDataCtrl->getBananas()) amount_ = before;
    stepper->currentL->setText(std::string(Chars::BANANA) + std::to_string(amount_));
}

void GiftsScr::onSendBtn() {
    traceServerData("onSendBtn");
    // Tested again because amountUpdate(0) does not check the starting amount, and the balance may
    // have changed since the last step.
    if (amount_ > context->userDataCtrl->getBananas()) {
        Alerto::addTo(this, ServerError::getMessageFromErrorCode(ErrorTexts::NOT_ENOUGH_BANANAS));
        return;
    }
    // Nothing is taken here: the chooser merges the server's record after the gift is sent.
    GiftVO gift{0, context->userDataCtrl->userData().userName.value_or(""), amount_};
    // The gift is captured by value, as this function may have returned by the time the event is
    // sent.
    startLeaving(false, [this, gift] {
        DataEvent<GiftVO> event(ScreenIds::CHOOSE_OPPONENT, gift);
        dispatchEvent(event);
    });
}

void GiftsScr::onGiftClick(const GiftVO& gift) {
    traceServerData("onGiftClick");
    // Choosing another gift during a claim would replace crrRcvGift_, and the replies still to
    // come would then be applied to the wrong one.
    if (claiming_) return;
    crrRcvGift_ = gift;
    Confirmo::addTo(this, SHARE_QUESTION, [this] { onShareGiftConfirm(); });
}

void GiftsScr::onShareGiftConfirm() {
    traceServerData("onShareGiftConfirm");
    if (claiming_) return;
    // Held through the login, the post and the server call. Each way out of the chain must clear
    // it, or no further gift could be claimed on this screen.
    claiming_ = true;
    context->serverDataCtrl->userConnectWithFacebook(
        context->userDataCtrl->userData().facebookToken.value_or(""),
        [this, alive = guard()](const json& login) {
            if (alive.alive()) onLoginFacebookResult(login);
        },
        [this, alive = guard()](const std::string& failure) {
            if (!alive.alive()) return;
            claiming_ = false;
            // A failed login is only logged here, and the gift stays in the list for another try.
            Log::print("Facebook connection failed: " + failure, Log::CNF_FB);
        },
        static_cast<int>(titleBar->height()));
}

void GiftsScr::popGeneralError() {
    // Ends the claim for a step that lacks what it needs, so that the player can start again.
    claiming_ = false;
    popError(ServerError::getMessageFromErrorCode(ErrorTexts::GENERAL));
}

void GiftsScr::onLoginFacebookResult(const json& login) {
    traceServerData("onLoginFacebookResult");
    const json* user = JsonRead::find(login, "user");
    if (!crrRcvGift_ || !user || !user->is_object()) return popGeneralError();
    crrFBtoken_ = JsonRead::readString(login, "accessToken", "");
    // Covers the screen during both the post and the server claim that follows it.
    showWaitingOverlay();
    FacebookAPI::getInstance().post(feedPost(*crrRcvGift_),
                                    [this, alive = guard()](auto response, auto failure) {
                                        if (alive.alive()) onFBpost(response, failure);
                                    });
}

void GiftsScr::onFBpost(const std::optional<json>& response, const std::optional<std::string>& failure) {
    traceServerData("onFBpost");
    if (!crrRcvGift_ || crrFBtoken_.empty()) return popGeneralError();
    const std::string id = response ? postId(*response) : "";
    // The server is asked for the gift only with the id of a post that Facebook accepted.
    if (failure || id.empty()) return popGeneralError();
    context->serverDataCtrl->giftGet(
        crrRcvGift_->id, crrFBtoken_, id,
        [this, alive = guard()](const json& data) {
            if (alive.alive()) onGetGiftResult(data);
        },
        [this, alive = guard()](const ServerError& e) {
            if (alive.alive()) onGetGiftFail(e);
        });
}

void GiftsScr::onGetGiftResult(const json& data) {
    traceServerData("onGetGiftResult");
    if (!crrRcvGift_) return popGeneralError();
    const GiftVO gift = *crrRcvGift_;
    // The server's own record replaces a local sum, so the balance shown is the one the server
    // holds.
    if (const json* record = JsonRead::find(data, "userData"); record && record->is_object())
        context->userDataCtrl->setUserData(*record);
    else
        // Claimed without the new balance: the next sync brings it.
        context->syncUserData();
    context->uiSoundsManager->playSoundPurchaseSuccess();
    // Removed by id, without asking for the list again: claiming 7 out of 3, 7 and 9 leaves 3 and
    // 9. If it was the last one, the update below brings up the empty notice.
    std::erase_if(giftsData_, [&](const GiftVO& g) { return g.id == gift.id; });
    updateGiftsView();
    hideWaitingOverlay();
    Alerto::addTo(
        this, "Congratulations!\nYou've got " + std::string(Chars::BANANA) + std::to_string(gift.bananas));
    // Cleared last, when the claim is complete; a stray second result would then find no gift and
    // end in the general error.
    crrRcvGift_.reset();
    claiming_ = false;
}

void GiftsScr::onGetGiftFail(const ServerError& error) {
    traceServerData("onGetGiftFail");
    claiming_ = false;
    popError(error);
    // A reply lost on the way may hide a claim the server made: the balance and the list are
    // asked again, so that a credited gift shows as credited and is not offered twice.
    context->syncUserData();
    // A new list passes through onDataLoad() and replaces the rows. If this request fails too, it
    // is only logged, as the player has already been shown the claim's error, and the old rows
    // stay.
    context->serverDataCtrl->giftList(
        [this, alive = guard()](const json& data) {
            if (alive.alive()) onDataLoad(data);
        },
        [](const ServerError& e) { Log::print("gift list not refreshed: " + e.toString()); });
}

void GiftsScr::dispose() {
    FacebookAPI::getInstance().dispose();
    // Null when the screen is disposed of before initialize() has run.
    if (giftAssets_) giftAssets_->dispose();
    // The base class goes last, after this screen has let go of what it added.
    BaseMenuScr::dispose();
}
