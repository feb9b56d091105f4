#pragma once
// A row of the menus' lists: the "listRowBg" picture, which gives the row its size, with the
// row's own content over it. On its first draw a row in view below the first one fades in, one
// after the other down the list; rows further down, and rows handed a new item while scrolling,
// show at once. The whole row is its tap target.

#include <memory>

#include "engine/assets/AdvancedAssetsManager.h"
#include "global/AppContext.h"
#include "platform/controls/ItemRenderer.h"
#include "platform/controls/List.h"
#include "platform/display/Juggler.h"

template <class Item>
class ListRowBase : public ItemRenderer<Item> {
public:
    static constexpr double FADE_IN = 0.3, FADE_IN_STAGGER = 0.05;

    ListRowBase() : context_(AppContext::singleton()) {}

protected:
    float scaleFactor() const { return context_.scaleFactor(); }

    // Adds the background; subclasses add their content after calling this.
    void initialize() override {
        ItemRenderer<Item>::initialize();
        if (context_.assets) bg_ = this->addChild(context_.assets->getImage("listRowBg"));
        if (bg_) {
            this->setMinWidth(bg_->width());
            this->setMinHeight(bg_->height());
        }
    }

    void draw() override {
        if (bg_) this->setSize(bg_->width(), bg_->height());
        if (this->isInvalid(Control::DATA) && !firstDrawn_ && this->index() >= 0) {
            firstDrawn_ = true;
            fadeInWhenInView();
        }
    }

private:
    void fadeInWhenInView() {
        const ListBase* list = this->owner();
        const int index = this->index();
        const float top = static_cast<float>(index) * this->height();
        if (!list || index <= 0 || top >= list->height() || !context_.uiJuggler) return;
        this->setAlpha(0);
        context_.uiJuggler->tween(this, FADE_IN).alpha(1).delay(FADE_IN_STAGGER * index);
    }

    AppContext& context_;
    Image* bg_ = nullptr;
    bool firstDrawn_ = false;
};
