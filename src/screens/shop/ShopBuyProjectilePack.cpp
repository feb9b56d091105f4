/*
 * Shows the weapons of one pack as a grid joined by plus signs and sells the pack in a chosen
 * amount. buildContents() draws the weapons and sets locked_ if the player lacks one of them, so
 * buildContent() runs it before deciding on the bottom row. In a pack that can be sold,
 * amountUpdate() passes the amount to the chooser, which works out the totals, and onBuy() hands
 * the pressed one to the base class's buyThrough().
 */
#include "screens/shop/ShopBuyProjectilePack.h"

#include "data/Conf.h"
#include "data/server/ServerDataController.h"
#include "data/user/UserDataController.h"
#include "engine/assets/AdvancedAssetsManager.h"
#include "global/AppContext.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "screens/shop/ShopBuyPriceChooser.h"
#include "siege/world/projectiles/ProjectileFactory.h"
#include "ui/component/UIButtonHoldable.h"
#include "ui/skin/UISkin.h"

namespace {
constexpr float CELL = 150, PLUS_OFFSET = 20, PLUS_GAP = 40;
// The _MANY values apply from 4 weapons on: the block moves left and a cell of 150 shrinks to 150
// × 0.7 = 105.
constexpr float BLOCK_X = 500, BLOCK_X_MANY = 300, BLOCK_SCALE_MANY = 0.7f;
constexpr float PACK_X = 130, PACK_X_MANY = 70;
constexpr int FEW_WEAPONS = 3;
constexpr float LOCKED_ALPHA = 0.4f;
constexpr float ROW_RIGHT = 1220, ROW_BUTTON_Y = 477, AMOUNT_W = 120;
constexpr const char* LOCKED_TEXT = "MONKEY CAN USE ONLY UNLOCKED WEAPONS !";
}  // namespace

ShopBuyProjectilePack::ShopBuyProjectilePack(const ProjectilesPackVO& pack, AppContext& context,
                                             AdvancedAssetsManager& assets, std::function<void()> onClose)
    : ShopBuyDialog(context, assets, std::move(onClose)), _data(pack) {}

void ShopBuyProjectilePack::buildContent() {
    buildContents();
    // A pack without a list counts as having no weapons.
    const std::size_t weapons = _data.projectiles ? _data.projectiles->size() : 0;
    const bool many = weapons > FEW_WEAPONS;

    auto* picture = panel_->addChild(assets_.getImage("5x"));
    picture->setPosition(px(many ? PACK_X_MANY : PACK_X), (HEIGHT_DESIGN * s_ - picture->height()) / 2);
    // The picture lies under the weapons.
    panel_->setChildIndex(picture, panel_->getChildIndex(contents_));

    // One locked weapon is enough to keep the whole pack from sale. chooser_ stays null here,
    // which makes amountUpdate() and onBuy() do nothing.
    if (locked_) {
        rowL_->setText(LOCKED_TEXT);
        return;
    }
    decreaseBtn_ = addStepper("decrease", [this] { amountUpdate(-1); });
    increaseBtn_ = addStepper("increase", [this] { amountUpdate(+1); });
    rowL_->setWordWrap(true);
    rowL_->setWidth(px(AMOUNT_W));
    chooser_ = panel_->addChild(std::make_shared<ShopBuyPriceChooser>(
        _data.price, [this](Price price) { onBuy(price); }, context_));
    chooser_->setPosition(px(ROW_RIGHT), px(ROW_BUTTON_Y));
    // Comes last because it uses the chooser, the row label and the decrease button.
    amountUpdate(0);
}

void ShopBuyProjectilePack::buildContents() {
    const UserDataController& user = *context_.userDataCtrl;
    const PriceList* prices = Conf::ig().prices.get();
    const std::vector<ProjectilesPackEntry> entries =
        _data.projectiles.value_or(std::vector<ProjectilesPackEntry>{});
    const bool many = entries.size() > FEW_WEAPONS;
    const float cell = px(CELL);
    TextFormat small = UISkin::TEXTFORMAT_SMALL;

    contents_ = panel_->add<Sprite>();
    float x = 0, y = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int id = entries[i].id;
        const bool unlocked = user.isProjectileUnlocked(id);
        // The loop goes on after a locked weapon, so that the player sees the full pack and each
        // lock in it.
        if (!unlocked) locked_ = true;
        auto* box = contents_->add<Sprite>();
        box->setPosition(x, y);
        const float side = px(static_cast<float>(
            ProjectileFactory::getRelativeSize(CELL / 2, CELL, ProjectileFactory::getSize(id))));
        auto* weapon =
            box->addChild(assets_.getImage("projectiles/" + ProjectileFactory::getTextureNameById(id)));
        weapon->setWidth(side);
        weapon->setHeight(side);
        // Weapons differ in size but share the cell's centre: a side of 90 in a cell of 150 leaves
        // 30 around it.
        weapon->setPosition((cell - side) / 2, (cell - side) / 2);
        if (!unlocked) {
            weapon->setAlpha(LOCKED_ALPHA);
            auto* lock = box->addChild(assets_.getImage("locked"));
            lock->setPosition((cell - lock->width()) / 2, (cell - lock->height()) / 2);
        }
        // Without a price list the name stays empty.
        auto* name = box->add<Label>(prices ? prices->getProjectileName(id) : "");
        name->setTextFormat(small);
        name->setWidth(cell);

        // A plus stands only between two weapons of the same row, so neither the end of a row nor
        // the last weapon gets one.
        const bool rowEnds = (i + 1) % CELLS_PER_ROW == 0;
        const bool last = i + 1 == entries.size();
        if (rowEnds) {
            x = 0;
            y += cell;
        } else if (!last) {
            auto plus = std::make_shared<TextField>(0, 0, "+", TextFormat{UISkin::FONT, 0, 0xFFFFFF});
            plus->setAutoSize(AutoSize::both);
            // At scale 1 the first plus is centred at 0 + 150 + 20 = 170. If it is 20 wide it
            // covers 160 to 180, and the next cell starts at 150 + 20 + 40 = 210.
            const float centre = x + cell + px(PLUS_OFFSET);
            plus->setPosition(centre - plus->width() / 2, cell / 2 - plus->height());
            const float plusW = plus->width();
            contents_->addChild(std::move(plus));
            x += cell + plusW + px(PLUS_GAP);
        } else {
            x += cell;
        }
    }
    contents_->setTouchable(false);
    // Scaled before its height is read, so the block is centred at its final size.
    if (many) contents_->setScale(BLOCK_SCALE_MANY);
    contents_->setX(px(many ? BLOCK_X_MANY : BLOCK_X));
    contents_->setY((HEIGHT_DESIGN * s_ - contents_->height()) / 2);
}

void ShopBuyProjectilePack::amountUpdate(int step) {
    if (!chooser_) return;
    if (step < 0 && amount_ <= 1) return;
    if (step > 0 && amount_ >= MAX_AMOUNT) return;
    const UserDataController& user = *context_.userDataCtrl;
    amount_ += step;
    chooser_->setCount(amount_);
    // A step is taken back only when both totals exceed their balances, as either currency can
    // pay. At 100 bananas or 10 gems a pack, with 250 and 45 in hand, 4 packs stand because 40
    // gems cover them; 5 would need 500 or 50, so the amount returns to 4.
    if (step != 0 && chooser_->getBananas() > user.getBananas() && chooser_->getGems() > user.getGems()) {
        amount_ -= step;
        // The chooser has already relabelled itself for the refused amount and must be set back
        // too.
        chooser_->setCount(amount_);
    }
    rowL_->setText(std::to_string(amount_));
    rowL_->validate();
    rowL_->setY(decreaseBtn_->y() + (decreaseBtn_->height() - rowL_->height()) / 2);
}

// price is the total for amount_ packs, not the price of one, and both go to the server together.
void ShopBuyProjectilePack::onBuy(Price price) {
    if (!chooser_) return;
    buyThrough(
        *chooser_, price,
        [this, price](auto ok, auto fail) {
            context_.serverDataCtrl->shopBuyProjectilePack(
                _data.id, amount_, price, [ok](const nlohmann::json&) { ok(); }, fail);
        },
        [this] {
            playPurchaseSound();
            close();
        });
}
