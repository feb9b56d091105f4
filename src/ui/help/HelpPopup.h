#pragma once
// The popup of the help tips: the monkey's pad with one page at a time. A tap takes the page out
// and brings the next one in; after the last page it closes. Tips asked for while it is open
// join the pages left.

#include <vector>

#include "engine/help/Help.h"
#include "ui/popups/PopupBase.h"

class HelpPopup : public PopupBase, public HelpTipsPopup {
public:
    explicit HelpPopup(std::vector<HelpPageVO> pages);

    static HelpPopup* addTo(DisplayObjectContainer* parent, std::vector<HelpPageVO> pages, bool modal = true,
                            bool animated = true);
    // Makes Help open its tips in this popup.
    static void installInto(Help& help);

    void addPages(const std::vector<HelpPageVO>& pages) override;
    void addDeathListener(std::function<void()> callback) override {
        PopupBase::addDeathListener(std::move(callback));
    }
    std::size_t pagesLeft() const { return pages_.size(); }

protected:
    void initContent() override;
    void onTap() override;

private:
    void applyNextPage();
    std::vector<HelpPageVO> pages_;
};
