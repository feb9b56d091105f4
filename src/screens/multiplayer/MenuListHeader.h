#pragma once
// The bar over a menu list: the "listTitle" picture with the titles of its columns.

#include <memory>
#include <string>
#include <vector>

class AppContext;
class Sprite;

struct MenuListColumn {
    std::string title;
    float x, width;  // design units; a title is centred in its column, except the first
};

std::shared_ptr<Sprite> makeMenuListHeader(AppContext& context, const std::vector<MenuListColumn>& columns);
