/*
 * Gives a list row its background picture, scaled text fields, an entry fade and a click sound,
 * all applied to the renderer passed to the constructor. The templated row calls drawRow() from
 * its draw and tapped() when it is triggered.
 */
#include "ui/component/MenuListRow.h"

#include "engine/assets/AdvancedAssetsManager.h"
#include "engine/audio/UISoundsController.h"
#include "global/AppContext.h"
#include "platform/controls/List.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "ui/skin/UISkin.h"

// This class is no display object itself. ItemRenderer stands first among the template's bases, so
// the row is already constructed when the background is added to it.
MenuListRowBase::MenuListRowBase(ItemRendererBase& self) : row_(self) {
    AppContext& ctx = context();
    auto bg = std::make_shared<Image>(ctx.assets ? ctx.assets->getTexture("listRowBg") : nullptr);
    bg->setName("listRowBg");
    background_ = row_.addChild(std::move(bg));
}

AppContext& MenuListRowBase::context() const { return AppContext::singleton(); }

float MenuListRowBase::scale() const { return context().scaleFactor(); }

void MenuListRowBase::setTint(std::uint32_t rgb) { background_->setColor(rgb); }

TextField* MenuListRowBase::addText(float x, float y, float width, HAlign align) {
    TextFormat format = UISkin::TEXTFORMAT_DEFAULT;
    return addText(x, y, width, align, format);
}

TextField* MenuListRowBase::addText(float x, float y, float width, HAlign align, const TextFormat& format) {
    const float s = scale();
    TextFormat f = format;
    f.hAlign = align;
    // A text that shrinks to its width stays on the line's middle.
    f.vAlign = VAlign::center;
    // A format without a size counts as 42 design units: at scale 0.5 the line is 21 * 1.3 = 27.3
    // pixels high.
    const float lineHeight = (f.size > 0 ? f.size : 42 * s) * 1.3f;
    auto field = std::make_shared<TextField>(width * s, lineHeight, "", f);
    field->setWordWrap(false);
    field->setAutoScale(true);
    field->setTouchable(false);
    field->setPosition(x * s, y * s);
    return row_.addChild(std::move(field));
}

Point MenuListRowBase::drawRow() {
    background_->readjustSize();
    const Point size{background_->width(), background_->height()};
    if (!drawnOnce_) startFadeIn(size.y);
    return size;
}

void MenuListRowBase::startFadeIn(float height) {
    // Set before the test, so a row first drawn below the first screenful does not fade in later
    // when it is reused. With rows 100 high in a list 450 high, indices 0 to 4 qualify, and index
    // 4 waits 0.2 seconds.
    drawnOnce_ = true;
    const int index = row_.index();
    const ListBase* list = row_.owner();
    const bool inFirstScreen = list && index >= 0 && static_cast<float>(index) * height < list->height();
    if (!inFirstScreen || (index == 0 && !fadeFirstRow) || !context().uiJuggler) return;
    row_.setAlpha(0);
    context()
        .uiJuggler->tween(&row_, FADE_SECONDS)
        .alpha(1)
        .delay(FADE_DELAY_PER_INDEX * static_cast<float>(index));
}

void MenuListRowBase::tapped() {
    if (!silent && context().uiSoundsManager) context().uiSoundsManager->playSoundListItemClick();
}
