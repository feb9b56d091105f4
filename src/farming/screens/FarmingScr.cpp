/*
 * Runs a visit to the farm, from loading to the last game. initialize turns the stage and starts
 * the loading; when that reaches 1, setup builds the field and the HUD and then shows the help or
 * begins a game. The game reports lives, score and its end through callbacks, and the end view
 * leads back to resetGame or out of the screen. The exit question can interrupt either the help or
 * a running game, and exitConfirVisible_, helpView_ and firstGameWaits_ together decide what its
 * answer resumes. The raw pointers refer to children owned by the display list, so they are
 * cleared when the child is removed.
 */
#include "farming/screens/FarmingScr.h"

#include <utility>

#include "data/user/UserDataController.h"
#include "engine/audio/MusicController.h"
#include "engine/audio/UISoundsController.h"
#include "farming/FarmingContext.h"
#include "farming/FarmingGame.h"
#include "farming/screens/FarmLifesView.h"
#include "farming/screens/FarmingEndGameView.h"
#include "farming/screens/FarmingHelpView.h"
#include "farming/screens/PortraitFrame.h"
#include "global/AppContext.h"
#include "global/Const.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "ui/component/CurrencyLabel.h"
#include "ui/component/LoadingAnimation.h"
#include "ui/component/UIButtons.h"
#include "ui/popups/Confirmo.h"
#include "ui/screen/ScreenIds.h"

namespace {
// HUD, in design units.
constexpr float LIFES_GAP = 40;
constexpr float SCORE_TOP = 20, SCORE_RIGHT = 20;
// The music behind the exit question.
constexpr double MUSIC_DIMMED = 0.2;
}  // namespace

std::shared_ptr<BaseScr> makeFarmingScr() { return std::make_shared<FarmingScr>(); }

FarmingScr::FarmingScr() = default;

FarmingScr::~FarmingScr() {
    // The game lets go of its bananas while the context still stands.
    game_.reset();
    context_.reset();
}

// Both sizes are 0 while the screen is off the stage.
float FarmingScr::width() const { return stage() ? PortraitFrame::width(*stage()) : 0; }
float FarmingScr::height() const { return stage() ? PortraitFrame::height(*stage()) : 0; }

void FarmingScr::initialize() {
    BaseMenuScr::initialize();
    if (Stage* s = stage()) {
        s->setOrientation(StageOrientation::ROTATED_RIGHT);
        s->on<StageOrientationEvent>(
            EventType::ORIENTATION_CHANGING,
            [](StageOrientationEvent& e) {
                // Only a turn to ROTATED_LEFT is refused; other changes of orientation pass.
                if (e.afterOrientation == StageOrientation::ROTATED_LEFT) e.preventDefault();
            },
            orientationLock_.guard());
    }
    if (context) context->frameRate(Const::FPS_FULL);
    // When one of these is absent the screen stays empty, with context_ and game_ null. The back
    // button handler and dispose test for that.
    if (!context || !context->assets || !stage()) return;
    // Made before the loading starts, because onLoadingProgress ignores any report that finds no
    // loading animation.
    loading_ = add<LoadingAnimation>(*context->assets);
    PortraitFrame::turn(*loading_, *stage());
    context_ = std::make_unique<FarmingContext>(*this, *context);
    context_->assets().init(1, [this](float ratio) { onLoadingProgress(ratio); }, {FarmingContext::FOLDER});
    if (context->musicCtrl) context->musicCtrl->stopCurrentTrack();
}

void FarmingScr::onLoadingProgress(float ratio) {
    // Reports that come after dispose are dropped. Since loading_ is cleared at ratio 1, a
    // repeated final report cannot run setup twice.
    if (disposed() || !loading_) return;
    loading_->setProgress(ratio);
    if (ratio < 1) return;
    loading_->removeFromParent(true);
    loading_ = nullptr;
    setup();
}

// The order matters: the game's callbacks use hud_, lifesView_ and scoreLabel_, so no game may
// start before addHud has made them.
void FarmingScr::setup() {
    context_->init();
    addField();
    addHud();
    if (context->userDataCtrl->preferences().dontShowHelpFarming()) {
        resetGame();
    } else {
        auto help = std::make_shared<FarmingHelpView>(*context_);
        PortraitFrame::turn(*help, *stage());
        help->on(
            FarmingHelpView::END, [this] { onHelpEnd(); }, guard());
        helpView_ = addChild(std::move(help));
        // The HUD stays usable over the help.
        setChildIndex(hud_, numChildren() - 1);
    }
    // Also reached with the help on show, so the music does not wait for the first game.
    game_->addMusic();
}

// Stacks the background, the game and the palm crown in one sprite. The crown is added after the
// game is constructed, so it covers the background and anything the constructor has put on the
// field.
void FarmingScr::addField() {
    auto field = std::make_shared<Sprite>();
    auto background = std::make_shared<Image>(context_->texture("Background"));
    background->setTouchable(false);
    field->addChild(background);
    // The game gets a reference to the sprite itself. It stays valid when the pointer is moved
    // into the display list below, since the sprite does not move.
    game_ = std::make_unique<FarmingGame>(*context_, *field,
                                          FarmingGame::Callbacks{
                                              [this](int lifes) { lifesView_->setLifes(lifes); },
                                              [this](int score) { showScore(score); },
                                              [this] { hud_->setVisible(false); },
                                              [this] { showEndGame(); },
                                          });
    auto crown = std::make_shared<Image>(context_->texture("palm_crown"));
    crown->setTouchable(false);
    field->addChild(crown);

    // Scaled as a whole, its top on the frame's top and centred across the frame.
    field->setScale(scaleFactor());
    // A background wider than the frame gets a negative offset and is cut equally on both sides:
    // 800 in a frame of 640 starts at -80.
    PortraitFrame::turn(*field, *stage(), (width() - background->width() * scaleFactor()) / 2, 0);
    field_ = addChild(std::move(field));
}

void FarmingScr::addHud() {
    const float s = scaleFactor();
    hud_ = add<Sprite>();
    PortraitFrame::turn(*hud_, *stage());
    backBtn_ = hud_->add<BackButton>();
    backBtn_->on(
        EventType::TRIGGERED, [this] { onBackBtn(); }, guard());
    // Gives the button its size, which the lives beside it are placed by.
    backBtn_->validate();

    lifesView_ = hud_->add<FarmLifesView>(context_->texture("lifes"), &context_->juggler(), s);
    lifesView_->setLifes(context_->lifes);
    lifesView_->setX(backBtn_->x() + backBtn_->width() + LIFES_GAP * s);
    lifesView_->setY((backBtn_->height() - lifesView_->height()) / 2);

    scoreLabel_ = hud_->add<CurrencyLabel>(&context_->juggler());
    scoreLabel_->setY(SCORE_TOP * s);
    showScore(0);
}

// The label's width changes with the score, so its x is worked out again each time to hold the
// right margin.
void FarmingScr::showScore(int score) {
    scoreLabel_->setScore(score);
    scoreLabel_->setX(width() - SCORE_RIGHT * scaleFactor() - scoreLabel_->restWidth());
}

void FarmingScr::resetGame() {
    // The game's third callback hides the HUD, so each new game has to bring it back.
    hud_->setVisible(true);
    game_->resetGame();
}

void FarmingScr::showEndGame() {
    auto view = std::make_shared<FarmingEndGameView>(*context_);
    PortraitFrame::turn(*view, *stage());
    // Hidden until init has filled it and the result is saved.
    view->setVisible(false);
    view->on(
        FarmingEndGameView::REPLAY, [this] { onReplay(); }, guard());
    // The screen table hears only what the screen itself sends.
    view->on(
        ScreenIds::BACK, [this] { dispatchEventWith(ScreenIds::BACK); }, guard());
    endView_ = addChild(std::move(view));
    // The view reads the record as it stood before this game paid. The hall of fame, the best
    // score and the credit are one change of the record, saved together.
    {
        const UserDataController::Change result(context_->userData());
        endView_->init();
        game_->saveResult();
    }
    endView_->setVisible(true);
}

void FarmingScr::onReplay() {
    // After the first call the pointer is null, so a repeated REPLAY does not start a second game.
    if (!endView_) return;
    endView_->setVisible(false);
    endView_->removeFromParent(true);
    endView_ = nullptr;
    resetGame();
}

void FarmingScr::onBackBtn() {
    // Ignored while the question is already up, during loading, and when there is neither help nor
    // a running game, as under the end view.
    if (exitConfirVisible_ || !game_ || (!helpView_ && !game_->gameRunning())) return;
    exitConfirVisible_ = true;
    if (context->uiSoundsManager) context->uiSoundsManager->playSoundScreenLeave();
    // Closing the question with a refusal continues this same game through startGame.
    game_->stopGame();

    exitLayer_ = add<Sprite>();
    // Sized by the upright frame, because the layer is turned as a whole. Added before the
    // question, it lies beneath it.
    auto shield = exitLayer_->add<Quad>(width(), height(), 0x000000);
    shield->setAlpha(0);
    PortraitFrame::turn(*exitLayer_, *stage());
    Confirmo::addTo(
        exitLayer_, EXIT_QUESTION, [this] { closeExitConfirmation(true); },
        [this] { closeExitConfirmation(false); });
    if (context->musicCtrl) context->musicCtrl->setVolume(MUSIC_DIMMED);
}

void FarmingScr::closeExitConfirmation(bool leave) {
    if (leave) {
        // The game under way is lost: its farming game stays spent and nothing is paid.
        dispatchEventWith(ScreenIds::BACK);
        return;
    }
    exitConfirVisible_ = false;
    if (exitLayer_) exitLayer_->removeFromParent(true);
    exitLayer_ = nullptr;
    if (context->musicCtrl) context->musicCtrl->setVolume(1);
    // The help is still open and no game has begun, so there is nothing to resume.
    if (helpView_) return;
    // Reads the flag and clears it in one step. The first refusal after the help starts the
    // waiting game; later ones continue the game that was stopped.
    if (std::exchange(firstGameWaits_, false)) {
        resetGame();
    } else {
        game_->startGame();
    }
}

void FarmingScr::onHelpEnd() {
    if (!helpView_) return;
    // Read before the view is removed. An empty box is stored as well, as false.
    context->userDataCtrl->preferences().setDontShowHelpFarming(helpView_->dontShowStatus());
    helpView_->removeFromParent(true);
    helpView_ = nullptr;
    // The help may end under the exit question, when the back key came during its fade-out: the
    // first game then waits for the answer, so that leaving spends nothing.
    if (exitConfirVisible_) {
        firstGameWaits_ = true;
        return;
    }
    resetGame();
}

// May run before loading has finished, hence the null tests. The music is removed while the game
// still exists, and the game goes before the context it refers to is disposed.
void FarmingScr::dispose() {
    // The orientation is left as it is; the device turns it back.
    orientationLock_.end();
    if (game_) game_->removeMusic();
    if (endView_) endView_->removeFromParent(true);
    endView_ = nullptr;
    helpView_ = nullptr;
    game_.reset();
    if (context_) context_->dispose();
    BaseMenuScr::dispose();
}
