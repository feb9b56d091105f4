/*
 * Feeds the stored text and width to the base layout once the popup is on the stage, with no
 * picture name set here.
 */
#include "ui/popups/Alerto.h"

#include "ui/popups/PopupPanels.h"

Alerto::Alerto(std::string text, float widthPercent)
    : PopupBase(true), text_(std::move(text)), widthPercent_(widthPercent) {
    bg = PopupPanels::message();
}

Alerto* Alerto::addTo(DisplayObjectContainer* parent, const std::string& message, float widthPercent,
                      bool modal, bool animated) {
    // The cast also passes on the null that the base returns when the parent is off the stage.
    return static_cast<Alerto*>(
        PopupBase::addTo(std::make_shared<Alerto>(message, widthPercent), parent, modal, animated));
}

void Alerto::initContent() { applyContent(text_, pictureName_, widthPercent_); }
