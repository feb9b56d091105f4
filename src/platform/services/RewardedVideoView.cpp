#include "platform/services/RewardedVideoView.h"

#include <cmath>

#include "platform/display/BitmapFont.h"
#include "platform/display/EnterFrameEvent.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/display/Touch.h"
#include "platform/services/Services.h"

namespace {

constexpr std::uint32_t TOP = 0xFFB300, BOTTOM = 0x8E24AA, BAR = 0xFFFFFF, CLOSE = 0x222222;
constexpr float BAR_HEIGHT = 0.02f, CLOSE_SIZE = 0.08f, TEXT_SIZE = 0.05f;

TextFormat formatOf(float size) {
    return {BitmapFont::getFont(Services::settings().fontName), size, 0xFFFFFF, HAlign::center,
            VAlign::center};
}

}  // namespace

RewardedVideoView::RewardedVideoView(Rect viewport, double seconds)
    : viewport_(viewport), total_(seconds), remaining_(seconds) {
    setPosition(viewport.x, viewport.y);
    const float w = viewport.width, h = viewport.height;
    auto* picture = add<Quad>(w, h, TOP);
    picture->setVertexColor(2, BOTTOM);
    picture->setVertexColor(3, BOTTOM);
    bar_ = add<Quad>(0.0f, h * BAR_HEIGHT, BAR);
    // The bar lies along the bottom edge and starts with no width.
    bar_->setY(h * (1 - BAR_HEIGHT));
    countdown_ = add<TextField>(w, h * 0.2f, "", formatOf(h * TEXT_SIZE));
    countdown_->setY(h * 0.4f);
    countdown_->setTouchable(false);

    const float side = h * CLOSE_SIZE;
    closeButton_ = add<Quad>(side, side, CLOSE);
    closeButton_->setName("close video");
    closeButton_->setPosition(w - side * 1.5f, side * 0.5f);
    auto* cross = add<TextField>(side, side, "X", formatOf(side * 0.6f));
    cross->setPosition(closeButton_->x(), closeButton_->y());
    // The cross covers the button, so it must not catch the tap meant for it.
    cross->setTouchable(false);
    closeButton_->on<TouchEvent>(
        EventType::TOUCH,
        [this](TouchEvent& e) {
            if (e.getTouch(closeButton_, TouchPhase::ended)) finish(false);
        },
        guard());
    on<EnterFrameEvent>(
        EventType::ENTER_FRAME, [this](EnterFrameEvent& e) { advance(e.passedTime); }, guard());
    // Sets the countdown text before the first frame arrives.
    advance(0);
}

void RewardedVideoView::advance(double seconds) {
    if (done_) return;
    remaining_ = std::max(0.0, remaining_ - seconds);
    // With 15 seconds in total and 12 remaining, 0.2 of the width is filled. A total of zero
    // counts as full, which avoids a division by zero.
    const double shown = total_ > 0 ? 1 - remaining_ / total_ : 1;
    bar_->setQuadSize(static_cast<float>(viewport_.width * shown), bar_->quadHeight());
    // Rounded up, so 0.4 seconds left still reads 1 and 0 appears only at the end.
    countdown_->setText("Reward in " + std::to_string(static_cast<int>(std::ceil(remaining_))) + " s");
    if (remaining_ <= 0) finish(true);
}

void RewardedVideoView::finish(bool watched) {
    if (done_) return;
    // Set before the callback, so a call to closeEarly() from inside it, or a later frame, reports
    // nothing more.
    done_ = true;
    // A copy is called because the owner clears onDone while it runs.
    if (auto callback = onDone) callback(watched);
}

Toast::Toast(const std::string& text, Rect viewport, double seconds) : remaining_(seconds) {
    const float h = viewport.height * 0.08f, w = viewport.width * 0.6f;
    // Centred across the viewport: a width of 1000 gives a toast 600 wide, starting 200 from the
    // left.
    setPosition(viewport.x + (viewport.width - w) / 2, viewport.y + viewport.height * 0.8f);
    auto* back = add<Quad>(w, h, 0x000000);
    back->setAlpha(0.7f);
    add<TextField>(w, h, text, formatOf(h * 0.5f));
    setTouchable(false);
    on<EnterFrameEvent>(
        EventType::ENTER_FRAME,
        [this](EnterFrameEvent& e) {
            remaining_ -= e.passedTime;
            if (remaining_ <= 0) removeFromParent(true);
        },
        guard());
}
