/*
 * Builds a two-button question on top of the base popup's layout. The buttons are made in the
 * constructor but placed in onContentUpdated, when the text has been measured. Both lead to close,
 * which plays the pop-out, disposes the popup and then runs the chosen callback.
 */
#include "ui/popups/Confirmo.h"

#include "ui/component/UIButtons.h"
#include "ui/popups/PopupPanels.h"

Confirmo::Confirmo(std::string text, float widthPercent, std::function<void()> okCallback,
                   std::function<void()> cancelCallback, bool yesNo)
    : PopupBase(false),
      text_(std::move(text)),
      widthPercent_(widthPercent),
      okCallback_(std::move(okCallback)),
      cancelCallback_(std::move(cancelCallback)) {
    bg = PopupPanels::message();
    okBtn_ = std::make_shared<UIButton>();
    okBtn_->setLabel(yesNo ? "Yes" : "OK");
    okBtn_->oneTimeTriggerOnly = true;
    okBtn_->on(
        EventType::TRIGGERED, [this] { close(okCallback_); }, guard());
    cancelBtn_ = std::make_shared<UIRedButton>();
    cancelBtn_->setLabel(yesNo ? "No" : "CANCEL");
    cancelBtn_->oneTimeTriggerOnly = true;
    cancelBtn_->on(
        EventType::TRIGGERED, [this] { close(cancelCallback_); }, guard());
}

Confirmo* Confirmo::addTo(DisplayObjectContainer* parent, const std::string& message,
                          std::function<void()> okCallback, std::function<void()> cancelCallback,
                          float widthPercent, bool yesNo, bool modal, bool animated) {
    return static_cast<Confirmo*>(
        PopupBase::addTo(std::make_shared<Confirmo>(message, widthPercent, std::move(okCallback),
                                                    std::move(cancelCallback), yesNo),
                         parent, modal, animated));
}

void Confirmo::initContent() { applyContent(text_, pictureName_, widthPercent_); }

void Confirmo::onContentUpdated() {
    const float buttonsY = visual->y() + visual->height() + paddingY;
    contentContainer->addChild(okBtn_);
    okBtn_->validate();
    okBtn_->setPosition(0, buttonsY);
    contentContainer->addChild(cancelBtn_);
    cancelBtn_->validate();
    // Aligns the right edge with the message's: a 480 wide panel with padding 25 and a 100 wide
    // button gives 480 - 50 - 100 = 330.
    cancelBtn_->setPosition(targetWidth_ - twice(paddingX) - cancelBtn_->width(), buttonsY);
    // Comes last because the base measures contentContainer to size the panel; the buttons must
    // already be in it.
    PopupBase::onContentUpdated();
}

// Either button ends the question: neither may answer after the other.
void Confirmo::close(const std::function<void()>& callback) {
    okBtn_->setTouchable(false);
    cancelBtn_->setTouchable(false);
    // The callback is captured by copy, since it refers to a member of the popup that die()
    // disposes. Death listeners run before it.
    animateOut([this, callback] {
        die();
        if (callback) callback();
    });
}
