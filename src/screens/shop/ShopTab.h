#pragma once
// A tab along the bottom of the shop: a picture of its own, an icon and a label placed by hand.
// It is not a toggle: the shop tells it whether it is the selected one.

#include <string>

#include "ui/component/UIButtonBase.h"

class AdvancedAssetsManager;
class Image;
class Label;

class ShopTab : public UIButtonBase {
public:
    ShopTab(const std::string& iconName, const std::string& label, AdvancedAssetsManager& assets,
            float scaleFactor);

    bool isSelectedTab() const { return isSelected(); }
    void setSelectedTab(bool selected) { setSelected(selected); }
    const std::string& text() const { return text_; }

protected:
    void initialize() override;
    void draw() override;

private:
    std::string iconName_, text_;
    AdvancedAssetsManager& assets_;
    float s_;
    Image* icon_ = nullptr;
    Label* label_ = nullptr;
};
