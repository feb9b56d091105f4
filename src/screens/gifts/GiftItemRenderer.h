#pragma once
// A row of the gifts list: who sent the gift, how many bananas it holds, and a "GET IT!" button
// that only shows where to tap: a tap anywhere on the row selects it.

#include <string>

#include "data/model/ShopVOs.h"
#include "ui/component/MenuListRow.h"

class UIYellowButton;

class GiftItemRenderer : public MenuListRow<GiftVO> {
public:
    static constexpr const char* GET_IT = "GET IT!";
    // Longer names end in "..."; what is left shrinks to fit the room.
    static constexpr std::size_t NAME_CHARS = 24;

    GiftItemRenderer();

    static std::string shownName(const std::string& senderName);

    TextField* nameL() const { return nameL_; }
    TextField* amountL() const { return amountL_; }

protected:
    void commitData(const GiftVO& gift, int index) override;
    void unbind() override;

private:
    void placeButton();

    TextField* nameL_ = nullptr;
    TextField* amountL_ = nullptr;
    UIYellowButton* getBtn_ = nullptr;
};
