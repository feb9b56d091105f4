/*
 * Decides whether a tip may show, then opens a popup or adds pages to the open one, and hangs the
 * caller's callbacks on its closing.
 */
#include "engine/help/Help.h"

#include "global/Log.h"

HelpTipsPopup* Help::show(const HelpVO& item, std::function<void()> onOverOrForbidden, bool alwaysShow,
                          std::function<void()> onOver) {
    // Tested before mustShow, which may record the tip as seen, so a missing stage does not use
    // the tip up.
    if (!stage) {
        error("no stage defined");
        if (onOverOrForbidden) onOverOrForbidden();
        return nullptr;
    }
    // alwaysShow skips mustShow, so a tip forced this way is not recorded.
    if (!alwaysShow && !manager.mustShow(item.tipId)) {
        if (onOverOrForbidden) onOverOrForbidden();
        return nullptr;
    }
    if (!popup_) {
        HelpTipsPopup* opened = openPopup ? openPopup(*stage, item.pages) : nullptr;
        if (!opened) {
            if (onOverOrForbidden) onOverOrForbidden();
            return nullptr;
        }
        popup_ = opened;
        // The popup may outlive this object's interest in it, or the other way round.
        auto alive = std::make_shared<bool>(true);
        // The destructor clears this shared flag, so a popup that closes later does not write to a
        // destroyed Help.
        popupAlive_ = alive;
        opened->addDeathListener([this, alive] {
            if (*alive) popup_ = nullptr;
        });
    } else {
        popup_->addPages(item.pages);
    }
    popup_->addDeathListener(std::move(onOverOrForbidden));
    popup_->addDeathListener(std::move(onOver));
    return popup_;
}
