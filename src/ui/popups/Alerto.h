#pragma once
// The message popup of every screen: the whole text on a panel, closed by a tap anywhere.

#include <string>

#include "ui/popups/PopupBase.h"

class Alerto : public PopupBase {
public:
    static constexpr float DEFAULT_WIDTH_PERCENT = 60;

    explicit Alerto(std::string text, float widthPercent = DEFAULT_WIDTH_PERCENT);

    static Alerto* addTo(DisplayObjectContainer* parent, const std::string& message,
                         float widthPercent = DEFAULT_WIDTH_PERCENT, bool modal = true, bool animated = true);

protected:
    void initContent() override;

private:
    std::string text_;
    std::optional<std::string> pictureName_;
    float widthPercent_;
};
