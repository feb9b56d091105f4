#pragma once
// The question popup: a text with an OK and a cancel button ("Yes" and "No" when asked). Each
// button works once, takes the popup out and then calls its callback; a tap beside them does
// nothing.

#include <functional>
#include <string>

#include "ui/popups/PopupBase.h"

class UIButton;
class UIRedButton;

class Confirmo : public PopupBase {
public:
    static constexpr float DEFAULT_WIDTH_PERCENT = 60;

    explicit Confirmo(std::string text, float widthPercent = DEFAULT_WIDTH_PERCENT,
                      std::function<void()> okCallback = {}, std::function<void()> cancelCallback = {},
                      bool yesNo = false);

    static Confirmo* addTo(DisplayObjectContainer* parent, const std::string& message,
                           std::function<void()> okCallback = {}, std::function<void()> cancelCallback = {},
                           float widthPercent = DEFAULT_WIDTH_PERCENT, bool yesNo = false, bool modal = true,
                           bool animated = true);

    UIButton* okButton() const { return okBtn_.get(); }
    UIRedButton* cancelButton() const { return cancelBtn_.get(); }

protected:
    void initContent() override;
    void onContentUpdated() override;

private:
    void close(const std::function<void()>& callback);

    std::string text_;
    std::optional<std::string> pictureName_;
    float widthPercent_;
    std::function<void()> okCallback_, cancelCallback_;
    std::shared_ptr<UIButton> okBtn_;
    std::shared_ptr<UIRedButton> cancelBtn_;
};
