/*
 * Builds the strip of column titles over a list: one background picture with a text field per
 * column laid on it, returned without a parent for the caller to place.
 */
#include "screens/multiplayer/MenuListHeader.h"

#include "engine/assets/AdvancedAssetsManager.h"
#include "global/AppContext.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "ui/skin/UISkin.h"

std::shared_ptr<Sprite> makeMenuListHeader(AppContext& context, const std::vector<MenuListColumn>& columns) {
    auto header = std::make_shared<Sprite>();
    header->setName("listTitle");
    header->setTouchable(false);
    Image* bar = header->addChild(std::make_shared<Image>(context.assets->getTexture("listTitle")));
    const float s = context.scaleFactor();
    TextFormat format = UISkin::TEXTFORMAT_SMALL;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        TextFormat f = format;
        f.hAlign = i == 0 ? HAlign::left : HAlign::center;
        // Column positions and widths are in design units and are scaled here, while the bar's
        // height is used as the picture gives it. At scale 2 a column at x 100, width 150, gets a
        // field at 200, 300 wide.
        auto title = std::make_shared<TextField>(columns[i].width * s, bar->height(), columns[i].title, f);
        title->setWordWrap(false);
        title->setAutoScale(true);
        title->setX(columns[i].x * s);
        header->addChild(std::move(title));
    }
    return header;
}
