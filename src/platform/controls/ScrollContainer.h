#pragma once
// A clipped, draggable view of any children, for texts and panels longer than the screen.
// Children go into its content; it scrolls vertically unless told otherwise. Their extent is
// measured again every frame, or at once after invalidate().
//     auto* help = add<ScrollContainer>();
//     help->setSize(600, 400);
//     help->content().add<Label>(longText)->setWidth(600);

#include "platform/controls/Scroller.h"

class ScrollContainer : public Scroller {
public:
    using Scroller::content;

    void render(Painter& painter, const Matrix& toStage, float worldAlpha) override;

protected:
    Point measureContent() override;
};
