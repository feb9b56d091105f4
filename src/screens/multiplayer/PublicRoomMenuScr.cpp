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
constexpr float POPUP_BELOW_CENTRE = 40;
}  // namespace

void PublicRoomMenuScr::initialize() {
    MultiplayerScr::initialize();
    addBackground();
    addTitleBar("Public games");
    const float top = titleBar->height();
    header_ =
        addChild(makeMenuListHeader(*context, {{"UPLOADER", 40, 420}, {"BET", 620, 260}, {"AGE", 940, 280}}));
    header_->setY(top);
    header_->setVisible(false);
    const float listTop = top + header_->height();
    auto list = std::make_shared<TypedList<Item>>();
    list->setName("publicGamesList");
    list->setSelectable(false);
    list->setItemRendererFactory([this] {
        auto row = std::make_shared<PublicChallengeItemRenderer>();
        row->onSelect = whileAlive([this](const Item& c) {
            if (c) showPopupFor(*c);
        });
        row->onClickedMore = whileAlive([this] { onClickedMore(); });
        return row;
    });
    list->setSize(static_cast<float>(stage()->stageWidth()),
                  static_cast<float>(stage()->stageHeight()) - listTop);
    list->setY(listTop);
    list->setVisible(false);
    list_ = addChild(std::move(list));
    popupContainer_ = add<Sprite>();
    popupContainer_->setPosition(
        static_cast<float>(stage()->stageWidth()) / 2,
        static_cast<float>(stage()->stageHeight()) / 2 + POPUP_BELOW_CENTRE * scaleFactor());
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
    if (!items.empty() && !items.back()) items.pop_back();
    std::size_t received = 0;
    if (const nlohmann::json* array = JsonRead::find(data, "challenges"); array && array->is_array()) {
        received = array->size();
        for (const nlohmann::json& element : *array)
            if (auto c = ChallengeModel::fromVO(element); c && c->senderId != myId())
                items.emplace_back(std::move(*c));
    }
    if (received >= static_cast<std::size_t>(ROWS_IN_PAGE)) items.emplace_back(std::nullopt);
    list_->setItems(std::move(items));
    list_->setVisible(true);
    header_->setVisible(true);
    hideWaitingOverlay();
    context->help->show(Help::PUBLIC_ROOM);
}

void PublicRoomMenuScr::onClickedMore() {
    if (loading_) return;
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
    context->interscreenData->currentChallengeIncoming = challenge;
    context->challenges->playChallenge(challenge.id, *this);
}

void PublicRoomMenuScr::onUserDataUpdated() {
    MultiplayerScr::onUserDataUpdated();
    if (list_) list_->setItems(std::vector<Item>(list_->items()));
}
