#include "ui/screen/BaseScr.h"

#include "data/server/ServerError.h"
#include "platform/display/Stage.h"
#include "ui/popups/Alerto.h"
#include "ui/screen/WaitingOverlay.h"

BaseScr::BaseScr() {
    backButtonHandler = [this] { guardedBack(); };
}

BaseScr::~BaseScr() = default;

void BaseScr::guardedBack() {
    if (waitingOverlay_ || !interactive_) return;
    onBackButton();
}

// The keys reach the stage; only a screen on it hears them.
void BaseScr::onStageChanged(bool onStage) {
    if (auto s = keyStage_.lock(); s && keyListener_) s->removeEventListener(keyListener_);
    keyListener_ = 0;
    keyStage_.reset();
    if (!onStage) return;
    Stage* s = stage();
    keyStage_ = s->self();
    keyListener_ = s->on<KeyboardEvent>(
        EventType::KEY_DOWN,
        [this](KeyboardEvent& e) {
            if (e.key == Key::back && backButtonHandler) backButtonHandler();
        },
        guard());
}

void BaseScr::popError(const ServerError& error, std::function<void()> callback) {
    popError(error.errorsToMessage(), std::move(callback));
}

void BaseScr::popError(const std::string& message, std::function<void()> callback) {
    hideWaitingOverlay();
    if (Alerto* popup = Alerto::addTo(this, message)) popup->addDeathListener(std::move(callback));
}

// A request that follows at once on one that has just ended keeps the overlay that is fading:
// it turns back, above whatever has come on the screen since.
void BaseScr::showWaitingOverlay() {
    if (waitingOverlay_ && !waitingOverlay_->fadingOut()) return;
    if (waitingOverlay_)
        setChildIndex(waitingOverlay_, numChildren() - 1);
    else
        waitingOverlay_ = addChild(std::make_shared<WaitingOverlay>());
    waitingOverlay_->show();
}

void BaseScr::hideWaitingOverlay() {
    if (!waitingOverlay_ || waitingOverlay_->fadingOut()) return;
    waitingOverlay_->hide([this] { waitingOverlay_ = nullptr; }, true);
}

void BaseScr::dispose() {
    if (auto s = keyStage_.lock(); s && keyListener_) s->removeEventListener(keyListener_);
    keyListener_ = 0;
    Screen::dispose();
}
