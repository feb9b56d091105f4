#pragma once
// The shop's purchases, carried out on the device: test the balance, pay, and change the record
// through the user-data controller, which saves and journals each change; the server learns of
// them with the next request that carries the journal. Each answers before it returns, with the
// result or with the failure's error code: 42 not enough bananas, 43 not enough gems, 0 for an
// item the price list does not hold or an amount below 0, refused before anything is paid.

#include <functional>

#include "data/model/Price.h"
#include "data/model/PriceList.h"
#include "data/model/ShopVOs.h"

class UserDataController;

class LocalShop {
public:
    using Result = std::function<void()>;
    using Failure = std::function<void(int code)>;

    LocalShop(UserDataController& user, const PriceList& prices) : user_(user), prices_(prices) {}

    void shopUnlockProjectile(int itemId, Price price, const Result& result, const Failure& fail);
    // price: the bananas for all `count` shots.
    void shopBuyProjectile(int itemId, int count, int price, const Result& result, const Failure& fail);
    // price: the total for `count` packs.
    void shopBuyProjectilePack(int itemId, int count, Price price, const Result& result, const Failure& fail);
    void shopBuyFarmingPack(int itemId, Price price, const Result& result, const Failure& fail);
    void shopBuyBananas(const BananaPackVO& item, const Result& result, const Failure& fail);

private:
    // 42 or 43 when the balance does not cover the price, else none.
    int shortage(const Price& price) const;
    // Refuses the purchase through `fail`, before anything is paid: 0 for an item the shop does
    // not sell, a negative amount or price, else the shortage. True when refused.
    bool refused(bool sold, const Price& price, const Failure& fail) const;
    void pay(const Price& price);
    // Pays and receives in one change of the user record, saved once, then answers.
    template <class Exchange>
    void exchange(Exchange&& payAndReceive, const Result& result);

    UserDataController& user_;
    const PriceList& prices_;
};
