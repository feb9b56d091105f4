/*
 * Lists the other players, narrows them by name and sends the chosen one a gift or a new game.
 * Each search goes through load to the server, and onDataLoad replaces the whole list with the
 * reply. Whether giftData is set decides what a chosen player receives, and both ways ask for
 * confirmation before anything is sent. A created game is left in interscreenData, after which the
 * player either plays it at once or moves to the challenge log.
 */
#include "screens/multiplayer/ChooseOpponentMenuScr.h"

#include "data/challenges/ChallengeIntermediary.h"
#include "data/model/JsonRead.h"
#include "data/server/ServerDataController.h"
#include "data/user/UserDataController.h"
#include "engine/GameContext.h"
#include "global/AppContext.h"
#include "global/Const.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Stage.h"
#include "platform/display/Utf8.h"
#include "screens/multiplayer/OpponentItemRenderer.h"
#include "ui/component/MenuScreenTitleBar.h"
#include "ui/popups/Alerto.h"
#include "ui/popups/Confirmo.h"
#include "ui/screen/InterscreenData.h"

namespace {
// Design units.
constexpr float SEARCH_WIDTH = 420;
constexpr float SEARCH_MARGIN = 20;
constexpr int SHORT_SEARCH_CODE = 731202;
}  // namespace

void ChooseOpponentMenuScr::initialize() {
    MultiplayerScr::initialize();
    // The title bar has to exist before the search box and the list, which both take their
    // position from its height.
    addBackground();
    addTitleBar("Select player", false, false, false);
    addSearch();
    addList();
    showWaitingOverlay();
    load("");
}

void ChooseOpponentMenuScr::addSearch() {
    const float s = scaleFactor();
    auto input = std::make_shared<TextInput>();
    input->setName("search");
    input->setPrompt(SEARCH_PROMPT);
    input->setWidth(SEARCH_WIDTH * s);
    search_ = addChild(std::move(input));
    // The height is needed below to centre the box in the title bar, so it is validated first.
    search_->validate();
    // Right-aligned with a margin: at scale 1 on a stage 1920 wide, x is 1920 - (420 + 20) = 1480,
    // and the box ends 20 short of the edge.
    search_->setPosition(static_cast<float>(stage()->stageWidth()) - (SEARCH_WIDTH + SEARCH_MARGIN) * s,
                         (titleBar->height() - search_->height()) / 2);
    // Where the keyboard closes the search runs; iOS keeps its keyboard and runs it on Enter.
    if (GameContext::onIOS)
        search_->on(
            ControlEvent::ENTER, [this] { makeSearch(); }, guard());
    else {
        // Enter only gives up the focus here, and the loss of focus then starts the search.
        // Searching from Enter as well would send the request twice.
        search_->on(
            ControlEvent::ENTER, [this] { search_->clearFocus(); }, guard());
        search_->on(
            EventType::FOCUS_OUT, [this] { makeSearch(); }, guard());
    }
}

void ChooseOpponentMenuScr::addList() {
    const float top = titleBar->height();
    auto list = std::make_shared<TypedList<UserDataModel>>();
    list->setName("opponents");
    list->setItemRendererFactory([this] {
        auto row = std::make_shared<OpponentItemRenderer>();
        row->onSelect = whileAlive([this](const UserDataModel& u) { onUserSelected(u); });
        return row;
    });
    list->setSize(static_cast<float>(stage()->stageWidth()),
                  static_cast<float>(stage()->stageHeight()) - top);
    list->setY(top);
    // Stays hidden until there is a reply or a search that ends without one.
    list->setVisible(false);
    list_ = addChild(std::move(list));
}

void ChooseOpponentMenuScr::load(const std::string& search) {
    context->serverDataCtrl->userGetAll(whileAlive([this](const nlohmann::json& d) { onDataLoad(d); }),
                                        whileAlive([this](const ServerError& e) { onDataFail(e); }),
                                        USERS_COUNT, 0, search);
}

void ChooseOpponentMenuScr::onDataLoad(const nlohmann::json& data) {
    hideWaitingOverlay();
    // A reply that is not an array leaves this empty, and the list is then shown without rows.
    std::vector<UserDataModel> users;
    if (data.is_array())
        for (const nlohmann::json& element : data) {
            if (!element.is_object()) continue;
            UserDataModel other = UserDataModel::fromVO(element);
            // The player's own record is dropped, so nobody can pick themselves as opponent or
            // receiver.
            if (other.userId != user().userData().userId) users.push_back(std::move(other));
        }
    list_->setItems(std::move(users));
    list_->setVisible(true);
}

void ChooseOpponentMenuScr::onDataFail(const ServerError& error) {
    hideWaitingOverlay();
    alert(error.errorsToMessage());
}

void ChooseOpponentMenuScr::makeSearch() {
    // On iOS Enter arrives while the field still has the focus, so it is dropped here. When the
    // loss of focus started the search, the test finds nothing left to clear.
    if (search_->hasFocus()) search_->clearFocus();
    const std::string text = search_->text();
    // Counted in characters and not in bytes, as the limits are meant for names: four Cyrillic
    // letters take 8 bytes in UTF-8 but count as 4.
    const auto length = static_cast<int>(utf8Decode(text).size());
    // An empty field is not too short: it goes on to load, just as the first load does. A short
    // text gets its message without a request, and the rows already shown stay.
    if (length > 0 && length < Const::MIN_CHAR_USERNAME) {
        alert(ServerError::getMessageFromErrorCode(SHORT_SEARCH_CODE));
        return;
    }
    // A text longer than a username may be gets an empty list at once, without asking the server.
    if (length > Const::MAX_CHAR_USERNAME) {
        list_->setItems({});
        list_->setVisible(true);
        return;
    }
    // The old rows are hidden while the new search runs, so that they are not taken for its
    // result.
    list_->setVisible(false);
    load(text);
}

void ChooseOpponentMenuScr::onUserSelected(const UserDataModel& chosen) {
    if (giftData)
        sendGift(chosen);
    else
        sendChallenge(chosen);
}

void ChooseOpponentMenuScr::sendGift(const UserDataModel& chosen) {
    if (!giftData) return;
    // Copied, so that the amount in the question is the amount sent, even if giftData changes
    // while the question is open.
    const GiftVO gift = *giftData;
    const std::string question =
        "Send ¼" + std::to_string(gift.bananas) + " gift to " + chosen.userName.value_or("") + " ?";
    Confirmo::addTo(this, question, whileAlive([this, gift, receiver = chosen.userId] {
                        showWaitingOverlay();
                        context->serverDataCtrl->giftCreate(
                            receiver, gift.bananas, takingUserData([this](const nlohmann::json&) {
                                hideWaitingOverlay();
                                // The screen is left only when the message is dismissed, since
                                // goBack hangs on its closing.
                                if (Alerto* done = Alerto::addTo(this, "You have successfully sent the gift"))
                                    done->addDeathListener(whileAlive([this] { goBack(); }));
                            }),
                            whileAlive([this](const ServerError& e) {
                                askBalanceAfter(e);
                                BaseMenuScr::popError(e);
                            }));
                    }),
                    {}, 80);
}

void ChooseOpponentMenuScr::sendChallenge(const UserDataModel& chosen) {
    const std::string name = chosen.userName.value_or("");
    Confirmo::addTo(this, "Send new game to " + name + " ?", whileAlive([this, chosen, name] {
                        showWaitingOverlay();
                        // The shared outgoing challenge is filled in only after the player
                        // confirms, so a refusal leaves it as it was.
                        ChallengeModel& outgoing = context->interscreenData->currentChallengeOutgoing;
                        outgoing.receiverId = static_cast<int>(chosen.userId);
                        outgoing.receiverName = name;
                        outgoing.senderId = static_cast<int>(user().userData().userId);
                        // The request gets a copy of its own with shared ownership. The success
                        // callback reads that same record, whatever has happened to
                        // currentChallengeOutgoing by then.
                        auto record = std::make_shared<ChallengeModel>(outgoing);
                        context->challenges->createPrivate(
                            record, takingUserData([this, record](const nlohmann::json& data) {
                                onMakePrivateSuccess(data, *record);
                            }),
                            whileAlive([this](const ServerError& e) {
                                askBalanceAfter(e);
                                BaseMenuScr::popError(e);
                            }));
                    }),
                    {}, 70);
}

// A missing or unreadable id becomes 0 and takes the same way out as any id that is not positive.
// The sent challenge becomes the incoming one too, with the new id, because the player may go
// straight on to play it.
void ChooseOpponentMenuScr::onMakePrivateSuccess(const nlohmann::json& data, const ChallengeModel& sent) {
    hideWaitingOverlay();
    const nlohmann::json* idField = JsonRead::find(data, "challengeId");
    const int id = idField ? JsonRead::toInt(*idField).value_or(0) : 0;
    InterscreenData& memory = *context->interscreenData;
    memory.currentChallengeOutgoing = sent;
    memory.currentChallengeIncoming = sent;
    memory.currentChallengeIncoming.id = id;
    if (id <= 0) {
        // The server took the bet but named no challenge: the log shows what it holds.
        if (Alerto* a = Alerto::addTo(this, ServerError::getMessageFromErrorCode(0)))
            a->addDeathListener(whileAlive([this] { leaveTo(ScreenIds::CHALLENGES_SCREEN); }));
        return;
    }
    const std::string question = "You and " + sent.receiverName +
                                 " must win the level with as few shots as possible.\n\nWould you like to "
                                 "play it now?";
    // The game already exists on the server at this point, so declining to play does not undo it:
    // it only leads to the log, from where it can be played later.
    Confirmo::addTo(this, question, whileAlive([this, id] { context->challenges->playChallenge(id, *this); }),
                    whileAlive([this] { leaveTo(ScreenIds::CHALLENGES_SCREEN); }), 75, true);
}
