#pragma once
// A check box: a toggle button whose icon shows whether it is selected, with its label beside
// the icon. A tap anywhere on it, or within its minimum touch area, toggles it.

#include "platform/controls/Button.h"

class Check : public Button {
public:
    Check() {
        setIsToggle(true);
        setHorizontalAlign(HAlign::left);
    }
};
