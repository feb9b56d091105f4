/*
 * Builds a grid of weapon cells, keeps one selected and animates between the open grid and a
 * single closed cell. Changes of selection, expand and retract all go through arrange, which lays
 * out cells and pad from open_, selected_ and the cell count, and ignores touches until the pad's
 * tween ends. Cells can exist before the menu reaches a stage; pad, shop button and bracket are
 * built on the first arrival there. Owner callbacks may dispose the menu, so the touch path checks
 * a guard after them.
 */
#include "siege/hud/weapons/ProjectilesMenu.h"

#include <algorithm>

#include "data/user/UserDataController.h"
#include "engine/assets/AdvancedAssetsManager.h"
#include "engine/display/Animations.h"
#include "engine/display/DisplayObjects.h"
#include "global/AppContext.h"
#include "platform/controls/Scale9Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/display/Touch.h"
#include "siege/game/SiegeSettingsSource.h"
#include "siege/hud/weapons/ProjectilesMenuItem.h"
#include "siege/world/projectiles/ProjectileFactory.h"
#include "ui/component/UIButtons.h"

namespace {
constexpr const char* ATLAS = "atlas_siege_ui_shooting";
constexpr Rect PAD_CENTRE{30, 40, 10, 5};
constexpr float SHOP_ICON_SCALE = 0.6f, SHOP_ICON_OFFSET_X = -10, SHOP_MARGIN = 10;
constexpr float SHOP_HIDDEN_SCALE = 0.25f, SELECTED_SCALE = 0.9f, UNSELECTED_SCALE = 0.7f;
constexpr float SELECTOR_HIDDEN_SCALE = 0.5f;
constexpr double DETAILS_DELAY = 0.25, SELECTOR_TIME = 0.35;
}  // namespace

ProjectilesMenu::ProjectilesMenu(AdvancedAssetsManager& assets, bool showShopBtn, Juggler* juggler)
    : ProjectilesMenu(assets, showShopBtn, juggler, SiegeSettingsSource::current()) {}

// The factor is inverted here, so at a scale factor of 2 the 180 by 120 cell measures 90 by 60.
ProjectilesMenu::ProjectilesMenu(AdvancedAssetsManager& assets, bool showShopBtn, Juggler* juggler,
                                 SiegeSettings settings)
    : assets_(assets),
      juggler_(juggler),
      settings_(std::move(settings)),
      hasShopButton_(showShopBtn),
      scale_(1 / assets.scaleFactor()) {
    setName("projectilesMenu");
    // Made here and not in build, because populate adds cells to it and may run before the menu
    // reaches a stage.
    cells_ = std::make_shared<Sprite>();
    on<TouchEvent>(
        EventType::TOUCH, [this](TouchEvent& e) { onTouch(e); }, guard());
}

ProjectilesMenu::~ProjectilesMenu() = default;

Juggler& ProjectilesMenu::juggler() const { return Animations::scheduler(juggler_); }

void ProjectilesMenu::onStageChanged(bool onStage) {
    if (!onStage) return;
    if (!built_) build();
    onResize();
}

void ProjectilesMenu::build() {
    built_ = true;
    // Added first, so it lies beneath the rest and is the touch target only where nothing else is
    // hit. Alpha hides it, while its visible flag follows open_ and decides whether it takes
    // touches.
    voidPad_ = std::make_shared<Quad>(1, 1, 0x000000);
    voidPad_->setName("projectilesMenuVoid");
    voidPad_->setAlpha(0);
    voidPad_->setVisible(open_);
    addChild(voidPad_);

    pad_ = std::make_shared<Scale9Image>(
        Scale9Textures{assets_.getAtlasTexture("projectilesMenuPad", ATLAS), PAD_CENTRE});
    pad_->setName("projectilesMenuPad");
    pad_->setSize(itemWidth() + ROW_MARGIN * scale_, itemHeight());
    addChild(pad_);

    if (hasShopButton_) {
        shopButton_ = std::make_shared<UIYellowButton>();
        shopButton_->setName("projectilesMenuShop");
        shopButton_->setLabel("SHOP");
        AdvancedAssetsManager* app = AppContext::singleton().assets;
        auto icon = (app ? *app : assets_).getImage("icon-shop");
        icon->setScale(SHOP_ICON_SCALE);
        shopButton_->setDefaultIcon(icon);
        shopButton_->setIconOffset(SHOP_ICON_OFFSET_X, 0);
        // Like the cells, it takes touches only while the menu is open.
        shopButton_->setAlpha(0);
        shopButton_->setTouchable(false);
        addChild(shopButton_);
        shopButton_->validate();
        DisplayObjects::centerPivots(*shopButton_);
    }

    addChild(cells_);

    auto brackets = assets_.getAtlasTexture("brackets", ATLAS);
    // A small centre leaves the corners unstretched: a 40 by 40 texture gives 19, 19, 2, 2. The
    // bracket gets no parent until showSelector hangs it in a cell.
    const Rect centre{brackets->width() / 2 - 1, brackets->height() / 2 - 1, 2, 2};
    selector_ = std::make_shared<Scale9Image>(Scale9Textures{brackets, centre});
    selector_->setName("projectilesMenuSelector");
    selector_->setSize(itemHeight(), itemHeight());
    selector_->setTouchable(false);
    DisplayObjects::centerPivots(*selector_);
    selector_->setAlpha(0);
}

void ProjectilesMenu::onResize() {
    const Stage* s = stage();
    if (!built_ || !s) return;
    const Point origin = globalToLocal({0, 0});
    voidPad_->setPosition(origin.x, origin.y);
    // Dividing by the menu's scale cancels it: a stage 1000 wide at scale 0.5 needs 2000 local
    // units.
    voidPad_->setQuadSize(static_cast<float>(s->stageWidth()) / scaleX(),
                          static_cast<float>(s->stageHeight()) / scaleY());
    if (shopButton_) {
        const float m = SHOP_MARGIN * scale_;
        const Point corner = globalToLocal(
            {static_cast<float>(s->stageWidth()) - m, static_cast<float>(s->stageHeight()) - m});
        // The closed button is shrunk, so its size is taken back to scale 1: a width of 50 at 0.25
        // gives 200, and the centre lands 100 left of the margin. The floor of 0.01 prevents
        // division by zero.
        const float w = shopButton_->width() / std::max(shopButton_->scaleX(), 0.01f);
        const float h = shopButton_->height() / std::max(shopButton_->scaleY(), 0.01f);
        shopButton_->setPosition(corner.x - w / 2, corner.y - h / 2);
    }
}

float ProjectilesMenu::padWidth() const { return pad_ ? pad_->width() : itemWidth(); }

// A hidden count is passed on as -1. Without a user the supply is 0, which makes every weapon
// inactive while counts are shown.
int ProjectilesMenu::countFor(int id, UserDataController* user) const {
    if (!showProjectileSupplyCount) return -1;
    return user ? user->getProjectileSupplyCount(id) : 0;
}

// The bracket may hang inside a cell, so it is taken out before the cells are removed. selected_
// is a bare pointer into items_ and must be cleared with them.
void ProjectilesMenu::clearItems() {
    hideSelector();
    for (auto& item : items_) item->removeFromParent(true);
    items_.clear();
    selected_ = nullptr;
}

// Keeps all ids but builds only the leading MAX_ITEMS_COUNT cells, so cell i belongs to id i, as
// updateUserData relies on. Any nonzero count, even a negative one, makes a weapon active.
void ProjectilesMenu::populate(const std::vector<int>& ids, UserDataController* user, bool autoSelect) {
    ids_ = ids;
    clearItems();
    const std::size_t n = std::min<std::size_t>(ids.size(), MAX_ITEMS_COUNT);
    for (std::size_t i = 0; i < n; ++i) {
        const int count = countFor(ids[i], user);
        auto item = std::make_shared<ProjectilesMenuItem>(ProjectileFactory::generateVO(ids[i], settings_),
                                                          count, count != 0 || !showProjectileSupplyCount,
                                                          assets_, itemHeight(), itemWidth(), juggler_);
        item->setPosition(itemWidth() / 2, itemHeight() / 2);
        cells_->addChild(item);
        items_.push_back(std::move(item));
    }
    if (autoSelect) {
        // The delay lets an owner set its callbacks after populate and still hear the first
        // choice.
        juggler().delayedCall(
            0,
            [this] {
                selectFirstAvailableItem();
                // open_ starts out true, so this is the menu's first closing.
                retract();
            },
            guard());
    } else {
        arrange();
    }
}

void ProjectilesMenu::updateUserData(UserDataController* user) {
    const std::size_t n = std::min(ids_.size(), items_.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int count = countFor(ids_[i], user);
        items_[i]->updateDetails(count, count != 0 || !showProjectileSupplyCount);
    }
}

bool ProjectilesMenu::allInactive() const {
    return std::none_of(items_.begin(), items_.end(), [](const auto& item) { return item->active(); });
}

int ProjectilesMenu::indexOf(const ProjectilesMenuItem* item) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == item) return static_cast<int>(i);
    return -1;
}

// With no active weapon the first cell is taken; selectItem reports it as inactive but still
// accepts it.
ProjectilesMenuItem* ProjectilesMenu::selectFirstAvailableItem() {
    if (items_.empty()) return selectItem(nullptr);
    auto it = std::find_if(items_.begin(), items_.end(), [](const auto& item) { return item->active(); });
    return selectItem(it != items_.end() ? it->get() : items_.front().get());
}

ProjectilesMenuItem* ProjectilesMenu::selectItemAt(int index) {
    if (index < 0 || index >= static_cast<int>(items_.size())) return selectItem(nullptr);
    return selectItem(items_[static_cast<std::size_t>(index)].get());
}

ProjectilesMenuItem* ProjectilesMenu::selectItemWithID(int id) {
    for (const auto& item : items_)
        if (static_cast<int>(item->vo.ID) == id) return selectItem(item.get());
    return nullptr;
}

// Returns the selection that results, so a caller can compare it with the cell it asked for. Null
// clears the selection without a callback. Choosing the current cell again rearranges nothing and
// only repeats the inactive callback if its supply is gone.
ProjectilesMenuItem* ProjectilesMenu::selectItem(ProjectilesMenuItem* item) {
    if (!item) {
        selected_ = nullptr;
        arrange();
        return nullptr;
    }
    if (item == selected_) {
        if (!item->active() && onProjectileSelectedInactiveCallback)
            onProjectileSelectedInactiveCallback(item->vo);
        return selected_;
    }
    if (!item->active()) {
        // The callback may dispose the menu; the weapon goes with a copy.
        const siege::ProjectileVO vo = item->vo;
        const Guard alive = guard();
        if (onProjectileSelectedInactiveCallback) onProjectileSelectedInactiveCallback(vo);
        if (!alive.alive()) return nullptr;
        // While some weapon is active, an inactive one is refused and the former selection stays.
        // With none active it is selected anyway, so the closed menu has a cell to show.
        if (!allInactive()) return selected_;
    }
    selected_ = item;
    if (onProjectileSelectedCallback) onProjectileSelectedCallback(item->vo);
    arrange();
    return selected_;
}

void ProjectilesMenu::expand() {
    // Called before the state check, so the owner hears it even when the menu is already open;
    // retract does the same.
    if (onToggledCallback) onToggledCallback(true);
    if (open_) return;
    open_ = true;
    if (voidPad_) voidPad_->setVisible(true);
    onResize();
    arrange();
}

void ProjectilesMenu::retract() {
    if (onToggledCallback) onToggledCallback(false);
    if (!open_) return;
    open_ = false;
    if (voidPad_) voidPad_->setVisible(false);
    arrange();
    // The bracket goes at once, and arrange's completion leaves it off because open_ is now false.
    hideSelector();
}

void ProjectilesMenu::arrange() {
    const int n = static_cast<int>(items_.size());
    // An empty menu must stop here: the column count would be 0, and it is a divisor below.
    if (n == 0) return;
    Juggler& j = juggler();
    const int c = std::min(n, COLUMNS);
    // Rounds up: 7 weapons give c = 5 and r = (7 + 4) / 5 = 2.
    const int r = (n + c - 1) / c;
    // Sharing the time among the cells keeps every start delay below SPREAD_TIME, whatever their
    // number.
    const double step = SPREAD_TIME / n;
    const float w = itemWidth(), h = itemHeight();
    touchEnabled_ = false;
    auto done = [this] {
        touchEnabled_ = true;
        if (open_) showSelector();
    };
    if (open_) {
        const Ease ease = r > 1 ? Ease::out : Ease::outBack;
        for (int i = 0; i < n; ++i) {
            ProjectilesMenuItem& item = *items_[static_cast<std::size_t>(i)];
            const int col = i % COLUMNS, row = i / c;
            j.removeTweens(&item);
            item.setTouchable(true);
            // Of 7 cells, cell 6 has column 1 and row 1, so its y is 1.5h - h = h/2, on the base
            // row; cell 0 gets -h/2, one row above.
            j.tween(&item, OPEN_TIME)
                .x(w * (static_cast<float>(col) + 0.5f) + static_cast<float>(col) * COLUMN_GAP * scale_)
                .y(h * (0.5f + static_cast<float>(row)) - static_cast<float>(r - 1) * h)
                .scale(1)
                .alpha(1)
                .ease(ease)
                .delay(i * step);
            item.showDetails(i * step + DETAILS_DELAY);
        }
        if (shopButton_) {
            j.removeTweens(shopButton_.get());
            shopButton_->setTouchable(true);
            j.tween(shopButton_.get(), OPEN_TIME).scale(1).alpha(1).ease(ease);
        }
        if (pad_) {
            j.removeTweens(pad_.get());
            // Seven cells at scale 1 make the pad 5 * 180 + 2 * 20 = 940 wide and 240 high; y =
            // -120 keeps its bottom edge in place.
            j.tween(pad_.get(), OPEN_TIME)
                .width(static_cast<float>(c) * w + static_cast<float>(r) * ROW_MARGIN * scale_)
                .height(static_cast<float>(r) * h)
                .y(-static_cast<float>(r - 1) * h)
                .ease(ease)
                .then(done);
        } else {
            // Before build there is no pad tween to wait for, so touches are released at once.
            done();
        }
        return;
    }
    const Ease ease = r > 1 ? Ease::in : Ease::inBack;
    for (int i = 0; i < n; ++i) {
        ProjectilesMenuItem* item = items_[static_cast<std::size_t>(i)].get();
        // The cells gather in the base cell and only the selected one stays opaque; with no
        // selection they all fade out.
        const bool chosen = item == selected_;
        j.removeTweens(item);
        item->setTouchable(false);
        j.tween(item, CLOSE_TIME)
            .x(w / 2)
            .y(h / 2)
            .scale(chosen ? SELECTED_SCALE : UNSELECTED_SCALE)
            .alpha(chosen ? 1 : 0)
            .ease(ease)
            .then([item, chosen] {
                if (chosen)
                    item->showDetails();
                else
                    item->hideDetails();
            });
    }
    if (shopButton_) {
        j.removeTweens(shopButton_.get());
        shopButton_->setTouchable(false);
        j.tween(shopButton_.get(), CLOSE_TIME).scale(SHOP_HIDDEN_SCALE).alpha(0).ease(ease);
    }
    if (pad_) {
        j.removeTweens(pad_.get());
        j.tween(pad_.get(), CLOSE_TIME).width(w + ROW_MARGIN * scale_).height(h).y(0).ease(ease).then(done);
    } else {
        done();
    }
}

void ProjectilesMenu::showSelector() {
    if (!selector_ || !selected_) return;
    Sprite& holder = selected_->selectorContainer();
    // As a child of the selected cell the bracket moves and scales with it. selector_ keeps it
    // alive while it has no parent.
    if (selector_->parent() != &holder) {
        selector_->removeFromParent();
        holder.addChild(selector_);
    }
    selector_->setPosition(0, 0);
    juggler().removeTweens(selector_.get());
    juggler().tween(selector_.get(), SELECTOR_TIME).scale(1).alpha(1).ease(Ease::outBack);
}

void ProjectilesMenu::hideSelector() {
    if (!selector_) return;
    juggler().removeTweens(selector_.get());
    selector_->setAlpha(0);
    selector_->setScale(SELECTOR_HIDDEN_SCALE);
    selector_->removeFromParent();
}

void ProjectilesMenu::onTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(this, TouchPhase::ended);
    if (!touch || !touchEnabled_) return;
    // A tap on the closed menu only opens it and never selects.
    if (!open_) {
        expand();
        return;
    }
    const DisplayObject* target = touch->targetObject();
    if (!target || target == voidPad_.get()) {
        retract();
        return;
    }
    if (shopButton_ && target->isDescendantOf(shopButton_.get())) {
        const Guard alive = guard();
        if (onShopClickedCallback) onShopClickedCallback();
        if (alive.alive()) retract();
        return;
    }
    for (std::size_t i = 0; i < items_.size(); ++i) {
        ProjectilesMenuItem* item = items_[i].get();
        if (target != item && !target->isDescendantOf(item)) continue;
        const Guard alive = guard();
        ProjectilesMenuItem* now = selectItemAt(static_cast<int>(i));
        if (!alive.alive()) return;
        // After a refused choice the result is not the tapped cell: the menu stays open and the
        // bracket returns to the former selection, if there is one.
        if (now == item) {
            if (closeOnItemSelected) retract();
        } else {
            showSelector();
        }
        return;
    }
    // Reached, for example, by a touch on the pad between the cells.
    retract();
}

void ProjectilesMenu::dispose() {
    // Cleared first, so that tearing down the cells cannot call the owner.
    onToggledCallback = nullptr;
    onShopClickedCallback = nullptr;
    onProjectileSelectedCallback = nullptr;
    onProjectileSelectedInactiveCallback = nullptr;
    clearItems();
    Sprite::dispose();
}
