/*
 * Loads the player's challenges, sorts them and carries out what is chosen in the panel that a row
 * opens. A click picks the panel by the challenge's state and gives it handlers of this screen as
 * callbacks. Accept, decline, cancel and reactivate each send a request behind the waiting
 * overlay; all but accept, which goes on to play, then close the panel and reload the list, so the
 * rows come from the server and are not patched locally. Replies arrive later and use this screen,
 * so they are wrapped in whileAlive or takingUserData.
 */
#include "screens/multiplayer/ChallengesMenuScr.h"

#include <algorithm>
#include <climits>

#include "data/challenges/ChallengeIntermediary.h"
#include "data/model/JsonRead.h"
#include "data/user/UserDataController.h"
#include "engine/assets/AdvancedAssetsManager.h"
#include "engine/help/Help.h"
#include "global/AppContext.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "screens/multiplayer/ChallengeItemPopupForFinished.h"
#include "screens/multiplayer/ChallengeItemPopups.h"
#include "screens/multiplayer/ChallengeItemRenderer.h"
#include "screens/multiplayer/ChallengeViewReport.h"
#include "screens/multiplayer/MenuListHeader.h"
#include "ui/component/MenuScreenTitleBar.h"
#include "ui/popups/Alerto.h"
#include "ui/popups/Confirmo.h"
#include "ui/screen/InterscreenData.h"

namespace {}  // namespace

// Expiry is tested first, so an expired public game ranks 10 and not 20. A public game without
// news gets -1, below each known status of a private one. A waiting challenge counts 2 while the
// user still has to play, the same as a playable one, and 0 when only the opponent is awaited.
int ChallengesMenuScr::priorityOf(const ChallengeModel& c, std::int64_t userId) {
    if (c.expired) return 10;
    if (c.isPublic()) return c.receiverId > 0 || c.reward > 0 ? 20 : -1;
    const bool mine = c.getMyResult(userId).has_value();
    if (c.status == ChallengeStatus::WAITING && !mine) return 2;
    switch (c.status) {
        case ChallengeStatus::UNKNOWN: return INT_MIN;
        case ChallengeStatus::NEW: return 4;
        case ChallengeStatus::DECLINED: return 9;
        case ChallengeStatus::PLAYABLE: return 2;
        case ChallengeStatus::WAITING: return 0;
        case ChallengeStatus::FINISHED: return 9;
    }
    // Reached only by a status value that no case names; it goes to the end together with UNKNOWN.
    return INT_MIN;
}

// The sort is stable, so challenges of equal priority keep the order the server sent. A waiting
// one already played (0), a new one (4) and a beaten public game (20) come out as public game,
// new, waiting.
void ChallengesMenuScr::sortChallenges(std::vector<ChallengeModel>& challenges, std::int64_t userId) {
    std::stable_sort(challenges.begin(), challenges.end(),
                     [userId](const ChallengeModel& a, const ChallengeModel& b) {
                         return priorityOf(a, userId) > priorityOf(b, userId);
                     });
}

void ChallengesMenuScr::initialize() {
    MultiplayerScr::initialize();
    addBackground();
    addTitleBar("My games");
    auto list = std::make_shared<TypedList<ChallengeModel>>();
    list->setName("challengesList");
    // Rows are made by the list when it needs them, so each gets its click handler here and not
    // when the data arrives.
    list->setItemRendererFactory([this] {
        auto row = std::make_shared<ChallengeItemRenderer>();
        row->onSelect = whileAlive([this](const ChallengeModel& c) { onClickedChallengeItem(c); });
        return row;
    });
    // Each pair is the left edge and width of a column and repeats the constants of
    // ChallengeItemRenderer, such as 90 and 440 for the name. Change both together, or the
    // headings no longer stand over their columns. The call also needs the list, so it comes
    // before the pointer is moved away.
    header_ = addListHeader(
        {{"OPPONENT", 90, 440}, {"Level#", 560, 180}, {"BET", 760, 220}, {"EXPIRY", 1000, 260}}, *list);
    list_ = addChild(std::move(list));
    auto empty = std::make_shared<Label>(EMPTY_TEXT);
    empty->setName("emptyText");
    emptyText_ = addChild(std::move(empty));
    // The label's size is needed to centre it, so it is validated first.
    emptyText_->validate();
    emptyText_->setPosition((static_cast<float>(stage()->stageWidth()) - emptyText_->width()) / 2,
                            (static_cast<float>(stage()->stageHeight()) - emptyText_->height()) / 2);
    emptyText_->setVisible(false);
    popupContainer_ = addPopupContainer();
    context->help->show(Help::CHALLENGE_LOG);
    showWaitingOverlay();
    load();
}

// Without a target the way back leads to the multiplayer screen.
void ChallengesMenuScr::goBack(std::optional<std::string> target) {
    MultiplayerScr::goBack(target ? target : std::string(ScreenIds::MULTIPLAYER_SCREEN));
}

// The panel added last is the one on top. The cast gives null for a child that is not a challenge
// panel, so callers have to test the result.
ChallengeItemPopup* ChallengesMenuScr::popup() const {
    if (!popupContainer_ || popupContainer_->numChildren() == 0) return nullptr;
    return dynamic_cast<ChallengeItemPopup*>(popupContainer_->getChildAt(popupContainer_->numChildren() - 1));
}

// When the list cannot be loaded there is nothing to work with here, so the error is given goBack
// as its follow-up. That applies to a reload through refreshList as well.
void ChallengesMenuScr::load() {
    context->challenges->getListPersonal(whileAlive([this](const nlohmann::json& data) { onLoaded(data); }),
                                         whileAlive([this](const ServerError& e) {
                                             BaseMenuScr::popError(e, whileAlive([this] { goBack(); }));
                                         }));
}

void ChallengesMenuScr::refreshList() {
    if (titleBar) titleBar->updateInfo();
    load();
}

// A reply without a "challenges" array counts as an empty list and brings up the empty text, and
// elements that fromVO cannot read are left out. The emptiness test and the sorting come before
// setItems, because the vector is moved into the list there.
void ChallengesMenuScr::onLoaded(const nlohmann::json& data) {
    std::vector<ChallengeModel> challenges;
    if (const nlohmann::json* array = JsonRead::find(data, "challenges"); array && array->is_array())
        for (const nlohmann::json& element : *array)
            if (auto c = ChallengeModel::fromVO(element)) challenges.push_back(std::move(*c));
    emptyText_->setVisible(challenges.empty());
    sortChallenges(challenges, myId());
    list_->setItems(std::move(challenges));
    list_->setVisible(true);
    header_->setVisible(true);
    hideWaitingOverlay();
}

// The order of the tests matters. Public games come first, so an expired one still gets the public
// panel, and expiry overrides the status of a private one. Waiting with a result of one's own is
// tested before plain waiting, which therefore means that the user has yet to play.
void ChallengesMenuScr::onClickedChallengeItem(const ChallengeModel& c) {
    AppContext& ctx = *context;
    // Turns a handler of this screen into a panel callback that holds the screen only through
    // whileAlive.
    auto act =
        [this](void (ChallengesMenuScr::*method)(const ChallengeModel&)) -> ChallengeItemPopup::Action {
        return whileAlive([this, method](const ChallengeModel& m) { (this->*method)(m); });
    };
    const bool mine = c.getMyResult(myId()).has_value();
    std::shared_ptr<ChallengeItemPopup> popup;
    if (c.isPublic())
        popup = std::make_shared<ChallengeItemPopupForPublic>(
            ctx, c, act(&ChallengesMenuScr::onClickedReactivate), act(&ChallengesMenuScr::onClickedCancel),
            act(&ChallengesMenuScr::onViewed));
    else if (c.expired)
        popup = std::make_shared<ChallengeItemPopupForExpired>(ctx, c, act(&ChallengesMenuScr::onViewed));
    else if (c.status == ChallengeStatus::NEW || c.status == ChallengeStatus::PLAYABLE)
        popup = std::make_shared<ChallengeItemPopupForNew>(ctx, c, act(&ChallengesMenuScr::onClickedAccept),
                                                           act(&ChallengesMenuScr::onClickedDecline));
    else if (c.status == ChallengeStatus::DECLINED)
        popup =
            std::make_shared<ChallengeItemPopupForDeclined>(ctx, c, act(&ChallengesMenuScr::onClickedCancel));
    else if (c.status == ChallengeStatus::WAITING && mine)
        popup = std::make_shared<ChallengeItemPopupForOpponentToPlay>(ctx, c);
    else if (c.status == ChallengeStatus::WAITING)
        popup = std::make_shared<ChallengeItemPopupForReadyToPlay>(ctx, c,
                                                                   act(&ChallengesMenuScr::onClickedPlay));
    else if (c.status == ChallengeStatus::FINISHED) {
        popup = std::make_shared<ChallengeItemPopupForFinished>(ctx, c);
        // This panel is given no callback of its own, so the report is tied to its hiding from
        // outside. The challenge is copied, as the reference belongs to the click and may be gone
        // by then.
        popup->onHidden = whileAlive([this, c] { onViewed(c); });
    } else
        popup = std::make_shared<ChallengeItemPopupForUnknown>(ctx, c);
    showPopup(std::move(popup));
}

void ChallengesMenuScr::showPopup(std::shared_ptr<ChallengeItemPopup> popup) {
    // The container takes over the pointer, so the panel is reached through what addChild returns.
    // It is centred before it is shown.
    ChallengeItemPopup* raw = popupContainer_->addChild(std::move(popup));
    raw->centreOn(0, 0, popupContainer_->y());
    raw->show();
}

void ChallengesMenuScr::hidePopup() {
    if (ChallengeItemPopup* p = popup()) p->hide();
}

void ChallengesMenuScr::onClickedAccept(const ChallengeModel& c) {
    // Checked here so that no request goes out for a bet that cannot be paid. Having exactly the
    // bet is enough: for a bet of 50, 50 passes and 49 does not.
    if (bananas() < c.bet) {
        alert(NOT_ENOUGH_BANANAS, 70);
        return;
    }
    // Stored before the request, because the success callback takes the id to play from here.
    context->interscreenData->currentChallengeIncoming = c;
    showWaitingOverlay();
    context->challenges->accept(
        c.id, takingUserData([this](const nlohmann::json&) {
            hideWaitingOverlay();
            context->challenges->playChallenge(context->interscreenData->currentChallengeIncoming.id, *this);
        }),
        whileAlive([this](const ServerError& e) {
            hideWaitingOverlay();
            askBalanceAfter(e);
            // A cancelled challenge gets its own message, and the list is reloaded once that is
            // dismissed, since the row is out of date. The return keeps the general error from
            // appearing on top.
            if (e.hasErrorCode(ServerError::ERR_CHALLENGE_CANCELLED)) {
                if (Alerto* a = Alerto::addTo(
                        this, "Sorry, the owner cancelled the challenge while you were responding"))
                    a->addDeathListener(whileAlive([this] { refreshList(); }));
                return;
            }
            BaseMenuScr::popError(e);
        }));
}

void ChallengesMenuScr::onClickedDecline(const ChallengeModel& c) {
    // The answer may come long after the click, so the callback copies the id and does not hold on
    // to the reference.
    Confirmo::addTo(this, "Are you sure you want to decline " + c.senderName + "'s challenge?",
                    whileAlive([this, id = c.id] {
                        showWaitingOverlay();
                        context->challenges->decline(
                            id, takingUserData([this](const nlohmann::json&) {
                                hideWaitingOverlay();
                                hidePopup();
                                alert("Challenge declined");
                                refreshList();
                            }),
                            whileAlive([this](const ServerError& e) { BaseMenuScr::popError(e); }));
                    }),
                    {}, 75, true);
}

void ChallengesMenuScr::onClickedCancel(const ChallengeModel& c) {
    // A declined private challenge is removed without a question, as its panel's OK merely
    // acknowledges the refusal. A public game is confirmed first, whatever its status.
    if (c.status == ChallengeStatus::DECLINED && !c.isPublic()) {
        cancel(c);
        return;
    }
    Confirmo::addTo(this, "Delete this public game?", whileAlive([this, c] { cancel(c); }));
}

void ChallengesMenuScr::cancel(const ChallengeModel& c) {
    showWaitingOverlay();
    // The challenge is copied into the callback, because the closing message needs its kind and
    // its bet. Only a beaten public game is reported as plainly deleted; in the other cases the
    // message tells of the bet of, say, 50 and the weapons coming back.
    context->challenges->cancel(
        c.id, takingUserData([this, c](const nlohmann::json&) {
            hideWaitingOverlay();
            hidePopup();
            alert(c.isPublicAndDefeated() ? std::string("Challenge deleted.")
                                          : "The ¼" + std::to_string(c.bet) +
                                                " you bet\nand all used weapons\nhave been returned to you!");
            refreshList();
        }),
        whileAlive([this](const ServerError& e) {
            askBalanceAfter(e);
            BaseMenuScr::popError(e);
        }));
}

void ChallengesMenuScr::onClickedReactivate(const ChallengeModel& c) {
    // Putting the level back costs its bet again, so the balance is checked as it is for
    // accepting.
    if (bananas() < c.bet) {
        alert(NOT_ENOUGH_BANANAS);
        return;
    }
    showWaitingOverlay();
    context->challenges->reactivatePublic(c.id, takingUserData([this](const nlohmann::json&) {
                                              hideWaitingOverlay();
                                              alert("Your public challenge was successfully reactivated");
                                              hidePopup();
                                              refreshList();
                                          }),
                                          whileAlive([this](const ServerError& e) {
                                              askBalanceAfter(e);
                                              BaseMenuScr::popError(e);
                                          }));
}

// The bet is not checked here as it is in onClickedAccept: the challenge is stored and play starts
// directly by its id.
void ChallengesMenuScr::onClickedPlay(const ChallengeModel& c) {
    context->interscreenData->currentChallengeIncoming = c;
    context->challenges->playChallenge(c.id, *this);
}

void ChallengesMenuScr::onViewed(const ChallengeModel& c) {
    // The screen stays open after a viewing, so `done` need not wait for the message of a won
    // farming game and the list reloads beneath it.
    const bool sent =
        ChallengeViewReport::send(*context, c, whileAlive([this] {
            hideWaitingOverlay();
            refreshList();
        }),
                                  whileAlive([this](const ServerError& e) { BaseMenuScr::popError(e); }),
                                  ChallengeViewReport::Done::atOnce);
    // The overlay goes up only for a report that was really sent. When one is already in flight,
    // neither callback given here will run, and nothing from this call would take the overlay down
    // again.
    if (sent) showWaitingOverlay();
}
