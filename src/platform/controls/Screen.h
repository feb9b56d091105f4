#pragma once
// One screen of the application: a control that fills its navigator. A screen leaves by
// dispatching an event whose type is one of its routes; the navigator decides where that leads.

#include <string>

#include "platform/controls/Control.h"

class ScreenNavigator;

class Screen : public Control {
public:
    const std::string& screenID() const { return screenID_; }
    ScreenNavigator* navigator() const { return navigator_; }

protected:
    // A screen is as large as its navigator makes it.
    void draw() override { setSizeInternal(0, 0); }

private:
    friend class ScreenNavigator;
    std::string screenID_;
    ScreenNavigator* navigator_ = nullptr;
};
