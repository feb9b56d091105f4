/*
 * Builds the brackets, shape marker, drag area and turn buttons once, then drives them all from
 * one number, visibility_. setShown() tweens that number between 0 and 1 on the interface juggler,
 * and setVisibility() turns each step into alpha, scale and button offset. The update methods fit
 * the brackets and marker to the selected object. Because sizing disturbs the bracket scale,
 * updateSelectionDimensions() ends by applying the current visibility again.
 */
#include "siege/hud/building/BuildingSelectionPanel.h"

#include "engine/assets/AdvancedAssetsManager.h"
#include "engine/display/SmartDisplayObject.h"
#include "global/AppContext.h"
#include "platform/controls/Scale9Image.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"

namespace {

Juggler& realTime() { return *AppContext::singleton().uiJuggler; }

}  // namespace

BuildingSelectionPanel::BuildingSelectionPanel(AdvancedAssetsManager& assets) {
    setName("selectionPanel");
    auto brackets = assets.getAtlasTexture("brackets", ATLAS);
    // The slice grid is the texture's centre: the four corners keep their size.
    const float bw = brackets->width(), bh = brackets->height();
    selectionBrackets_ = std::make_shared<Scale9Image>(Scale9Textures{brackets, Rect{bw / 2, bh / 2, 0, 0}});
    selectionBrackets_->setTouchable(false);
    selectionBrackets_->alignPivot();
    addChild(selectionBrackets_);

    // The pictures are passed in the order of the Marker values, which updateSelectionShape()
    // hands to setState(); reorder both together.
    selectionMarker_ = std::make_shared<SmartDisplayObject>(
        "selectionMarker", assets.getAtlasImage("blockMarkers/Square", ATLAS),
        assets.getAtlasImage("blockMarkers/Circle", ATLAS),
        assets.getAtlasImage("blockMarkers/Triangle", ATLAS));
    selectionMarker_->centerPivots();
    selectionMarker_->setTouchable(false);
    addChild(selectionMarker_);

    hitArea_ = assets.getAtlasImage("moveHitarea", ATLAS, true);
    hitArea_->setName("moveHitarea");
    hitArea_->alignPivot();
    addChild(hitArea_);

    buttonRotateLeft_ = makeButton(assets, true);
    buttonRotateLeft_->setName("buttonRotateLeft");
    buttonRotateRight_ = makeButton(assets, false);
    buttonRotateRight_->setName("buttonRotateRight");
    // Puts the parts in their collapsed state, matching shown_ == false, so the first
    // setShown(true) starts from there.
    setVisibility(0);
    setVisible(false);
}

std::shared_ptr<Sprite> BuildingSelectionPanel::makeButton(AdvancedAssetsManager& assets, bool mirrored) {
    auto button = std::make_shared<Sprite>();
    auto pad = assets.getAtlasImage("icon-pad", ATLAS, true);
    pad->alignPivot();
    button->addChild(pad);
    auto icon = assets.getAtlasImage("icon-rotate", ATLAS);
    icon->alignPivot();
    // The pivot is centred first, so the negative scale flips the arrow in place.
    if (mirrored) icon->setScaleX(-1);
    button->addChild(icon);
    addChild(button);
    return button;
}

void BuildingSelectionPanel::setShown(bool value) {
    if (value == shown_) return;
    shown_ = value;
    Juggler& j = realTime();
    // Drops a running show or hide, so that two tweens never write visibility_ at once.
    j.removeTweens(this);
    auto get = [this] { return visibility_; };
    auto set = [this](float v) { setVisibility(v); };
    // A panel on its way out lets touches through to the objects beneath.
    setTouchable(value);
    if (value) {
        setVisibility(0);
        setVisible(true);
        j.tween(guard(), this, SHOW_TIME).to(get, set, 1).ease(Ease::outBack);
    } else {
        setVisibility(1);
        // The panel stays visible while it shrinks and is hidden only when the tween completes.
        j.tween(guard(), this, HIDE_TIME).to(get, set, 0).ease(Ease::inBack).then([this] {
            setVisible(false);
        });
    }
}

void BuildingSelectionPanel::setVisibility(float v) {
    visibility_ = v;
    // The cast drops the fraction: widths of 200 and 61 give 130.5, so the buttons stand 130 to
    // either side at full visibility.
    const float half =
        static_cast<float>(static_cast<int>((hitArea_->width() + buttonRotateRight_->width()) / 2));
    for (DisplayObject* b : {buttonRotateLeft_.get(), buttonRotateRight_.get()}) {
        b->setAlpha(v);
        // Goes from half size at 0 to full size at 1. The back easings overshoot, so v can pass 1
        // for a moment.
        b->setScale((v + 1) / 2);
    }
    buttonRotateLeft_->setX(-half * v);
    buttonRotateRight_->setX(half * v);
    hitArea_->setAlpha(v);
    hitArea_->setScale(v);
    selectionBrackets_->setAlpha(v);
    selectionBrackets_->setScale(0.9f + 0.1f * v);
    selectionMarker_->setAlpha(v);
}

void BuildingSelectionPanel::updateSelectionDimensions(float width, float height, float scaleFactor) {
    // setVisibility() leaves the brackets at 0.9 to 1 of their size. The scale is reset before
    // measuring and comes back with the last line. A width of 100 at scale factor 2 gives brackets
    // 100 + 70 * 2 = 240 wide.
    selectionBrackets_->setScale(1);
    selectionBrackets_->setWidth(width + BRACKETS_MARGIN * scaleFactor);
    selectionBrackets_->setHeight(height + BRACKETS_MARGIN * scaleFactor);
    selectionBrackets_->alignPivot();
    selectionMarker_->setWidth(width + MARKER_MARGIN);
    selectionMarker_->setHeight(height + MARKER_MARGIN);
    setVisibility(visibility_);
}

void BuildingSelectionPanel::updateSelectionShape(SiegeObjectShape shape) {
    // A shape that is neither circle nor triangle keeps the square outline.
    Marker m = SQUARE;
    if (SiegeObjectShapes::isCircle(shape))
        m = CIRCLE;
    else if (SiegeObjectShapes::isTriangle(shape))
        m = TRIANGLE;
    selectionMarker_->setState(m);
}

void BuildingSelectionPanel::updateSelectionRotation(float angle) {
    selectionBrackets_->setRotation(angle);
    selectionMarker_->setRotation(angle);
}
