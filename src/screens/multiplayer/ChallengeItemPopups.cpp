/*
 * Fills the shared challenge panel for each state a challenge can be in. Constructors settle the
 * title and keep the host's callbacks, initBaseContent places the text and the level data, and
 * initButtons runs the base step before it adds buttons that fire those callbacks. The expired and
 * public panels go on in onAnimateInComplete, which works on the image or label that
 * initBaseContent left in a member and does nothing when that member is null. These two also
 * report the challenge as viewed, the expired one when it hides and the public one while it is
 * being constructed.
 */
#include "screens/multiplayer/ChallengeItemPopups.h"

#include <memory>
#include <vector>

#include "engine/assets/AdvancedAssetsManager.h"
#include "engine/display/DisplayObjects.h"
#include "engine/utils/Strings.h"
#include "global/AppContext.h"
#include "global/Const.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/TextField.h"
#include "platform/display/Utf8.h"
#include "ui/component/UIButtons.h"

namespace {
// Design units.
constexpr float FIELD_Y = 130;
constexpr float FIELD_Y_WITH_LINE = 170;
constexpr float LINE_Y = 100;
constexpr std::uint32_t ORANGE = 0xFFA040;

// The server may hold names longer than a player can choose; a title shows the start.
std::string shown(const std::string& name) { return Strings::shortened(name, Const::MAX_CHAR_USERNAME); }

// A challenge may have no opponent name to give; the sentence is then built around an empty one.
std::string opponentName(const ChallengeModel& c, std::int64_t me) {
    return shown(c.getOpponentName(me).value_or(""));
}
}  // namespace

ChallengeItemPopupForUnknown::ChallengeItemPopupForUnknown(AppContext& ctx, ChallengeModel c)
    : ChallengeItemPopup(ctx, std::move(c), "Undefined status.") {}

ChallengeItemPopupForNew::ChallengeItemPopupForNew(AppContext& ctx, const ChallengeModel& c, Action accept,
                                                   Action decline)
    : ChallengeItemPopup(ctx, c, shown(c.senderName) + " has sent you a challenge."),
      accept_(std::move(accept)),
      decline_(std::move(decline)) {}

void ChallengeItemPopupForNew::initBaseContent() { addLevelDataFieldPrivate(FIELD_Y, false); }

void ChallengeItemPopupForNew::initButtons() {
    ChallengeItemPopup::initButtons();
    addBottomUIButton("Decline", call(decline_), 1);
    addBottomUIButton("Accept", call(accept_), 0);
}

ChallengeItemPopupForReadyToPlay::ChallengeItemPopupForReadyToPlay(AppContext& ctx, ChallengeModel c,
                                                                   Action play)
    : ChallengeItemPopup(ctx, std::move(c), ""), play_(std::move(play)) {
    // Set in the body because it needs myId() and challenge_, which exist only once the base is
    // constructed; c has been moved from by then. The receiver reads the sender's name, while the
    // sender is told to play their own challenge first.
    title_ = challenge_.userIsReceiver(myId()) ? "Play " + shown(challenge_.senderName) + "'s challenge!"
                                               : std::string("Play your challenge first.");
}

void ChallengeItemPopupForReadyToPlay::initBaseContent() { addLevelDataFieldPrivate(FIELD_Y, false); }

void ChallengeItemPopupForReadyToPlay::initButtons() {
    ChallengeItemPopup::initButtons();
    addBottomUIButton("Play now!", call(play_));
}

ChallengeItemPopupForOpponentToPlay::ChallengeItemPopupForOpponentToPlay(AppContext& ctx, ChallengeModel c)
    : ChallengeItemPopup(ctx, std::move(c), "Waiting for your opponent") {}

void ChallengeItemPopupForOpponentToPlay::initBaseContent() {
    addLine("Please wait for " + opponentName(challenge_, myId()) + " to play the challenge too.", LINE_Y);
    addLevelDataFieldPrivate(FIELD_Y_WITH_LINE, true);
}

ChallengeItemPopupForExpired::ChallengeItemPopupForExpired(AppContext& ctx, ChallengeModel c, Action viewed)
    : ChallengeItemPopup(ctx, std::move(c), "Challenge has expired"), viewed_(std::move(viewed)) {
    // Reporting hangs on the hiding itself and not on a button, and the check lets a host pass no
    // callback.
    onHidden = [this] {
        if (viewed_) viewed_(challenge_);
    };
}

void ChallengeItemPopupForExpired::initBaseContent() {
    addLine("Your bet (¼" + std::to_string(challenge_.bet) + ") will be refunded.", LINE_Y);
    addLevelDataFieldPrivate(FIELD_Y_WITH_LINE, false);
    // Without an assets manager the panel does without its stamp: stamp_ stays null, which
    // onAnimateInComplete tests for.
    if (!context.assets) return;
    auto stamp = std::make_shared<Image>(context.assets->getTexture("expired"));
    stamp->setName("expiredStamp");
    stamp_ = containerLabels->addChild(std::move(stamp));
    // With the pivot in the middle, the rotation and the later scaling turn about the centre, and
    // the position below names that centre: FIELD_H / 2 below the y of the level data.
    DisplayObjects::centerPivots(*stamp_);
    stamp_->setRotation(-0.66f);
    stamp_->setPosition(w_ * 0.4f, px(FIELD_Y_WITH_LINE + FIELD_H / 2));
    // Hidden until onAnimateInComplete, so that it does not ride in with the panel.
    stamp_->setVisible(false);
}

// Pressed onto the card like a stamp.
void ChallengeItemPopupForExpired::onAnimateInComplete() {
    if (!stamp_ || !juggler) return;
    stamp_->setVisible(true);
    // The start values apply at once but the tween waits 0.6 seconds, so alpha 0 keeps the large
    // stamp unseen meanwhile. It then shrinks from 2.75 to 1 while it fades in, within 0.26
    // seconds.
    stamp_->setScale(2.75f);
    stamp_->setAlpha(0);
    juggler->tween(stamp_, 0.26).scale(1).alpha(1).ease(Ease::in).delay(0.6);
}

ChallengeItemPopupForDeclined::ChallengeItemPopupForDeclined(AppContext& ctx, const ChallengeModel& c,
                                                             Action cancel)
    : ChallengeItemPopup(ctx, c, shown(c.receiverName) + " declined your challenge"),
      cancel_(std::move(cancel)) {}

void ChallengeItemPopupForDeclined::initBaseContent() { addLevelDataFieldPrivate(FIELD_Y, false); }

void ChallengeItemPopupForDeclined::initButtons() {
    ChallengeItemPopup::initButtons();
    addBottomUIButton("OK", call(cancel_));
}

// A receiverId above zero marks a public level that somebody has beaten, and receiverName is then
// the winner. The viewed callback is not stored, since it runs only here.
ChallengeItemPopupForPublic::ChallengeItemPopupForPublic(AppContext& ctx, const ChallengeModel& c,
                                                         Action reactivate, Action cancel,
                                                         const Action& viewed)
    : ChallengeItemPopup(ctx, c,
                         c.receiverId > 0 ? shown(c.receiverName) + " has defeated your level!"
                                          : std::string("Your public level still stands."),
                         DEFAULT_W, H),
      reactivate_(std::move(reactivate)),
      cancel_(std::move(cancel)) {
    lift_ = LIFT;
    if (challenge_.reward > 0 && viewed) viewed(challenge_);
}

// The play that beat the level is counted in newPlayed but is no victory for the owner, so it is
// taken off: 5 new plays make 5 victories for a standing level and 4 for a beaten one. A beaten
// level with no new plays gives -1, so callers must test for more than zero, not for nonzero.
int ChallengeItemPopupForPublic::newVictories(const ChallengeModel& c) {
    return c.receiverId > 0 ? c.newPlayed - 1 : c.newPlayed;
}

// Three new plays read "3 new victories!" while the level stands and "2 new victories before
// defeat" once it is beaten. A beaten level without victories gets no line, as the title already
// tells of the defeat.
std::string ChallengeItemPopupForPublic::storyLine(const ChallengeModel& c) {
    const bool defeated = c.receiverId > 0;
    const int n = newVictories(c);
    if (n <= 0) return defeated ? "" : "no new victories yet";
    return std::to_string(n) + " new victor" + (n > 1 ? "ies" : "y") + (defeated ? " before defeat" : "!");
}

void ChallengeItemPopupForPublic::initBaseContent() {
    // News of victories is written out once the panel stands; any other line fades in with it.
    story_ =
        addLine(newVictories(challenge_) > 0 ? "" : storyLine(challenge_), LINE_Y, 1, 0xFFFFFF, HAlign::left);
    story_->setName("story");
    // The label is made even for a reward of 0, with empty text, so its name can be looked up in
    // either case.
    TextField* reward = addLine(challenge_.reward != 0 ? "¼+" + std::to_string(challenge_.reward) : "",
                                LINE_Y, 1, 0xFFD23C, HAlign::right);
    reward->setName("reward");
    addLevelDataFieldPublic(FIELD_Y_WITH_LINE + 20);
}

void ChallengeItemPopupForPublic::onAnimateInComplete() {
    // Without new victories initBaseContent has already set the whole line, so there is nothing to
    // write out.
    if (!story_ || !juggler || newVictories(challenge_) <= 0) return;
    // Split into code points, so that a cut never falls inside a multi-byte character.
    const std::vector<char32_t> letters = utf8Decode(storyLine(challenge_));
    // The lambda's own captures are constant, so the count that has to grow from call to call
    // lives behind a shared pointer.
    auto written = std::make_shared<std::size_t>(0);
    story_->setText("");
    // Each call shows one letter more: "1 new victory!" has 14 and is complete after about 14 *
    // 0.04 = 0.56 seconds. The length test in the lambda makes any further call do nothing.
    juggler
        ->delayedCall(
            LETTER_SECONDS,
            [this, letters, written] {
                if (*written >= letters.size()) return;
                ++*written;
                story_->setText(utf8Encode(std::vector<char32_t>(
                    letters.begin(), letters.begin() + static_cast<std::ptrdiff_t>(*written))));
            },
            guard())
        .repeat(static_cast<int>(letters.size()));
}

void ChallengeItemPopupForPublic::initButtons() {
    ChallengeItemPopup::initButtons();
    // This button is not made by addBottomUIButton, so its name, its listener and its entries in
    // both button lists are set by hand here.
    auto* del = bottomButtonsContainer->add<DeleteButton>();
    del->setName("deletePublic");
    del->on(EventType::TRIGGERED, call(cancel_), guard());
    // Its width and height are read below, so they must be settled first.
    del->validate();
    buttons.push_back(del);
    bottomButtons_.push_back(del);
    // A standing level has nothing to reactivate, so delete is put alone in the bottom left
    // corner. For a beaten one del gets no position here; it is already in bottomButtons_ when
    // addBottomUIButton runs.
    if (defeated()) {
        addBottomUIButton("Reactivate", call(reactivate_));
    } else {
        del->setPosition(px(PADDING), h_ - px(PADDING) - del->height());
    }
    const std::string note = defeated()
                                 ? "Your level is no longer available as a public game. Press reactivate "
                                   "to put it back.\n(You will need to pay its bet again)"
                                 : "";
    // The y passed here does not last: the note is moved to the right of the delete button, which
    // must have its final place and size by then.
    TextField* noteField = addLine(note, 0, 0.6f, ORANGE, HAlign::left);
    noteField->setName("note");
    noteField->setPosition(del->x() + del->width() + px(20), del->y() - px(10));
    noteField->setBoxSize(w_ * 0.6f, noteField->boxHeight());
}
