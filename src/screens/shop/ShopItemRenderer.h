#pragma once
// The base of the shop's cards: a list cell that shows one offer on a background with a name bar
// at the top and a price bar at the bottom. The first screenful of cards fades in one after the
// other. A tap sends "select"; a touch that ended off the card, or that moved sideways by 50
// design units or more (a swipe of the list), sends nothing. What a tap opens is the list owner's
// business: it reads the card's data.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/controls/ItemRenderer.h"
#include "platform/controls/Label.h"
#include "platform/controls/List.h"
#include "platform/controls/Scale9Image.h"

class AdvancedAssetsManager;
class AppContext;

class ShopCardBase {
public:
    static constexpr int HEIGHT_DESIGN = 420;
    static constexpr float SWIPE_DESIGN = 50;
    static constexpr std::uint32_t NAME_BAR = 0xE0D3B0, PRICE_BAR = 0xBACD37, PRICE_BAR_LOCKED = 0xF1A900;

protected:
    ShopCardBase(AppContext& context, AdvancedAssetsManager& assets, int widthDesign);
    virtual ~ShopCardBase() = default;

    // Builds the common frame on the card.
    void buildFrame(ItemRendererBase& card);
    // The tap rule: true when the touch event finishes a tap on the card.
    bool tapped(ItemRendererBase& card, TouchEvent& event);
    // The first screenful's fade-in, at most once in a card's life.
    void fadeInOnce(ItemRendererBase& card);
    void validateLabels();
    float px(float design) const { return static_cast<float>(static_cast<int>(design * s_)); }

    AppContext& context_;
    AdvancedAssetsManager& assets_;
    const int widthDesign_;
    float s_;
    Scale9Image* background_ = nullptr;
    Scale9Image* nameBar_ = nullptr;
    Scale9Image* priceBar_ = nullptr;
    Label* nameL_ = nullptr;
    Label* priceL_ = nullptr;

private:
    int touchId_ = -1;
    int moved_ = 0;
    bool faded_ = false;
};

template <class Item>
class ShopItemRenderer : public ItemRenderer<Item>, protected ShopCardBase {
public:
    ShopItemRenderer(AppContext& context, AdvancedAssetsManager& assets, int widthDesign)
        : ShopCardBase(context, assets, widthDesign) {
        this->template on<TouchEvent>(
            EventType::TOUCH,
            [this](TouchEvent& e) {
                if (tapped(*this, e)) this->dispatchEventWith(EventType::SELECT);
            },
            this->guard());
    }

    // Fills the card again from its record and the player's state now.
    void commitData() {
        if (this->data()) commitData(*this->data(), this->index());
    }
    Label* nameLabel() const { return nameL_; }
    Label* priceLabel() const { return priceL_; }

protected:
    void initialize() override {
        if (!background_) buildFrame(*this);
    }
    void commitData(const Item& item, int index) override {
        if (!background_) buildFrame(*this);
        fill(item, index);
        validateLabels();
        this->invalidate(Control::SIZE);
    }
    virtual void fill(const Item& item, int index) = 0;
    void draw() override {
        fadeInOnce(*this);
        this->setSizeInternal(widthDesign_ * s_, HEIGHT_DESIGN * s_);
    }
};
