#pragma once
// The base of the menu screens: the menu music and full frame rate, the shared background, the
// title bar, and the order in which a menu screen leaves: untouchable first, then its exit
// animation, then the event that takes the player on.
//
//     void OptionsScr::initialize() {
//         BaseMenuScr::initialize();
//         addBackground();
//         addTitleBar("OPTIONS", false, false, false);
//     }

#include <functional>
#include <optional>
#include <string>

#include "ui/screen/BaseScr.h"

class Image;
class Juggler;
class MenuScreenTitleBar;

class BaseMenuScr : public BaseScr {
public:
    AppContext* context = nullptr;
    bool playMenuMusic = true;

    // Not a number while there is no context.
    float scaleFactor() const;
    Juggler& juggler() const;

    Image* bg = nullptr;
    MenuScreenTitleBar* titleBar = nullptr;

    void onUserDataUpdated() override;
    void dispose() override;

protected:
    void initialize() override;
    virtual Image* addBackground();
    virtual MenuScreenTitleBar* addTitleBar(const std::string& text, bool showCredits = true,
                                            bool showFarming = true, bool showShop = true);
    // The exit animation; here it completes at once.
    virtual void animateOut(bool hideBg, std::function<void()> completion);
    // Leaves for the target, "back" when there is none; nothing while the title bar has a dialog open.
    virtual void goBack(std::optional<std::string> target = std::nullopt);
    virtual void startLeaving(bool hideBg, std::function<void()> completion);
    // goBack with a target, for screens that read better that way.
    void leaveTo(std::string_view screenID) { goBack(std::string(screenID)); }
    void onStageChanged(bool onStage) override;
};
