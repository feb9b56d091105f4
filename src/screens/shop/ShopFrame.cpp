/*
 * Makes the nine-slice frame pictures for shop cards and dialogs, and lays out the labels of a
 * whole display tree. Both picture builders go through one helper, which takes design units and
 * turns them into pixels with the scale s.
 */
#include "screens/shop/ShopFrame.h"

#include "engine/assets/AdvancedAssetsManager.h"
#include "platform/controls/Label.h"

namespace ShopFrame {

namespace {
// The stretchable centre is given in design units like the size, but only the size is cut to whole
// pixels. At s = 0.5 the centre {155, 42, 10, 10} becomes {77.5, 21, 5, 5}.
std::shared_ptr<Scale9Image> sliced(AdvancedAssetsManager& assets, const char* texture, Rect centre, float s,
                                    float w, float h) {
    auto image = std::make_shared<Scale9Image>(Scale9Textures{
        assets.getTexture(texture), Rect{centre.x * s, centre.y * s, centre.width * s, centre.height * s}});
    image->setSize(static_cast<float>(static_cast<int>(w * s)), static_cast<float>(static_cast<int>(h * s)));
    image->setTouchable(false);
    return image;
}
}  // namespace

std::shared_ptr<Scale9Image> background(AdvancedAssetsManager& assets, float s, float w, float h) {
    auto image = sliced(assets, "listRowElementBg", {155, 42, 10, 10}, s, w, h);
    image->setTouchable(true);  // it is what a finger touches on a card or a panel
    return image;
}

std::shared_ptr<Scale9Image> bar(AdvancedAssetsManager& assets, float s, float w, float h, std::uint32_t tint,
                                 bool stroke) {
    auto image = sliced(assets, stroke ? "rounded-rect-stroke" : "rounded-rect", {8, 8, 4, 4}, s, w, h);
    image->setColor(tint);
    return image;
}

void validateLabels(DisplayObjectContainer& container) {
    for (const auto& child : container.children()) {
        // A label is validated but not walked into; other containers are searched at any depth.
        if (auto* label = dynamic_cast<Label*>(child.get())) label->validate();
        if (auto* inner = dynamic_cast<DisplayObjectContainer*>(child.get());
            inner && !dynamic_cast<Label*>(inner))
            validateLabels(*inner);
    }
}

}  // namespace ShopFrame
