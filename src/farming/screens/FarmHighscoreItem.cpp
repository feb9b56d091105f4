/*
 * Builds its two labels once, on first reaching the stage, so `data` and `highlight` must be set
 * before then and later changes to them do not show.
 */
#include "farming/screens/FarmHighscoreItem.h"

#include "platform/controls/Label.h"
#include "ui/skin/UISkin.h"

void FarmHighscoreItem::onStageChanged(bool onStage) {
    if (!onStage || nameL_) return;
    TextFormat format = UISkin::TEXTFORMAT_DEFAULT;
    if (highlight) format.color = HIGHLIGHT;
    format.hAlign = HAlign::left;
    nameL_ = add<Label>(data.userName);
    nameL_->setTextFormat(format);
    nameL_->setWordWrap(false);
    format.hAlign = HAlign::right;
    scoreL_ = add<Label>("\u00BC" + std::to_string(data.score));
    scoreL_->setTextFormat(format);
    scoreL_->setWordWrap(false);
    // The width is needed at once to align the score with the row's right edge, so the label is
    // laid out first.
    scoreL_->validate();
    scoreL_->setX(rowWidth_ - scoreL_->width());
}
