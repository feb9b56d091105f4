/*
 * Buys from the shop through ServerDataController and checks the player's balance and the error
 * codes. No server is started and no frame is run, so each answer has to arrive inside the call
 * itself.
 */
#include <gtest/gtest.h>

#include "data/Conf.h"
#include "data/server/ServerDataController.h"
#include "data/user/UserDataController.h"
#include "engine/storage/LocalStorage.h"
#include "platform/host/Files.h"
#include "platform/host/SecretStore.h"

namespace {

class ShopOperations : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name into this array, so it cannot be a string literal.
        char tmpl[] = "/tmp/tarvolin-shop-XXXXXX";
        dir_ = mkdtemp(tmpl);
        Files::setStorageDir(dir_);
        SecretStore::useFileBackend();
        Files::setAppDir(std::string(TARVOLIN_TEST_DATA_DIR) + "/fixtures");
        user_ = std::make_unique<UserDataController>();
        Conf::ig().load(*user_);
        server_ = std::make_unique<ServerDataController>(ServerSettings{}, *user_);
    }
    void TearDown() override {
        Conf::ig().resetToDefaults();
        // The controller was built on *user_, so it goes first.
        server_.reset();
        user_.reset();
        // The saves still on their way land before the directory goes.
        LocalStorage::waitForWrites(10);
        std::filesystem::remove_all(dir_);
    }
    std::string dir_;
    std::unique_ptr<UserDataController> user_;
    std::unique_ptr<ServerDataController> server_;
};

}  // namespace

TEST_F(ShopOperations, PurchasesAnswerBeforeTheyReturnWithTheServerErrorsOfTheirShortage) {
    const int bananas = user_->getBananas();
    bool paid = false;
    server_->shopBuyProjectile(2, 1, 600, [&](const nlohmann::json& data) { paid = data.is_object(); }, {});
    EXPECT_TRUE(paid);
    EXPECT_EQ(user_->getBananas(), bananas - 600);

    int code = -1;
    // The empty callback stands for the outcome that is not expected.
    server_->shopBuyProjectile(2, 1, 1'000'000, {}, [&](const ServerError& e) { code = e.id; });
    EXPECT_EQ(code, 42);
    // The price is zero bananas and a million gems, so the gems fall short. The code still holds
    // 42 here, so 43 proves that this callback ran too.
    server_->shopUnlockProjectile(8, Price(0, 1'000'000), {}, [&](const ServerError& e) { code = e.id; });
    EXPECT_EQ(code, 43);
}
