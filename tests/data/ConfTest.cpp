/*
 * Follows the game's configuration through its sources: built-in values, the shipped config.json,
 * and the cached copy "c" in storage, which server updates overwrite. Which file a load uses
 * depends on the modification time kept in the user's record, so Conf and UserDataController are
 * tested together. BET_MIN serves as the marker in most tests: 3 means built-in, 600 shipped, and
 * 900 sent by the server. Calling resetToDefaults() before a second load imitates a restart, as it
 * leaves nothing in memory that could satisfy the checks.
 */
#include "data/Conf.h"

#include "data/DataTest.h"
#include "data/user/UserDataController.h"
#include "platform/host/Files.h"

namespace {

using nlohmann::json;

class ConfTest : public DataTest {
protected:
    Conf& conf = Conf::ig();
};

TEST_F(ConfTest, BuiltInValuesBeforeAnyLoad) {
    EXPECT_EQ(conf.VERSION, "");
    EXPECT_EQ(conf.LVL_UNLOCK_MULTIPLAYER, 8);
    EXPECT_EQ(conf.BET_MIN, 3);
    EXPECT_EQ(conf.BET_MAX, 999999);
    EXPECT_EQ(conf.REWARD_FOR_MULTI, 333);
    EXPECT_EQ(conf.REWARD_FOR_SINGLE, 33);
    EXPECT_EQ(conf.SIEGE_PHYSICS_ITERATIONS, 10);
    EXPECT_EQ(conf.SIEGE_PHYSICS_GRAVITY, -380);
    EXPECT_EQ(conf.SIEGE_COEFF_DAMAGE_COLLISION, 5);
    EXPECT_EQ(conf.SIEGE_TREASURE_DURABILITY, 0.25);
    EXPECT_EQ(conf.SIEGE_TREASURE_FORCE_TOLERANCE, 36);
    EXPECT_FALSE(conf.prices);
}

TEST_F(ConfTest, FirstStartCopiesTheShippedFileAndRecordsItsTime) {
    shipConfig();
    UserDataController user;
    conf.load(user);
    EXPECT_TRUE(Files::exists(Files::Root::storage, "c"));
    EXPECT_EQ(user.userData().confModD, Files::modifiedMs(Files::Root::storage, "c"));
    EXPECT_EQ(conf.VERSION, "1.4");
    EXPECT_EQ(conf.BET_MIN, 600);
    EXPECT_EQ(conf.SIEGE_PHYSICS_GRAVITY, -380.5);
    EXPECT_EQ(conf.SIEGE_TREASURE_DURABILITY, 0.0025);
    ASSERT_TRUE(conf.prices);
    EXPECT_EQ(conf.prices->getProjectileName(8), "Mangustan");
    EXPECT_TRUE(errors.empty());

    const ItemProps mangustan = conf.getProjectileProps(8);
    EXPECT_EQ(mangustan.density, 0.8);
    EXPECT_EQ(mangustan.param("shotsCount"), 4);
    EXPECT_EQ(conf.getBlockMaterialProps(5).durability, 0.2);
    // An unknown id still yields usable props, with no name and with durability and density at 1,
    // and the miss is reported.
    const ItemProps missing = conf.getProjectileProps(99);
    EXPECT_FALSE(missing.name);
    EXPECT_EQ(missing.durability, 1);
    EXPECT_EQ(missing.density, 1);
    EXPECT_TRUE(anyErrorContains("could not find config-props for projectile of type ID#99"));
}

TEST_F(ConfTest, AServerConfigurationOutlivesRestartsUntilTheRecordIsLost) {
    shipConfig();
    {
        // The inner scope ends this controller's life before the next one is created, so the
        // second load relies on what was stored.
        UserDataController user;
        conf.load(user);
        conf.update({{"version", 2}, {"global", {{"BET_MIN", 900}}}}, user);
        EXPECT_EQ(conf.BET_MIN, 900);
        EXPECT_EQ(conf.prices->getProjectileName(2), "Wood");  // no "items": the tables stay
    }
    conf.resetToDefaults();
    {
        UserDataController user;
        conf.load(user);
        // The update sent the number 2; VERSION holds it as text.
        EXPECT_EQ(conf.VERSION, "2");
        EXPECT_EQ(conf.BET_MIN, 900);
    }
    // The cache "c" stays in place, but the time recorded for it goes with the user's record, so
    // the next load returns to the shipped 600.
    std::filesystem::remove(dir.storage() / "u.r");
    conf.resetToDefaults();
    UserDataController newPlayer;
    conf.load(newPlayer);
    EXPECT_EQ(conf.BET_MIN, 600);
}

TEST_F(ConfTest, MissingKeysAreReportedOneByOneAndKeepTheirValue) {
    shipConfig();
    UserDataController user;
    conf.load(user);
    // Drops whatever loading reported, because the list is compared as a whole below.
    errors.clear();
    json global = json::parse(TempDir::read(dir.app() / "config.json"))["global"];
    global.erase("REWARD_FOR_MULTI");
    global["BET_MAX"] = "a lot";
    conf.update({{"global", global}}, user);
    EXPECT_EQ(errors, (std::vector<std::string>{"Conf: FAILED TO UPDATE PROPERTY 'BET_MAX'",
                                                "Conf: FAILED TO UPDATE PROPERTY 'REWARD_FOR_MULTI'"}));
    // This is the shipped value, not the built-in 333: a missing key leaves the value already in
    // force.
    EXPECT_EQ(conf.REWARD_FOR_MULTI, 600);
    EXPECT_EQ(conf.BET_MAX, 999999);
}

TEST_F(ConfTest, AServerConfigurationThatIsNoObjectIsIgnored) {
    shipConfig();
    UserDataController user;
    conf.load(user);
    const std::string cached = readStorage("c");
    // An empty object is refused along with the non-objects, and neither the cache file nor the
    // values in memory change.
    for (const json& bad : {json(), json(5), json("text"), json::array({1}), json::object()}) {
        conf.update(bad, user);
        EXPECT_EQ(readStorage("c"), cached);
        EXPECT_EQ(conf.BET_MIN, 600);
    }
}

TEST_F(ConfTest, AnUnreadableCacheFallsBackToTheShippedFile) {
    shipConfig();
    for (const std::string& bytes : nastyBytes()) {
        // Some of these strings run to hundreds of thousands of bytes, so the trace shows just the
        // first 20.
        SCOPED_TRACE(bytes.substr(0, 20));
        UserDataController user;
        conf.load(user);
        writeStorage("c", bytes);
        // Recording the new file's time makes the cache count as the known one; without a matching
        // time the load could pass over the bad bytes and the test would prove nothing.
        user.setConfModD(*Files::modifiedMs(Files::Root::storage, "c"));
        conf.resetToDefaults();
        conf.load(user);
        EXPECT_EQ(conf.BET_MIN, 600);
        // The unreadable bytes are kept under another name, and "c" is replaced by a new copy of
        // the shipped file.
        EXPECT_EQ(readStorage("c.damaged"), bytes);
        EXPECT_EQ(readStorage("c"), TempDir::read(dir.app() / "config.json"));
    }
}

TEST_F(ConfTest, WithoutAnyReadableFileTheBuiltInValuesStay) {
    TempDir::write(dir.app() / "config.json", "{\"global\": ");
    UserDataController user;
    conf.load(user);
    EXPECT_EQ(conf.BET_MIN, 3);
    EXPECT_TRUE(anyErrorContains("built-in values stay"));
}

TEST_F(ConfTest, HugeAndFractionalNumbersFitTheirFields) {
    shipConfig();
    UserDataController user;
    conf.load(user);
    conf.update({{"global", {{"BET_MIN", 1e300}, {"BET_MAX", -1e300}, {"REWARD_FOR_SINGLE", -7.9}}},
                 {"items", {{"projectiles", {{{"id", 2.5}}, {{"id", "2"}}, {{"id", 3}, {"material", 7}}}}}}},
                user);
    // Numbers beyond int stop at its limits instead of overflowing, and fractions are cut towards
    // zero, so -7.9 gives -7.
    EXPECT_EQ(conf.BET_MIN, INT_MAX);
    EXPECT_EQ(conf.BET_MAX, INT_MIN);
    EXPECT_EQ(conf.REWARD_FOR_SINGLE, -7);
    EXPECT_EQ(conf.getProjectileProps(3).density, 1);
    // The table wants the id itself; the price list cuts the fraction as it does for every number.
    EXPECT_TRUE(conf.getProjectileProps(2).name == std::nullopt);
    EXPECT_EQ(conf.prices->getProjectile(2)->id, 2);
}

}  // namespace
