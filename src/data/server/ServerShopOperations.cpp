// The shop's purchases of the server controller. They send nothing: the local shop pays and
// changes the record, and the journal takes the changes to the server with a later request.

#include "data/Conf.h"
#include "data/server/ServerDataController.h"

// The purchase must answer before buy returns: the two callbacks hold result and fail by
// reference, and localShop lives only for this call. A callback kept for later would refer to
// destroyed objects.
void ServerDataController::shop(
    const std::function<void(LocalShop&, const LocalShop::Result&, const LocalShop::Failure&)>& buy,
    ResultCallback result, FailCallback fail) {
    // The shared pointer keeps the price list alive until the purchase is over, even if the
    // configuration takes a new list meanwhile. With none configured, a default-constructed
    // PriceList is used, so the dereference below has an object.
    const auto prices = Conf::ig().prices ? Conf::ig().prices : std::make_shared<const PriceList>();
    LocalShop localShop(userData_, *prices);
    buy(
        localShop,
        [&result] {
            if (result) result(nlohmann::json::object());
        },
        [&fail](int code) {
            // The shop's code becomes the error's id with no list beside it, so hasErrorCode(42)
            // compares with id and errorsToMessage gives the text for 42.
            if (fail) fail(ServerError(code));
        });
}

void ServerDataController::shopUnlockProjectile(int itemId, Price price, ResultCallback result,
                                                FailCallback fail) {
    // The lambda can capture the arguments by reference because shop runs it before returning; the
    // purchases below rely on the same.
    shop([&](LocalShop& s, auto& ok, auto& no) { s.shopUnlockProjectile(itemId, price, ok, no); },
         std::move(result), std::move(fail));
}

void ServerDataController::shopBuyProjectile(int itemId, int count, int price, ResultCallback result,
                                             FailCallback fail) {
    shop([&](LocalShop& s, auto& ok, auto& no) { s.shopBuyProjectile(itemId, count, price, ok, no); },
         std::move(result), std::move(fail));
}

void ServerDataController::shopBuyProjectilePack(int itemId, int count, Price price, ResultCallback result,
                                                 FailCallback fail) {
    shop([&](LocalShop& s, auto& ok, auto& no) { s.shopBuyProjectilePack(itemId, count, price, ok, no); },
         std::move(result), std::move(fail));
}

void ServerDataController::shopBuyFarmingPack(int itemId, Price price, ResultCallback result,
                                              FailCallback fail) {
    shop([&](LocalShop& s, auto& ok, auto& no) { s.shopBuyFarmingPack(itemId, price, ok, no); },
         std::move(result), std::move(fail));
}

void ServerDataController::shopBuyBananas(const BananaPackVO& item, ResultCallback result,
                                          FailCallback fail) {
    shop([&](LocalShop& s, auto& ok, auto& no) { s.shopBuyBananas(item, ok, no); }, std::move(result),
         std::move(fail));
}
