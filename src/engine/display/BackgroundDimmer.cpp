#include "engine/display/BackgroundDimmer.h"

#include "global/Const.h"
#include "platform/display/Touch.h"

BackgroundDimmer::BackgroundDimmer(std::shared_ptr<Texture> texture, std::function<void()> onClickCallback)
    : onClickCallback_(std::move(onClickCallback)) {
    image_ = add<Image>(std::move(texture));
    image_->setQuadSize(Const::DESIGN_W << 1, Const::DESIGN_H << 1);
    if (!onClickCallback_) return;
    // A touch keeps the target it began on, so its end comes here wherever the finger went.
    on<TouchEvent>(
        EventType::TOUCH,
        [this](TouchEvent& e) {
            if (!stage() || !e.getTouch(this, TouchPhase::ended)) return;
            auto callback = onClickCallback_;  // it may dispose the dimmer
            callback();
        },
        guard());
}
