/*
 * Runs one farming game at a time on five bananas that live as long as this object. Each frame of
 * the context drives the bananas, the particles, the clock and the music; the bananas answer with
 * miss and harvest events, which are heard on the field and change the lives and score kept in the
 * context. The last miss leads to endGame, which stops the frames and schedules the end view.
 * Every listener and delayed call is tied to life_, so none runs once the game object is being
 * destroyed.
 */
#include "farming/FarmingGame.h"

#include <string>

#include "data/user/UserDataController.h"
#include "engine/audio/MusicController.h"
#include "farming/FarmingContext.h"
#include "farming/FarmingMusic.h"
#include "global/AppContext.h"
#include "global/Const.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Juggler.h"

namespace {
template <class Kind>
typename ObjectPool<PooledBanana<Kind>>::Options poolOf(int count) {
    typename ObjectPool<PooledBanana<Kind>>::Options options;
    // The pool is filled up front with as many holders as the constructor borrows, so borrowing
    // makes no further ones.
    options.initialSize = count;
    return options;
}
}  // namespace

FarmingGame::FarmingGame(FarmingContext& context, DisplayObjectContainer& field, Callbacks callbacks)
    : context_(context),
      field_(field),
      callbacks_(std::move(callbacks)),
      touchPool_(&context, poolOf<FarmObjectTouch>(Const::FARMING_BANANA_TOUCH_COUNT)),
      holdPool_(&context, poolOf<FarmObjectHold>(Const::FARMING_BANANA_HOLD_COUNT)) {
    for (int i = 0; i < Const::FARMING_BANANA_TOUCH_COUNT; ++i) {
        // The holder stays in the borrowed list and shares ownership with the field, which keeps
        // the plain pointer in bananas_ valid.
        auto& held = touchBorrowed_.emplace_back(touchPool_.borrowObject());
        bananas_.push_back(field_.addChild(held->banana));
    }
    for (int i = 0; i < Const::FARMING_BANANA_HOLD_COUNT; ++i) {
        auto& held = holdBorrowed_.emplace_back(holdPool_.borrowObject());
        bananas_.push_back(field_.addChild(held->banana));
    }
    field_.on<FarmObjectEvent>(
        FarmObjectEvent::MISSED, [this](FarmObjectEvent& e) { onMissedBanana(e); }, life_.guard());
    field_.on<FarmObjectEvent>(
        FarmObjectEvent::HARVEST, [this](FarmObjectEvent& e) { onHarvestBanana(e); }, life_.guard());
}

// NOLINTNEXTLINE(bugprone-exception-escape): only a strict pool throws on a return, and these are not
FarmingGame::~FarmingGame() {
    // Ending the guards comes first, so that nothing fired during the teardown below can call back
    // into this object.
    life_.end();
    if (!context_.disposed()) context_.removeEventListener(GameContextEvent::ENTER_FRAME, this);
    // The bananas leave the field while their holders still own them; only then do the holders go
    // back to their pools, which are disposed last.
    for (FarmObject* banana : bananas_) banana->removeFromParent(true);
    bananas_.clear();
    for (auto& held : touchBorrowed_) touchPool_.returnObject(std::move(held));
    for (auto& held : holdBorrowed_) holdPool_.returnObject(std::move(held));
    touchPool_.dispose();
    holdPool_.dispose();
}

void FarmingGame::resetGame() {
    for (std::size_t i = 0; i < bananas_.size(); ++i) {
        bananas_[i]->reset(true);
        // Starts are staggered by position: the touch bananas at 1, 5 and 9 seconds, the hold
        // bananas at 13 and 17.
        bananas_[i]->setStartDelay(START_DELAY_STEP * static_cast<double>(i) + FIRST_START_DELAY);
    }
    context_.lifes = Const::FARMING_LIFES;
    context_.scoresCurrentGame = 0;
    context_.gameElapsedTime = 0;
    // The counters are already reset here, so the screen shows fresh values even when the game
    // ends at once below.
    if (callbacks_.lifesChanged) callbacks_.lifesChanged(context_.lifes);
    if (callbacks_.scoreChanged) callbacks_.scoreChanged(0);
    if (context_.userData().farmingPlay()) {
        startGame();
    } else {
        endGame();
    }
}

void FarmingGame::startGame() {
    gameRunning_ = true;
    // Registered under `this` as its key, which is how stopGame and the destructor find it again.
    context_.on<GameContextEvent>(
        GameContextEvent::ENTER_FRAME, this, [this](GameContextEvent& e) { onEnterFrame(e); }, life_.guard());
}

void FarmingGame::stopGame() {
    gameRunning_ = false;
    context_.removeEventListener(GameContextEvent::ENTER_FRAME, this);
}

void FarmingGame::onEnterFrame(GameContextEvent& event) {
    const double dt = event.passedTime;
    for (FarmObject* banana : bananas_) {
        banana->loop(dt);
        // Leaving also skips the particles and the clock for this frame, as endGame has already
        // hidden the bananas.
        if (!gameRunning_) return;  // that banana's miss took the last life
    }
    context_.particlesManager.update(dt);
    context_.gameElapsedTime += dt;
    if (MusicController* m = music()) {
        if (const auto next = FarmingMusic::nextTrack(context_.gameElapsedTime, m->currentTrackName())) {
            m->setCurrentTrack(std::string(*next));
        }
    }
}

void FarmingGame::onMissedBanana(FarmObjectEvent& event) {
    event.stopPropagation();
    // A miss that arrives after the game has stopped costs no life and cannot end the game twice.
    if (!gameRunning_) return;
    context_.soundsCtrl.playSoundBananaMiss();
    --context_.lifes;
    if (callbacks_.lifesChanged) callbacks_.lifesChanged(context_.lifes);
    if (context_.lifes <= 0) endGame();
}

void FarmingGame::onHarvestBanana(FarmObjectEvent& event) {
    event.stopPropagation();
    context_.soundsCtrl.playSoundBananaHarvest();
    // Doubling applies to each harvest as it is scored: a banana worth 3 adds 6. The total is
    // therefore already doubled when saveResult pays it out.
    context_.scoresCurrentGame += context_.doubleFarming() ? 2 * event.score : event.score;
    if (callbacks_.scoreChanged) callbacks_.scoreChanged(context_.scoresCurrentGame);
    context_.particlesManager.addMany(HARVEST_PARTICLES, &field_, context_.texture("banan_curency"),
                                      event.banana->x(), event.banana->y(), HARVEST_SPEED, HARVEST_SPIN,
                                      HARVEST_GRAVITY, HARVEST_LIFETIME);
}

void FarmingGame::endGame() {
    // Stopping first makes gameRunning_ false before any callback runs, and this is what breaks
    // the banana loop in onEnterFrame.
    stopGame();
    if (MusicController* m = music()) m->stopCurrentTrack();
    for (FarmObject* banana : bananas_) banana->hide();
    if (callbacks_.ended) callbacks_.ended();
    Juggler& juggler = context_.juggler();
    // Both delays run on the context's juggler and start together, so the jingle comes 0.8 seconds
    // before the end view.
    juggler.delayedCall(
        GAME_OVER_SOUND_DELAY, [this] { context_.soundsCtrl.playSoundGameOver(); }, life_.guard());
    juggler.delayedCall(
        END_VIEW_DELAY,
        [this] {
            if (callbacks_.showEndGame) callbacks_.showEndGame();
        },
        life_.guard());
}

void FarmingGame::saveResult() {
    UserDataController& user = context_.userData();
    // Nothing here records that a result was saved, so the screen must call this once for each
    // game.
    user.farmingBestScore(context_.scoresCurrentGame);
    user.offsetBananas(context_.scoresCurrentGame);
}

MusicController* FarmingGame::music() const { return context_.appContext().musicCtrl; }

void FarmingGame::addMusic() {
    MusicController* m = music();
    if (!m) return;
    // Names and sounds are paired by index, so the two lists must keep the same order and length.
    for (std::size_t i = 0; i < FarmingMusic::TRACKS.size(); ++i) {
        m->addTrack(std::string(FarmingMusic::TRACKS[i]),
                    context_.assets().getSound(std::string(FarmingMusic::SOUNDS[i])));
    }
    m->setCurrentTrack(std::string(FarmingMusic::TRACKS[0]));
}

void FarmingGame::removeMusic() {
    MusicController* m = music();
    if (!m) return;
    // The controller belongs to the app context, not to this game, so its volume is set back to 1
    // before the tracks go.
    m->setVolume(1);
    for (std::string_view track : FarmingMusic::TRACKS) m->removeTrack(std::string(track));
}
