#pragma once
// The "BANANA PACKS" dialog: banana packs of the price list as cards, each a number of bananas
// for gems, bought after a confirmation. It loads the cards' pictures first, behind a clock, and
// has no close button until they are in. A purchase closes it; the host removes it.

#include <functional>
#include <memory>
#include <vector>

#include "data/model/ShopVOs.h"
#include "platform/controls/List.h"
#include "screens/shop/ShopBuyDialog.h"

class AdvancedAssetsManager;
class LoadingAnimation;

class ShopBuyBananas : public ShopBuyDialog {
public:
    static constexpr const char* FOLDER = "assets/shop_bananas/";

    ShopBuyBananas(AppContext& context, std::function<void()> onClose);
    ~ShopBuyBananas() override;

    TypedList<BananaPackVO>* list() const { return list_; }
    LoadingAnimation* loadingAnimation() const { return loading_.get(); }
    bool loaded() const { return list_ != nullptr; }

    void dispose() override;

protected:
    std::string titleText() const override { return "BANANA PACKS"; }
    bool hasBottomRow() const override { return false; }
    bool buildsHeaderAtOnce() const override { return false; }
    void buildContent() override;

private:
    void onProgress(float ratio);
    void buildOffers();
    void onSelect(const BananaPackVO& pack);
    void buy(const BananaPackVO& pack);
    void setLoadingState(bool loading);

    std::vector<BananaPackVO> packs_;
    std::unique_ptr<AdvancedAssetsManager> bananaAssets_;
    std::shared_ptr<LoadingAnimation> loading_;
    TypedList<BananaPackVO>* list_ = nullptr;
};

// For the opener that the title bar asks for the dialog.
std::shared_ptr<DisplayObject> makeShopBuyBananas(AppContext& context, std::function<void()> onClose);
