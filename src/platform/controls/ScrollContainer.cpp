#include "platform/controls/ScrollContainer.h"

#include <algorithm>

// The children change size without telling anyone, so the range is measured again each frame.
void ScrollContainer::render(Painter& painter, const Matrix& toStage, float worldAlpha) {
    invalidate(LAYOUT);
    Scroller::render(painter, toStage, worldAlpha);
}

// The content's own top-left is the start; what lies left of or above it is not scrolled to.
Point ScrollContainer::measureContent() {
    if (content().numChildren() == 0) return {};
    const Rect b = content().getBounds(&content());
    return {std::max(0.0f, b.right()), std::max(0.0f, b.bottom())};
}
