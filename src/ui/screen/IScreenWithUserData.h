#pragma once
// A screen that refreshes itself when the user record has changed. After every save of the
// record the active screen is told; overlays refresh themselves.

class IScreenWithUserData {
public:
    virtual ~IScreenWithUserData() = default;
    virtual void onUserDataUpdated() = 0;
};
