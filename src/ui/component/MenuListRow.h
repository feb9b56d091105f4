#pragma once
// A row of the menu lists (players to choose, challenges, public games, gifts): the "listRowBg"
// picture at its own size, texts laid over it in design units, a fade-in for the rows of the
// first screenful, and the tap. A tap is a touch that began on the row and ends on it with no
// scroll of the list between; it plays the list-item click (unless the row is silent), then the
// row sends "select" and calls onSelect with its item.
//
//     class GiftRow : public MenuListRow<GiftVO> {
//     public:
//         GiftRow() { name_ = addText(20, 15, 580); }
//     protected:
//         void commitData(const GiftVO& gift, int) override { name_->setText(gift.senderName); }
//         TextField* name_;
//     };
//     list->setItemRendererFactory([this] {
//         auto row = std::make_shared<GiftRow>();
//         row->onSelect = [this, life = guard()](const GiftVO& g) { if (life.alive()) claim(g); };
//         return row;
//     });

#include <cstdint>
#include <functional>

#include "platform/controls/ItemRenderer.h"
#include "platform/display/TextField.h"

class AppContext;
class Image;

// What every row does whatever its item.
class MenuListRowBase {
public:
    // Design units.
    static constexpr float FADE_SECONDS = 0.3f;
    static constexpr float FADE_DELAY_PER_INDEX = 0.05f;
    static constexpr std::uint32_t NO_TINT = 0xFFFFFF;
    static constexpr std::uint32_t GREY_TINT = 0xA0A0A0;
    static constexpr std::uint32_t GREEN_TINT = 0x8CE68C;

    Image* background() const { return background_; }
    void setTint(std::uint32_t rgb);
    // Plays no click on a tap; for lists whose host makes its own sound.
    bool silent = false;
    // Whether the first row fades in too; the rows after it always do while in the first screenful.
    bool fadeFirstRow = false;

protected:
    explicit MenuListRowBase(ItemRendererBase& self);

    // A one-line text at (x, y) design units from the row's top left, at most `width` wide: a
    // longer text shrinks to fit. Left-aligned unless told otherwise, in the default format.
    TextField* addText(float x, float y, float width, HAlign align = HAlign::left);
    TextField* addText(float x, float y, float width, HAlign align, const TextFormat& format);
    // The row's size, its picture's; the first draw starts the fade-in.
    Point drawRow();
    void tapped();
    float scale() const;
    AppContext& context() const;

private:
    void startFadeIn(float height);

    ItemRendererBase& row_;
    Image* background_ = nullptr;
    bool drawnOnce_ = false;
};

template <class Item>
class MenuListRow : public ItemRenderer<Item>, public MenuListRowBase {
public:
    MenuListRow() : MenuListRowBase(static_cast<ItemRendererBase&>(*this)) {
        this->on(
            EventType::TRIGGERED, [this] { onTapped(); }, this->guard());
    }

    // Called with the row's item on a tap; the host binds it to its own life.
    std::function<void(const Item&)> onSelect;

protected:
    void draw() override {
        const Point size = drawRow();
        this->setSizeInternal(size.x, size.y);
    }

private:
    void onTapped() {
        const Item* item = this->data();
        if (!item) return;
        tapped();
        this->dispatchEventWith(EventType::SELECT);
        // The host may replace the list's items; keep the item it was given.
        const Item copy = *item;
        if (onSelect) onSelect(copy);
    }
};
