/*
 * Picks the textures for a button's state and puts them on a three-slice image, reusing the
 * button's present skin where it can.
 */
#include "ui/skin/ThreeSliceSkinSelector.h"

ThreeSliceSkinSelector::ImageProperties& ThreeSliceSkinSelector::imageProperties() {
    if (!imageProperties_) imageProperties_.emplace();
    return *imageProperties_;
}

std::shared_ptr<DisplayObject> ThreeSliceSkinSelector::updateValue(
    Button& target, std::string_view state, const std::shared_ptr<DisplayObject>& oldValue) {
    const Scale3Textures* textures = valueFor(state, target.isSelected());
    if (!textures || !textures->texture) return nullptr;
    // The cast is null for a missing skin and for one of another kind; both cases lead to a new
    // image below.
    std::shared_ptr<Scale3Image> image = std::dynamic_pointer_cast<Scale3Image>(oldValue);
    if (image) {
        image->setTextures(*textures);
        image->readjustSize();
    } else {
        image = std::make_shared<Scale3Image>(*textures);
    }
    // Applied on each update, to reused images too. A property left unset keeps the image's
    // present value.
    if (imageProperties_) {
        if (imageProperties_->alpha) image->setAlpha(*imageProperties_->alpha);
        if (imageProperties_->color) image->setColor(*imageProperties_->color);
    }
    return image;
}

Button::StateToSkinFunction ThreeSliceSkinSelector::asSkinFunction(
    std::shared_ptr<ThreeSliceSkinSelector> selector) {
    // The captured shared_ptr keeps the selector alive as long as the function exists.
    return [selector = std::move(selector)](Button& button, std::string_view state, const Button::Skin& old) {
        return selector->updateValue(button, state, old);
    };
}
