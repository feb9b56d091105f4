/*
 * Runs the shop screen: it loads the screen's own pictures, then shows three tabs with a row of
 * cards each, and opens a buying dialog for a tapped card. Initialization copies the price records
 * and starts loading; when progress reaches 1 the tabs and lists are built from those copies. One
 * list at a time is on the stage, while the others wait in their members. A closing dialog calls
 * back to refresh the cards it may have changed. Callbacks that can outlive the screen check a
 * guard first.
 */
#include "screens/shop/ShopScr.h"

#include "data/Conf.h"
#include "engine/assets/AdvancedAssetsManager.h"
#include "engine/help/Help.h"
#include "global/AppContext.h"
#include "platform/display/Stage.h"
#include "screens/shop/ShopBuyFarmingPack.h"
#include "screens/shop/ShopBuyProjectile.h"
#include "screens/shop/ShopBuyProjectilePack.h"
#include "screens/shop/ShopItemRenderers.h"
#include "screens/shop/ShopTab.h"
#include "ui/component/LoadingAnimation.h"
#include "ui/component/MenuScreenTitleBar.h"

namespace {
constexpr float TAB_MARGIN = 20;
// These values index the tabs, their specs and the array of lists, so all of them must keep this
// order.
enum Tab { WEAPONS, PACKS, FARMING };
}  // namespace

// Makes a shop to lay over another screen: no background of its own and no menu music. The context
// is set here because initialization stops early without one.
std::shared_ptr<BaseScr> makeShopOverlay(AppContext& context, const ShopItemType* initialViewType) {
    auto shop = std::make_shared<ShopScr>(false, initialViewType);
    shop->context = &context;
    shop->playMenuMusic = false;
    return shop;
}

ShopScr::ShopScr(bool useBackground_, const ShopItemType* initialViewType_)
    : useBackground(useBackground_),
      initialViewType(initialViewType_ ? *initialViewType_ : ShopItemType::PROJECTILE),
      uiAssets_(std::make_unique<AdvancedAssetsManager>()) {}

// Defined here, where AdvancedAssetsManager is a complete type, as unique_ptr needs in order to
// delete it.
ShopScr::~ShopScr() = default;

void ShopScr::initialize() {
    BaseMenuScr::initialize();
    if (!context) return;
    if (useBackground) addBackground();
    addTitleBar("SHOP", true, false, false);
    loading_ = add<LoadingAnimation>(*context->assets);
    uiAssets_->init(1 / scaleFactor(),
                    [this, g = guard()](float ratio) {
                        if (g.alive()) onProgress(ratio);
                    },
                    {FOLDER});
    // Weapons without a positive base price are not offered. Without a price list the vectors stay
    // empty, and the shop still opens with its tabs.
    if (const PriceList* prices = Conf::ig().prices.get()) {
        for (const ProjectileVO& weapon : prices->projectiles)
            if (weapon.baseUsagePrice > 0) weaponItems_.push_back(weapon);
        packItems_ = prices->projectilesPacks;
        farmingItems_ = prices->farmingPacks;
    }
    if (context->help) context->help->show(Help::SHOP);
}

void ShopScr::onStageChanged(bool onStage) {
    BaseMenuScr::onStageChanged(onStage);
    // Validates as soon as the screen is on the stage, rather than leaving it to a later layout
    // pass.
    if (onStage && !isInitialized()) validate();
}

void ShopScr::onProgress(float ratio) {
    // The loading animation doubles as the marker that loading is still going on. It is cleared
    // before the interface is built, so a further report of 1 cannot build the tabs twice.
    if (disposed() || !loading_) return;
    loading_->setProgress(ratio);
    if (ratio < 1) return;
    loading_->removeFromParent(true);
    loading_ = nullptr;
    buildInterface();
}

// Builds one horizontal row of cards. The screen must be on the stage, whose width is read here,
// and the list is returned without being added; showTab does that.
template <class Item, class Card>
std::shared_ptr<TypedList<Item>> ShopScr::makeList(std::vector<Item> items, int cardWidth,
                                                   void (ShopScr::*onSelect)(const Item&)) {
    const float s = scaleFactor();
    const float stageW = static_cast<float>(stage()->stageWidth());
    auto list = std::make_shared<TypedList<Item>>();
    list->setDirection(Scroller::Direction::horizontal);
    list->setGap(static_cast<float>(static_cast<int>(LIST_GAP * s)));
    list->setStretchItems(false);
    list->setSelectable(false);
    list->setItemRendererFactory([this, onSelect] {
        auto card = std::make_shared<Card>(*context, *uiAssets_);
        card->on(
            EventType::SELECT,
            [this, onSelect, c = card.get()] {
                // The record is read at the moment of the tap, because a card can be given another
                // one after it was made.
                if (c->data()) (this->*onSelect)(*c->data());
            },
            guard());
        return card;
    });
    // One gap is counted for each card, including the last. A row narrower than the stage is
    // shifted right by half the spare width; a wider one starts at 0 and scrolls.
    const float contentW = static_cast<float>(items.size()) * (cardWidth + LIST_GAP) * s;
    list->setSize(stageW, ShopCardBase::HEIGHT_DESIGN * s);
    list->setX(contentW < stageW ? static_cast<float>(static_cast<int>((stageW - contentW) / 2)) : 0);
    // The vector is this function's own copy, so moving it leaves the screen's member intact.
    list->setItems(std::move(items));
    return list;
}

void ShopScr::buildInterface() {
    const float s = scaleFactor();
    const Stage& st = *stage();
    const float stageW = static_cast<float>(st.stageWidth()), stageH = static_cast<float>(st.stageHeight());
    const struct {
        const char* icon;
        const char* label;
    } specs[] = {
        {"icon-weapons", "WEAPONS"}, {"icon-weapon-packs", "WEAPON PACKS"}, {"farm-icon", "FARMING"}};
    for (int i = 0; i < 3; ++i) {
        auto* tab = addChild(std::make_shared<ShopTab>(specs[i].icon, specs[i].label, *uiAssets_, s));
        // Laid out now, because the tab's width and height are needed for its position.
        tab->validate();
        // Left, middle and right. On a stage 1000 wide at s = 0.5, tabs 200 wide land at 10, 400
        // and 790.
        const float x = i == WEAPONS ? TAB_MARGIN * s
                        : i == PACKS ? (stageW - tab->width()) / 2
                                     : stageW - TAB_MARGIN * s - tab->width();
        tab->setX(static_cast<float>(static_cast<int>(x)));
        tab->setY(static_cast<float>(static_cast<int>(stageH - TAB_MARGIN * s - tab->height())));
        tab->on(
            EventType::TRIGGERED, [this, i] { showTab(i); }, guard());
        tabs_.push_back(tab);
    }
    weapons_ = makeList<ProjectileVO, ShopProjectileItemRenderer>(
        weaponItems_, ShopProjectileItemRenderer::WIDTH_DESIGN, &ShopScr::openWeapon);
    packs_ = makeList<ProjectilesPackVO, ShopProjectilePackItemRenderer>(
        packItems_, ShopProjectilePackItemRenderer::WIDTH_DESIGN, &ShopScr::openPack);
    farming_ = makeList<ShopFarmingPackVO, ShopFarmingPackItemRenderer>(
        farmingItems_, ShopFarmingPackItemRenderer::WIDTH_DESIGN, &ShopScr::openFarming);
    // The cards stand centred between the title bar and the tabs.
    const float barH = titleBar ? titleBar->height() : 0;
    // With a stage 640 high, a bar of 80, tabs of 60 and s = 0.5, the cards are 210 high and start
    // at (640 + 80 - 60 - 210) / 2 = 225. Their middle, 330, is halfway between 80 and 580.
    const float top = (stageH + barH - tabs_[0]->height() - ShopCardBase::HEIGHT_DESIGN * s) / 2;
    for (Control* list : {static_cast<Control*>(weapons_.get()), static_cast<Control*>(packs_.get()),
                          static_cast<Control*>(farming_.get())})
        list->setY(static_cast<float>(static_cast<int>(top)));

    if (initialViewType == ShopItemType::PROJECTILE) showTab(WEAPONS);
    if (initialViewType == ShopItemType::PROJECTILES_PACK) showTab(PACKS);
    if (initialViewType == ShopItemType::FARMING_PACK) showTab(FARMING);
}

// Needs the tabs and all three lists, so it can only run after buildInterface has made them.
void ShopScr::showTab(int tab) {
    Control* lists[] = {weapons_.get(), packs_.get(), farming_.get()};
    for (int i = 0; i < 3; ++i) {
        tabs_[i]->setSelectedTab(i == tab);
        if (i == tab) {
            // Inserted at the first tab's index, which keeps the cards beneath the tabs and
            // beneath a dialog added later.
            if (!lists[i]->parent()) addChildAt(lists[i]->self(), getChildIndex(tabs_[0]));
            lists[i]->validate();
        } else if (lists[i]->parent()) {
            // Taken off without disposal: the member still owns the list, so it can be shown
            // again.
            lists[i]->removeFromParent();
        }
    }
}

// Finds a dialog that is still alive, whichever slot holds it; an expired slot counts as closed.
DisplayObject* ShopScr::openDialog() const {
    for (const auto* slot : {&weaponDialog_, &packDialog_, &farmingDialog_})
        if (auto open = slot->lock()) return open.get();
    return nullptr;
}

// The slot only watches the dialog. Ownership passes to the screen's child list, so the slot
// expires once the dialog is removed and released.
void ShopScr::openDialog(std::weak_ptr<DisplayObject>& slot, std::shared_ptr<DisplayObject> dialog) {
    slot = dialog;
    addChild(std::move(dialog));
}

void ShopScr::closeDialog(std::weak_ptr<DisplayObject>& slot) {
    if (auto dialog = slot.lock()) dialog->removeFromParent(true);
    // Cleared by hand, since the dialog may still be held elsewhere, and an unexpired slot would
    // keep the next one from opening.
    slot.reset();
    onUserDataUpdated();
}

void ShopScr::openWeapon(const ProjectileVO& weapon) {
    // A second tap is ignored while a dialog of this kind is open.
    if (!weaponDialog_.expired() || !context) return;
    // Only the id is kept, because the record behind the reference may be gone when the dialog
    // calls back.
    const int id = weapon.id;
    openDialog(weaponDialog_, std::make_shared<ShopBuyProjectile>(
                                  weapon, *context, *uiAssets_,
                                  [this, id, g = guard()] {
                                      if (!g.alive()) return;
                                      // A record with nothing but the id is enough, as
                                      // projectileUpdateListItem compares ids only.
                                      ProjectileVO changed;
                                      changed.id = id;
                                      projectileUpdateListItem(changed);
                                      closeDialog(weaponDialog_);
                                  },
                                  [this, g = guard()] {
                                      // Brings the screen up to date while leaving the dialog
                                      // open.
                                      if (g.alive()) onUserDataUpdated();
                                  }));
}

void ShopScr::openPack(const ProjectilesPackVO& pack) {
    if (!packDialog_.expired() || !context) return;
    // Copied into the callback so that it outlives the pack's record. A pack without contents
    // gives an empty list, and then no card is refreshed.
    std::vector<ProjectilesPackEntry> contents =
        pack.projectiles.value_or(std::vector<ProjectilesPackEntry>{});
    openDialog(
        packDialog_,
        std::make_shared<ShopBuyProjectilePack>(pack, *context, *uiAssets_, [this, contents, g = guard()] {
            if (!g.alive()) return;
            // Weapon cards show how many the player has, so the weapons in this pack are filled
            // again; pack cards show nothing that depends on the player.
            refreshCards<ProjectileVO>(weapons_.get(), [&contents](const ProjectileVO& w) {
                for (const ProjectilesPackEntry& entry : contents)
                    if (entry.id == w.id) return true;
                return false;
            });
            closeDialog(packDialog_);
        }));
}

void ShopScr::openFarming(const ShopFarmingPackVO& pack) {
    if (!farmingDialog_.expired() || !context) return;
    const int id = pack.id;
    openDialog(farmingDialog_,
               std::make_shared<ShopBuyFarmingPack>(pack, *context, *uiAssets_, [this, id, g = guard()] {
                   if (!g.alive()) return;
                   // Double farming is the only farming card whose look depends on the player's
                   // data, so other packs need no refresh.
                   if (id == ShopFarmingPackVO::PACK_DOUBLE_FARMING) {
                       refreshCards<ShopFarmingPackVO>(
                           farming_.get(), [id](const ShopFarmingPackVO& p) { return p.id == id; });
                   }
                   closeDialog(farmingDialog_);
               }));
}

template <class Item>
void ShopScr::refreshCards(TypedList<Item>* list, const std::function<bool(const Item&)>& which) {
    // The list is null before loading has finished and after disposal.
    if (!list) return;
    for (int i = 0; i < list->itemCount(); ++i)
        if (which(list->items()[static_cast<std::size_t>(i)])) list->updateItemAt(i);
}

void ShopScr::projectileUpdateListItem(const ProjectileVO& weapon) {
    refreshCards<ProjectileVO>(weapons_.get(),
                               [&weapon](const ProjectileVO& w) { return w.id == weapon.id; });
    onUserDataUpdated();
}

void ShopScr::onBackButton() {
    if (!openDialog()) goBack();
}

void ShopScr::goBack(std::optional<std::string> target) {
    // Checked here as well as in onBackButton, so that other callers cannot leave the shop under
    // an open dialog either.
    if (openDialog()) return;
    BaseMenuScr::goBack(std::move(target));
}

// Lists that are not on show have no parent, so disposing of the screen's children would miss
// them; each is disposed of by hand. All three are null if the screen closes before loading ends.
// The base class goes last, after the tabs and lists are detached.
void ShopScr::dispose() {
    uiAssets_->dispose();
    for (ShopTab* tab : tabs_) tab->removeFromParent(true);
    tabs_.clear();
    for (Control* list : {static_cast<Control*>(weapons_.get()), static_cast<Control*>(packs_.get()),
                          static_cast<Control*>(farming_.get())}) {
        if (!list) continue;
        list->removeFromParent();
        list->dispose();
    }
    weapons_.reset();
    packs_.reset();
    farming_.reset();
    BaseMenuScr::dispose();
}
