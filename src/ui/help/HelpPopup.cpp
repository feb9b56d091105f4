/*
 * Shows queued help pages one after another in a popup. Each page leaves the queue as it is shown,
 * so the queue holds just the pages still to come, and a tap that finds it empty goes to the base
 * popup.
 */
#include "ui/help/HelpPopup.h"

#include "platform/display/Stage.h"
#include "ui/popups/PopupPanels.h"

HelpPopup::HelpPopup(std::vector<HelpPageVO> pages) : PopupBase(true), pages_(std::move(pages)) {
    bg = PopupPanels::help();
    headerHeight = PopupPanels::HELP_HEADER * scaleFactor;
}

HelpPopup* HelpPopup::addTo(DisplayObjectContainer* parent, std::vector<HelpPageVO> pages, bool modal,
                            bool animated) {
    return static_cast<HelpPopup*>(
        PopupBase::addTo(std::make_shared<HelpPopup>(std::move(pages)), parent, modal, animated));
}

void HelpPopup::installInto(Help& help) {
    // Installed as a hook, so that Help can open this popup while knowing just the HelpTipsPopup
    // interface.
    help.openPopup = [](Stage& stage, const std::vector<HelpPageVO>& pages) -> HelpTipsPopup* {
        return HelpPopup::addTo(&stage, pages);
    };
}

void HelpPopup::addPages(const std::vector<HelpPageVO>& pages) {
    pages_.insert(pages_.end(), pages.begin(), pages.end());
}

void HelpPopup::initContent() { applyNextPage(); }

void HelpPopup::applyNextPage() {
    if (pages_.empty()) return;
    // Copied, since the erase destroys or overwrites the element a reference would point to. Of
    // three pages, two are left once the first is up.
    const HelpPageVO page = pages_.front();
    pages_.erase(pages_.begin());
    applyContent(page.text, page.imageName, page.widthPercentOfScreen);
}

// While the help is hidden the popup is invisible and a tap must not skip its pages.
void HelpPopup::onTap() {
    if (!visible()) return;
    if (pages_.empty()) {
        PopupBase::onTap();
        return;
    }
    // The next page is taken when the old one is out, so pages added during the animation still
    // join the queue.
    animateOut([this] { applyNextPage(); });
}
