// How the settings come in and leave, and the endless scroll of the credits.

#include "platform/controls/Check.h"
#include "platform/controls/Scale9Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "screens/options/OptionsScr.h"
#include "ui/component/MenuScreenTitleBar.h"

namespace {
constexpr double CREDITS_LOOP = 16;
constexpr float CREDITS_END_GAP = 10;  // design units below the title bar, at the end of a loop
constexpr double BOX_IN = 0.25, PAD_IN = 0.15;
constexpr float BOX_SLIDE = 100;
constexpr double TITLE_OUT = 0.25, BOX_OUT = 0.15, PAD_OUT_DELAY = 0.05, CREDITS_OUT = 0.15;
constexpr float CREDITS_SLIDE = 50;
}  // namespace

void OptionsScr::scrollCredits() {
    const float s = scaleFactor();
    // The scroll ends with the lower edge of the text 10 units below the title bar: at scale 1, a
    // bar of 100 and a text of 600 give 10 - 600 + 100 = -490, and -490 + 600 = 110.
    const float end = CREDITS_END_GAP * s - credits_->height() + titleBar->height();
    // A repeat count of 0 means without end. The duration is fixed, so a longer text scrolls
    // faster.
    juggler().tween(credits_, CREDITS_LOOP).y(end).repeat(0);
}

void OptionsScr::animateIn() {
    const float slide = BOX_SLIDE * scaleFactor();
    for (std::size_t i = 0; i < checkBoxes_.size(); ++i) {
        Check* box = checkBoxes_[i];
        // Each box starts to the left of its stored resting x and slides back to it while fading
        // in.
        box->setX(boxX_[i] - slide);
        box->setAlpha(0);
        juggler().tween(box, BOX_IN).x(boxX_[i]).alpha(1).ease(Ease::out);
    }
    pad_->setAlpha(0);
    juggler().tween(pad_, PAD_IN).alpha(1).ease(Ease::in);
    titleBar->animateIn(true);
}

void OptionsScr::animateOut(bool /*hideBg*/, std::function<void()> completion) {
    const float s = scaleFactor();
    // Only the title bar reports completion. Its 0.25 outlasts the pad's 0.05 + 0.15 = 0.20 and
    // the other exits; keep it the longest, or they are cut short.
    titleBar->animateOut(TITLE_OUT, std::move(completion));
    for (Check* box : checkBoxes_) {
        // An entry tween still running would pull the box back against the exit.
        juggler().removeTweens(box);
        juggler().tween(box, BOX_OUT).x(box->x() - BOX_SLIDE * s).alpha(0).ease(Ease::in);
    }
    juggler().removeTweens(pad_);
    juggler().tween(pad_, BOX_OUT).x(pad_->x() - BOX_SLIDE * s).alpha(0).ease(Ease::in).delay(PAD_OUT_DELAY);
    // Stops the endless scroll, so that the text only slides right and fades.
    juggler().removeTweens(credits_);
    juggler().tween(credits_, CREDITS_OUT).x(credits_->x() + CREDITS_SLIDE * s).alpha(0).ease(Ease::out);
}
