#pragma once
// Turns a button state into a three-slice skin. One image serves every state of a button: when
// the button hands back its current skin, that image takes the new state's textures instead of
// being replaced, so a state change costs no new display object.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/controls/Button.h"
#include "platform/controls/Scale3Image.h"
#include "platform/controls/StateValueSelector.h"

class ThreeSliceSkinSelector : public StateValueSelector<Scale3Textures> {
public:
    // Values copied onto every image the selector hands out.
    struct ImageProperties {
        std::optional<float> alpha;
        std::optional<std::uint32_t> color;
    };
    ImageProperties& imageProperties();

    // The image for the state; none when not even a default texture set is known.
    std::shared_ptr<DisplayObject> updateValue(Button& target, std::string_view state,
                                               const std::shared_ptr<DisplayObject>& oldValue = nullptr);

    // The selector as a button's state-to-skin function; the button keeps it alive.
    static Button::StateToSkinFunction asSkinFunction(std::shared_ptr<ThreeSliceSkinSelector> selector);

private:
    std::optional<ImageProperties> imageProperties_;
};
