/*
 * Keeps a row of heart images in step with a number of lives. Hearts are added at once, while lost
 * ones shrink in the juggler and leave when their tween ends, so the child count can lag behind
 * `lifesValue_`.
 */
#include "farming/screens/FarmLifesView.h"

#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Texture.h"

FarmLifesView::FarmLifesView(std::shared_ptr<Texture> texture, Juggler* juggler, float scaleFactor)
    : texture_(std::move(texture)), juggler_(juggler), scaleFactor_(scaleFactor) {
    setTouchable(false);
}

void FarmLifesView::setLifes(int value) {
    if (value > numChildren()) {
        for (int i = numChildren(); i < value; ++i) {
            auto* icon = addChild(std::make_shared<Image>(texture_));
            icon->setScale(scaleFactor_);
            icon->setX(static_cast<float>(i) * (icon->width() + GAP * scaleFactor_));
        }
    } else if (value < lifesValue_) {
        for (int i = value; i < lifesValue_; ++i) {
            if (!juggler_) {
                removeLast();
                continue;
            }
            // Each finished shrink takes the last heart, whichever one shrank.
            DisplayObject* last = getChildAt(numChildren() - 1 - (i - value));
            if (!last) break;
            juggler_->tween(last, SHRINK_TIME).scale(0).ease(Ease::inBack).then([this] { removeLast(); });
        }
    }
    lifesValue_ = value;
}

void FarmLifesView::removeLast() {
    if (numChildren() > 0) removeChildAt(numChildren() - 1, true);
}

void FarmLifesView::dispose() {
    // The shrink callbacks use this view and its children, so they are cancelled before the
    // children go.
    if (juggler_)
        for (int i = 0; i < numChildren(); ++i) juggler_->removeTweens(getChildAt(i));
    removeChildren(0, -1, true);
    Sprite::dispose();
}
