/*
 * Shows the result of a finished farming game as a timed sequence. `build` creates the parts once
 * the stage gives their sizes, `init` fills them from the user's record and the game's score, and
 * `stepOne` to `lastStep` then start one another through tween ends and delayed calls.
 * `onEnterFrame` runs beside them, turning the rays, fading the shake that `quake` sets off and
 * moving the particles. Buttons stay untouchable until the last step, then report back through
 * events. `init` needs the view on the stage.
 */
#include "farming/screens/FarmingEndGameView.h"

#include <cmath>
#include <numbers>
#include <string>

#include "data/user/UserDataController.h"
#include "engine/GameContextEvent.h"
#include "farming/FarmingContext.h"
#include "farming/screens/FarmHighscoreItem.h"
#include "farming/screens/PortraitFrame.h"
#include "global/AppContext.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/host/Random.h"
#include "ui/component/AnimatedValueLabel.h"
#include "ui/component/UIButtons.h"
#include "ui/skin/UISkin.h"

namespace {
// Design units.
constexpr float OFFSET = 50, COUNTERS_TOP = 25, COUNTERS_RIGHT = 30, GEMS_GAP = 20, DIGIT_WIDTH = 33;
constexpr float GAMES_Y = 200, GAMES_TEXT_DROP = 7, SCORE_Y = 250, BEST_Y = 400, TITLE_Y = 600, LIST_Y = 660;
constexpr float ROW_STEP = 50, EDGE = 20;
constexpr float OVERLAY_ALPHA = 0.4f, RAYS_SCALE = 8, LANDING_SCALE = 10;
constexpr double QUAKE = 12, QUAKE_FADE = 20;
constexpr float RAY_TURN_1 = 0.01f, RAY_TURN_2 = -0.007f;
constexpr std::uint32_t GREEN = 0x7CE03A;
constexpr int BURST = 30, NEW_BEST_BURST = 20;

// Counts digits without the sign: 1250 and -1250 both give 4.
int digits(int value) { return static_cast<int>(std::to_string(value < 0 ? -value : value).size()); }

// Drops whole turns so the angle cannot grow without end; the sign is kept, so a ray turning
// backwards stays between minus one turn and 0.
float turnWithin(float r) { return std::fmod(r, 2 * std::numbers::pi_v<float>); }
}  // namespace

FarmingEndGameView::FarmingEndGameView(FarmingContext& context)
    : context_(context), s_(context.appContext().scaleFactor()), offset_(OFFSET * s_) {}

// Expects the highest score first. An equal score goes in front of the older one and the last row
// drops out, so the length stays the same: 90, 50, 20 with a score of 50 becomes 90, 50, 50, and
// the result is 1. An empty list stays empty and gives no place.
std::optional<std::size_t> FarmingEndGameView::enterHallOfFame(std::vector<FarmingHighscoreDataModel>& list,
                                                               int score) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (score < list[i].score) continue;
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(i), {0, "YOU", score});
        list.pop_back();
        return i;
    }
    return std::nullopt;
}

void FarmingEndGameView::onStageChanged(bool onStage) {
    if (onStage && !built_) build();
}

void FarmingEndGameView::build() {
    built_ = true;
    frameW_ = PortraitFrame::width(*stage());
    frameH_ = PortraitFrame::height(*stage());
    UserDataController& user = context_.userData();

    overlay_ = add<Quad>(frameW_, frameH_, 0x000000);
    overlay_->setAlpha(0);
    // The particles, the counters and the buttons lie outside `content_`, so the quake, which
    // moves only `content_`, leaves them still.
    particles_ = add<Sprite>();
    particles_->setTouchable(false);
    content_ = add<Sprite>();
    content_->setTouchable(false);
    // The loop variable is a reference to the pointer, so each new image is stored in `rays_`.
    for (Image*& ray : rays_) {
        ray = content_->add<Image>(context_.texture("rays1"));
        ray->alignPivot();
        ray->setPosition(frameW_ / 2, frameH_ / 2);
    }

    gamesLine_ = content_->add<Sprite>();
    TextFormat big = UISkin::TEXTFORMAT_BIG;
    big.color = GREEN;
    gamesL_ = gamesLine_->add<Label>();
    gamesL_->setTextFormat(big);
    gamesL_->setWordWrap(false);
    // Must stay the second child of the line: `init` finds it by index 1 to place it after the
    // number.
    auto* gamesText = gamesLine_->add<Label>("  farming games left");
    gamesText->setWordWrap(false);
    gamesText->setY(GAMES_TEXT_DROP * s_);
    gamesLine_->setY(GAMES_Y * s_);

    scoreL_ = content_->add<AnimatedValueLabel>("YOUR SCORE\n\u00BC%%", 0);
    scoreL_->setTextFormat(UISkin::TEXTFORMAT_BIG);
    scoreL_->setWidth(frameW_);
    bestL_ = content_->add<Label>();
    bestL_->setTextFormat(UISkin::TEXTFORMAT_BIG);
    bestL_->setWidth(frameW_);
    hallTitle_ = content_->add<Label>("HALL OF FAME");
    hallTitle_->setTextFormat(UISkin::TEXTFORMAT_BIG);
    hallTitle_->setWidth(frameW_);
    hall_ = content_->add<Sprite>();
    // Together with the row width of four offsets less than the frame, this leaves two offsets
    // free on either side.
    hall_->setX(2 * offset_);

    bananasL_ = add<AnimatedValueLabel>("\u00BC%%", user.getBananas());
    bananasL_->setY(COUNTERS_TOP * s_);
    gemsL_ = add<Label>("\u00BD" + std::to_string(user.getGems()));
    gemsL_->setWordWrap(false);
    gemsL_->setY(COUNTERS_TOP * s_);

    replayBtn_ = add<UIButton>();
    replayBtn_->setLabel("REPLAY");
    // The button's size is needed now to place it from the bottom right corner.
    replayBtn_->validate();
    replayBtn_->setPosition(frameW_ - EDGE * s_ - replayBtn_->width(),
                            frameH_ - EDGE * s_ - replayBtn_->height());
    replayBtn_->on(
        EventType::TRIGGERED, [this] { dispatchEventWith(REPLAY); }, guard());
    closeBtn_ = add<CloseButton>();
    closeBtn_->on(
        EventType::TRIGGERED, [this] { dispatchEventWith("back", true); }, guard());
}

void FarmingEndGameView::init() {
    if (!built_ && stage()) build();
    UserDataController& user = context_.userData();
    const UserDataModel& record = user.userData();
    score_ = context_.scoresCurrentGame;

    // Matching the old record is not a new one. A new best keeps the banana bursts coming in the
    // upper half of the frame until `dispose` stops the timer.
    if (score_ > record.farmUserHighScore) {
        bestL_->setText("NEW PERSONAL HIGHSCORE\n\u00BC" + std::to_string(score_));
        newBestTimer_.on(
            Timer::TIMER,
            [this] {
                burst(static_cast<float>(Random::range(0, frameW_)),
                      static_cast<float>(Random::range(0, frameH_ / 2)), NEW_BEST_BURST, 700, 1.5f);
            },
            guard());
        newBestTimer_.start();
    } else {
        bestL_->setText("PERSONAL HIGHSCORE\n\u00BC" + std::to_string(record.farmUserHighScore));
    }

    const int balance = user.getBananas();
    // Leaves room on the right for digits the balance will gain while counting: 950 plus 80 is
    // 1030, one digit more, so both counters stand 33 design units further left.
    placeCounters(digits(balance + score_) - digits(balance));
    scoreL_->hardSetValueTo(score_);

    gamesL_->setText(std::to_string(record.farmingGamesCount));
    gamesL_->validate();
    gamesLine_->getChildAt(1)->setX(gamesL_->width());
    gamesLine_->setX((frameW_ - gamesLine_->width()) / 2);
    gamesLine_->setAlpha(0);

    // The new score is tried on a copy, which is handed to the user data only if it earned a
    // place.
    std::vector<FarmingHighscoreDataModel> hall = record.farmHighScore;
    const auto entered = enterHallOfFame(hall, score_);
    if (entered) user.farmingHallOfFame(std::move(hall));
    for (std::size_t i = 0; i < record.farmHighScore.size(); ++i) {
        auto row = std::make_shared<FarmHighscoreItem>(frameW_ - 4 * offset_);
        row->data = record.farmHighScore[i];
        // Without a place `entered` is empty and equals no index, so no row is highlighted.
        row->highlight = entered == i;
        row->setY(static_cast<float>(i) * ROW_STEP * s_);
        rows_.push_back(hall_->addChild(std::move(row)));
    }
    replayBtn_->setEnabled(record.farmingGamesCount > 0);

    stepOne();
    context_.on<GameContextEvent>(
        GameContextEvent::ENTER_FRAME, this, [this](GameContextEvent& e) { onEnterFrame(e); }, guard());
}

// The gems stand left of the bananas, so the bananas must be placed first; both widths are valid
// only after `validate`.
void FarmingEndGameView::placeCounters(int gain) {
    bananasL_->validate();
    gemsL_->validate();
    const float shift = static_cast<float>(gain) * DIGIT_WIDTH * s_;
    bananasL_->setX(frameW_ - COUNTERS_RIGHT * s_ - bananasL_->width() - shift);
    gemsL_->setX(bananasL_->x() - GEMS_GAP * s_ - gemsL_->width());
}

void FarmingEndGameView::stepOne() {
    Juggler& j = context_.juggler();
    j.tween(overlay_, 0.3).alpha(OVERLAY_ALPHA);
    for (Image* ray : rays_) {
        ray->setAlpha(0);
        j.tween(ray, 2).alpha(1).scale(RAYS_SCALE);
    }
    for (Label* label : {static_cast<Label*>(scoreL_), bestL_}) {
        // Layout comes first, as the pivot is centred from the label's size. The label then lands
        // on the middle of the frame while shrinking from ten times its size.
        label->validate();
        label->alignPivot();
        label->setPosition(frameW_ / 2, frameH_ / 2);
        label->setScale(LANDING_SCALE);
        label->setAlpha(0);
    }
    for (DisplayObject* below :
         {static_cast<DisplayObject*>(hallTitle_), static_cast<DisplayObject*>(hall_)}) {
        // The hall and its title wait unseen at the lower edge, from where `stepFour` brings them
        // up.
        below->setY(frameH_);
        below->setAlpha(0);
    }
    for (DisplayObject* button :
         {static_cast<DisplayObject*>(replayBtn_), static_cast<DisplayObject*>(closeBtn_)}) {
        button->setAlpha(0);
        button->setTouchable(false);
    }
    context_.soundsCtrl.playSoundGameOverEffect();
    j.tween(scoreL_, 0.3).alpha(1).scale(1).then([this] { stepTwo(); });
}

void FarmingEndGameView::stepTwo() {
    quake();
    burst(frameW_ / 2, frameH_ / 2, BURST, 1000, 2);
    context_.juggler().delayedCall(
        1, [this] { stepThree(); }, guard());
}

void FarmingEndGameView::stepThree() {
    Juggler& j = context_.juggler();
    // The pivot is in the middle of the label, so adding it makes `SCORE_Y` the position of the
    // top edge: at scale factor 1 and a height of 80, y is 250 + 40 = 290.
    j.tween(scoreL_, 0.5).y(SCORE_Y * s_ + scoreL_->pivotY()).ease(Ease::inOutBack).then([this] {
        context_.soundsCtrl.playSoundGameOverEffect();
        context_.juggler().tween(bestL_, 0.3).alpha(1).scale(1).then([this] {
            quake();
            burst(frameW_ / 2, frameH_ / 2, BURST, 1000, 2);
            context_.juggler().delayedCall(
                1, [this] { stepFour(); }, guard());
        });
    });
}

void FarmingEndGameView::stepFour() {
    Juggler& j = context_.juggler();
    j.tween(bestL_, 0.5).y(BEST_Y * s_ + bestL_->pivotY()).ease(Ease::inOutBack);
    // Half a second of delay lets the personal best clear the middle before the title and list
    // rise.
    j.tween(hallTitle_, 0.5).delay(0.5).y(TITLE_Y * s_).alpha(1).ease(Ease::inOutBack).onStart([this] {
        context_.soundsCtrl.playSoundGameOverEffect();
    });
    // The list arrives squeezed to half height and then springs open to full height.
    j.tween(hall_, 0.5).delay(0.6).y(LIST_Y * s_).alpha(1).scaleY(0.5f).ease(Ease::inOutBack).then([this] {
        context_.juggler().tween(hall_, 0.7).scaleY(1).ease(Ease::outElastic);
        context_.juggler().delayedCall(
            1, [this] { lastStep(); }, guard());
    });
}

void FarmingEndGameView::lastStep() {
    double d = 0;
    if (score_ > 0) {
        context_.soundsCtrl.playSoundBananaCounting();
        // Everything after the counting is shifted by this pause. With a score, the close button
        // starts to appear after 3.2 seconds and replay after 3.3; with a score of 0 there is
        // nothing to count and they come after 0.7 and 0.8.
        d = 2.5;
    }
    // The banana counter runs up by the score while the score runs down to 0, as if the bananas
    // were moved across. Only labels change here.
    bananasL_->setValue(bananasL_->value() + score_);
    scoreL_->setValue(0);
    Juggler& j = context_.juggler();
    j.tween(scoreL_, 0.7).delay(d).alpha(0);
    j.tween(gamesLine_, 0.7).delay(d + 0.2).alpha(1);
    // Touch comes on when the fade is complete, so a half-visible button cannot be pressed.
    j.tween(closeBtn_, 0.2).delay(d + 0.7).alpha(1).then([this] { closeBtn_->setTouchable(true); });
    j.tween(replayBtn_, 0.2).delay(d + 0.8).alpha(1).then([this] { replayBtn_->setTouchable(true); });
}

// Only sets the strength; the shaking itself is done frame by frame in `onEnterFrame`, and a
// second call starts it afresh at full strength.
void FarmingEndGameView::quake() { quakeValue_ = QUAKE; }

void FarmingEndGameView::burst(float x, float y, int count, float gravity, float lifetime) {
    context_.particlesManager.addMany(count, particles_, context_.texture("banan_curency"), x, y, 500, 2,
                                      gravity, lifetime);
}

void FarmingEndGameView::onEnterFrame(GameContextEvent& event) {
    rays_[0]->setRotation(turnWithin(rays_[0]->rotation() + RAY_TURN_1));
    rays_[1]->setRotation(turnWithin(rays_[1]->rotation() + RAY_TURN_2));
    if (quakeValue_ > 0) {
        const auto jump = [this] { return static_cast<float>(Random::range(-quakeValue_, quakeValue_)); };
        content_->setPosition(jump(), jump());
        // The strength fades by 20 a second from 12, so it falls below 1 after about 0.55 seconds.
        // The content then returns to exactly 0,0, or it would stay at its last random offset.
        quakeValue_ -= QUAKE_FADE * event.passedTime;
        if (quakeValue_ < 1) {
            quakeValue_ = 0;
            content_->setPosition(0, 0);
        }
    }
    context_.particlesManager.update(event.passedTime);
}

void FarmingEndGameView::dispose() {
    // The counting labels stop with the children.
    if (!context_.disposed()) context_.removeEventListener(GameContextEvent::ENTER_FRAME, this);
    newBestTimer_.stop();
    Sprite::dispose();
}
