/*
 * Collects the public games page by page in one growing list. load asks for the page at
 * currentIndex_, populate appends the answer and puts an empty item at the end while more may
 * follow, and onClickedMore moves the index on and loads again. Choosing a game opens its popup,
 * whose play callback leaves the challenge in the interscreen data and asks the challenges service
 * to start it.
 */
#include "screens/multiplayer/PublicRoomMenuScr.h"

#include "data/challenges/ChallengeIntermediary.h"
#include "data/model/JsonRead.h"
#include "engine/help/Help.h"
#include "global/AppContext.h"
#include "platform/display/Stage.h"
#include "screens/multiplayer/MenuListHeader.h"
#include "screens/multiplayer/PublicChallengeItemPopup.h"
#include "screens/multiplayer/PublicChallengeItemRenderer.h"
#include "ui/component/MenuScreenTitleBar.h"
#include "ui/screen/InterscreenData.h"

namespace {
// Design units.
}  // namespace

// The header needs the list, so the list is made first. The popup container is added after both
// and so lies above them. load comes last because populate uses list_ and header_ without testing
// them.
void PublicRoomMenuScr::initialize() {
    MultiplayerScr::initialize();
    addBackground();
    addTitleBar("Public games");
    auto list = std::make_shared<TypedList<Item>>();
    list->setName("publicGamesList");
    list->setItemRendererFactory([this] {
        auto row = std::make_shared<PublicChallengeItemRenderer>();
        row->onSelect = whileAlive([this](const Item& c) {
            if (c) showPopupFor(*c);
        });
        row->onClickedMore = whileAlive([this] { onClickedMore(); });
        return row;
    });
    header_ = addListHeader({{"UPLOADER", 40, 420}, {"BET", 620, 260}, {"AGE", 940, 280}}, *list);
    list_ = addChild(std::move(list));
    popupContainer_ = addPopupContainer();
    showWaitingOverlay();
    load();
}

void PublicRoomMenuScr::goBack(std::optional<std::string> target) {
    MultiplayerScr::goBack(target ? target : std::string(ScreenIds::MULTIPLAYER_SCREEN));
}

void PublicRoomMenuScr::load() {
    loading_ = true;
    context->challenges->getListPublic(whileAlive([this](const nlohmann::json& data) { populate(data); }),
                                       whileAlive([this](const ServerError& e) {
                                           loading_ = false;
                                           BaseMenuScr::popError(e, whileAlive([this] { goBack(); }));
                                       }),
                                       ROWS_IN_PAGE, currentIndex_);
}

void PublicRoomMenuScr::populate(const nlohmann::json& data) {
    loading_ = false;
    std::vector<Item> items = list_->items();
    // The empty item that closed the previous page goes before new rows are appended, or it would
    // stay in the middle of the list.
    if (!items.empty() && !items.back()) items.pop_back();
    std::size_t received = 0;
    if (const nlohmann::json* array = JsonRead::find(data, "challenges"); array && array->is_array()) {
        received = array->size();
        for (const nlohmann::json& element : *array)
            if (auto c = ChallengeModel::fromVO(element); c && c->senderId != myId())
                items.emplace_back(std::move(*c));
    }
    // Counts what arrived, not what was kept: if 25 elements come and 3 are the player's own or
    // unreadable, 22 rows are added and the empty item still follows. A shorter page is taken as
    // the last one.
    if (received >= static_cast<std::size_t>(ROWS_IN_PAGE)) items.emplace_back(std::nullopt);
    list_->setItems(std::move(items));
    list_->setVisible(true);
    header_->setVisible(true);
    hideWaitingOverlay();
    context->help->show(Help::PUBLIC_ROOM);
}

void PublicRoomMenuScr::onClickedMore() {
    if (loading_) return;
    // The index counts games, not pages: 0, 25, 50.
    currentIndex_ += ROWS_IN_PAGE;
    load();
}

PublicChallengeItemPopup* PublicRoomMenuScr::showPopupFor(const ChallengeModel& challenge) {
    auto popup = std::make_shared<PublicChallengeItemPopup>(*context, challenge);
    popup->onPlayCallback = whileAlive([this](const ChallengeModel& c) { onClickedUse(c); });
    PublicChallengeItemPopup* raw = popupContainer_->addChild(std::move(popup));
    raw->centreOn(0, 0, popupContainer_->y());
    raw->show();
    return raw;
}

void PublicRoomMenuScr::onClickedUse(const ChallengeModel& challenge) {
    // Set before the request, so the challenge is in place whenever the game starts.
    context->interscreenData->currentChallengeIncoming = challenge;
    context->challenges->playChallenge(challenge.id, *this);
}

void PublicRoomMenuScr::onUserDataUpdated() {
    MultiplayerScr::onUserDataUpdated();
    // Hands the list a copy of its own items so that the greying can follow the new balance. The
    // test covers an update that comes before initialize has made the list.
    if (list_) list_->setItems(std::vector<Item>(list_->items()));
}
