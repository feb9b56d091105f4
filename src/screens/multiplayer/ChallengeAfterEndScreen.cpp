/*
 * Shows the outcome of a challenge that has just been played and leads on from there. A public
 * challenge is shown from the copy in InterscreenData; any other is first fetched from the server,
 * whose copy decides which panel appears. Hiding the panel drives the screen on: it either closes
 * the screen or first reports the result as viewed through onViewed, which closes it afterwards.
 * The panel stays a child while hidden, so popup_ remains usable for the back button.
 */
#include "screens/multiplayer/ChallengeAfterEndScreen.h"

#include "data/challenges/ChallengeIntermediary.h"
#include "data/model/JsonRead.h"
#include "global/AppContext.h"
#include "platform/display/Stage.h"
#include "screens/multiplayer/ChallengeItemPopupForFinished.h"
#include "screens/multiplayer/ChallengeItemPopups.h"
#include "screens/multiplayer/ChallengeViewReport.h"
#include "ui/popups/Confirmo.h"
#include "ui/screen/InterscreenData.h"
#include "ui/screen/ScreenController.h"
#include "ui/screen/ShopOpener.h"

ChallengeAfterEndScreen::ChallengeAfterEndScreen() {
    playMenuMusic = false;
    skipBreadcrum = true;
}

void ChallengeAfterEndScreen::initialize() {
    MultiplayerScr::initialize();
    addBackground();
    // No way back leads into the finished game: the log is the last screen behind this one.
    context->scrCtrl->clearBreadcrums(std::string(ScreenIds::CHALLENGES_SCREEN));
    challenge_ = context->interscreenData->currentChallengeIncoming;
    // A public challenge needs no server copy and no report: closing its panel leaves at once, and
    // it can be played again.
    if (challenge_.isPublic()) {
        auto finished = std::make_shared<ChallengeItemPopupForFinished>(*context, challenge_);
        finished->onRetry = whileAlive([this] { onClickedRetry(); });
        finished->onHidden = whileAlive([this] { onClickedClose(); });
        showPopup(std::move(finished));
        return;
    }
    // No panel exists until the answer arrives. On failure the error message takes its place, and
    // closing that leaves the screen.
    context->challenges->getSingle(static_cast<std::uint32_t>(challenge_.id),
                                   whileAlive([this](const nlohmann::json& data) { onServerCopy(data); }),
                                   whileAlive([this](const ServerError&) {
                                       BaseMenuScr::popError(NO_SERVER_COPY,
                                                             whileAlive([this] { onClickedClose(); }));
                                   }));
}

void ChallengeAfterEndScreen::onServerCopy(const nlohmann::json& data) {
    const nlohmann::json* vo = JsonRead::find(data, "challengeData");
    // A reply without "challengeData" and one that fromVO cannot read both end as an empty copy
    // and are treated like a failed request.
    std::optional<ChallengeModel> copy = vo ? ChallengeModel::fromVO(*vo) : std::nullopt;
    if (!copy) {
        BaseMenuScr::popError(NO_SERVER_COPY, whileAlive([this] { onClickedClose(); }));
        return;
    }
    challenge_ = std::move(*copy);
    std::shared_ptr<ChallengeItemPopup> shown;
    // Only with the opponent's result is the challenge over and worth reporting as viewed; until
    // then the panel for the waiting opponent simply closes the screen.
    if (challenge_.getOpponentResult(myId())) {
        shown = std::make_shared<ChallengeItemPopupForFinished>(*context, challenge_);
        // The panel stays, hidden, so that the back button can hide it once more and so report
        // again after a failed report.
        shown->onHidden = whileAlive([this] { onViewed(); });
    } else {
        shown = std::make_shared<ChallengeItemPopupForOpponentToPlay>(*context, challenge_);
        shown->onHidden = whileAlive([this] { onClickedClose(); });
    }
    showPopup(std::move(shown));
}

// The panel stays, hidden, once its hide has led the screen on.
void ChallengeAfterEndScreen::showPopup(std::shared_ptr<ChallengeItemPopup> shown) {
    // Set before the panel can be hidden, as popup_ is a plain pointer that a removed panel would
    // leave dangling.
    shown->removeWhenHidden = false;
    popup_ = addChild(std::move(shown));
    popup_->centreOn(static_cast<float>(stage()->stageWidth()) / 2,
                     static_cast<float>(stage()->stageHeight()) / 2, 0);
    popup_->show();
}

void ChallengeAfterEndScreen::onViewed() {
    // A won challenge's message may still stand over the screen, which leaves once it is gone.
    if (reported_) return;
    // Success sets reported_ before the closing callback leads away, so hiding the panel again in
    // between sends nothing. A failure shows its error and leaves reported_ false, which keeps a
    // second attempt possible.
    const bool sent =
        ChallengeViewReport::send(*context, challenge_, whileAlive([this] { onClickedClose(); }),
                                  whileAlive([this](const ServerError& e) { BaseMenuScr::popError(e); }),
                                  ChallengeViewReport::Done::afterMessage, whileAlive([this] {
                                      reported_ = true;
                                      hideWaitingOverlay();
                                  }));
    if (sent) showWaitingOverlay();
}

void ChallengeAfterEndScreen::onClickedRetry() {
    // Having exactly the bet is enough: 10 bananas cover a bet of 10. With fewer, the player is
    // offered banana packs, and after buying has to press retry again.
    if (bananas() < challenge_.bet) {
        Confirmo::addTo(this, BUY_BANANAS, whileAlive([this] {
                            ShopOpener* opener = ShopOpener::current();
                            Stage* s = stage();
                            // Both are looked up when the player confirms, and either may be
                            // missing by then.
                            if (!opener || !s) return;
                            // The closing callback has to be passed in before the dialog exists,
                            // so it gets an empty holder that is filled afterwards. The pointer
                            // inside is weak, so the dialog does not keep itself alive through its
                            // own callback.
                            auto holder = std::make_shared<std::weak_ptr<DisplayObject>>();
                            std::shared_ptr<DisplayObject> dialog = opener->bananaPacks(*context, [holder] {
                                if (auto d = holder->lock()) d->removeFromParent(true);
                            });
                            if (!dialog) return;
                            *holder = dialog;
                            s->addChild(std::move(dialog));
                        }),
                        {}, 66, true);
        return;
    }
    // Put back before playing, because challenge_ is this screen's own copy and the next game's
    // end screen reads its challenge from here.
    context->interscreenData->currentChallengeIncoming = challenge_;
    context->challenges->playChallenge(challenge_.id, *this);
}

void ChallengeAfterEndScreen::onClickedClose() {
    // Another player's public challenge leads back to the public room; one's own, public or not,
    // leads to the challenge log.
    const bool othersPublic = challenge_.isPublic() && challenge_.senderId != myId();
    goBack(std::string(othersPublic ? ScreenIds::PUBLIC_ROOM_SCREEN : ScreenIds::CHALLENGES_SCREEN));
}

void ChallengeAfterEndScreen::onBackButton() {
    // Hiding the panel runs its onHidden, so the back button takes the same way out as closing the
    // panel. Before there is a panel the screen closes directly.
    if (popup_)
        popup_->hide();
    else
        onClickedClose();
}
