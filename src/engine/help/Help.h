#pragma once
// The game's help tips: a monkey on a pad explains a screen or a new unlock, once per tip. Help
// holds the table of tips and opens them in the help popup, which the UI kit provides through
// `openPopup`; a tip asked for while a popup is open joins its pages.

#include <functional>
#include <memory>
#include <vector>

#include "engine/help/HelpManager.h"
#include "engine/help/HelpVO.h"

class Stage;

// What Help needs of the popup that shows the tips.
class HelpTipsPopup {
public:
    virtual ~HelpTipsPopup() = default;
    virtual void addPages(const std::vector<HelpPageVO>& pages) = 0;
    // Runs once, when the popup has gone.
    virtual void addDeathListener(std::function<void()> callback) = 0;
};

class Help {
public:
    static const HelpVO MULTIPLAYER, PUBLIC_ROOM, CHALLENGE_LOG, CURRENCY, SHOP, SIEGE_TRAIN, SIEGE_PRIVATE,
        SIEGE_PUBLIC, GIFTS, WON_FARMING_GAME, UNLOCKED_MULTIPLAYER, UNLOCKED_BETTING, UNLOCKED_PUBLIC_ROOM,
        BETTER_WEAPONS, INSIDE_BUILD_MODE, SINGLEPLAYER_BEAT, SHOOTING_TEST, SHOOTING_CRASHTEST, EDITING;
    // Every tip, in table order.
    static const std::vector<const HelpVO*>& all();

    // Opens a modal, animated popup of the pages on the stage; none when it cannot.
    using PopupOpener = std::function<HelpTipsPopup*(Stage& stage, const std::vector<HelpPageVO>& pages)>;

    Help() = default;
    ~Help() {
        if (popupAlive_) *popupAlive_ = false;
    }
    Help(const Help&) = delete;
    Help& operator=(const Help&) = delete;

    // The popup showing the tip, or none. onOverOrForbidden runs exactly once: at once when the
    // tip is not shown, else when the popup closes; onOver only then.
    HelpTipsPopup* show(const HelpVO& item, std::function<void()> onOverOrForbidden = {},
                        bool alwaysShow = false, std::function<void()> onOver = {});

    HelpManager manager;
    Stage* stage = nullptr;
    PopupOpener openPopup;

private:
    HelpTipsPopup* popup_ = nullptr;
    std::shared_ptr<bool> popupAlive_;
};
