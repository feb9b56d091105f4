#include "engine/storage/LocalStorage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/Objects.h"
#include "global/Log.h"
#include "platform/host/Clock.h"
#include "platform/host/Files.h"
#include "platform/host/TempDir.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

class LocalStorageTest : public ::testing::Test {
protected:
    static constexpr double WRITES_SECONDS = 10;

    void SetUp() override {
        listener = Log::addErrorListener([this](const LoggedError& e) { errors.push_back(e.message); });
    }
    void TearDown() override {
        Log::removeErrorListener(listener);
        Clock::useSystem();
    }

    // What the disk holds once the writer has put every save so far there.
    bool onDisk(std::string_view name) const {
        LocalStorage::waitForWrites(WRITES_SECONDS);
        return fs::exists(dir.storage() / name);
    }
    ino_t inode(const std::string& name) const {
        LocalStorage::waitForWrites(WRITES_SECONDS);
        struct stat st {};
        return ::stat((dir.storage() / name).c_str(), &st) == 0 ? st.st_ino : 0;
    }

    TempDir dir;
    int listener = 0;
    std::vector<std::string> errors;
};

TEST_F(LocalStorageTest, NeverSavedNameLoadsAsNoneSilently) {
    EXPECT_FALSE(LocalStorage::load("u.r"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(LocalStorageTest, UnreadableContentIsReportedAndKeptAsDamaged) {
    const std::string contents[] = {"", "{\"bananas\": [1, 2", "\x89PNG\r\n", "{} {}", "[1e999]"};
    for (const auto& content : contents) {
        SCOPED_TRACE(content);
        errors.clear();
        TempDir::write(dir.storage() / "u.r", content);
        EXPECT_FALSE(LocalStorage::load("u.r"));
        ASSERT_EQ(errors.size(), 1u);
        const std::string expected = "Couldn't load local data:  filename: u.r e:[json.exception.";
        EXPECT_NE(errors[0].find(expected), std::string::npos) << errors[0];
        EXPECT_EQ(TempDir::read(dir.storage() / "u.r.damaged"), content);
        EXPECT_FALSE(fs::exists(dir.storage() / "u.r"));
    }
    LocalStorage::save(json{{"bananas", 1000}}, "u.r");
    EXPECT_EQ(LocalStorage::load("u.r"), (json{{"bananas", 1000}}));
    EXPECT_EQ(TempDir::read(dir.storage() / "u.r.damaged"), "[1e999]");
}

TEST_F(LocalStorageTest, EveryKindOfValueComesBackEqual) {
    json gaps = json::array();
    for (int i : {2, 4, 5, 7}) gaps[i] = {{"stars", i}};
    const json record = {
        {"userName", "Zoë 🍌"},
        {"userId", 4294967295u},
        {"big", -9007199254740993LL},
        {"confModD", 1.7e12 + 0.25},
        {"pushID", nullptr},
        {"flags", {true, false}},
        {"campaignData", gaps},
        {"farmHighScore", json::array({{{"name", "a"}, {"score", 3}}, {{"name", "b"}, {"score", 1}}})},
        {"nested", {{"deeper", {{"deepest", json::array({json::array({1})})}}}}},
    };
    LocalStorage::save(record, "p.r");
    const auto loaded = LocalStorage::load("p.r");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, record);
    const json& list = (*loaded)["campaignData"];
    ASSERT_EQ(list.size(), 8u);
    for (std::size_t i = 0; i < list.size(); ++i)
        EXPECT_EQ(list[i].is_null(), i != 2 && i != 4 && i != 5 && i != 7);
    EXPECT_TRUE(errors.empty());
}

TEST_F(LocalStorageTest, SaveReplacesTheWholeValueAndSkipsTheSameBytes) {
    LocalStorage::save(json{{"entries", json::array({1, 2, 3, 4, 5, 6, 7, 8})}, {"more", "text"}}, "un.snc");
    LocalStorage::save(json{{"entries", json::array()}}, "un.snc");
    EXPECT_EQ(LocalStorage::load("un.snc"), (json{{"entries", json::array()}}));

    const ino_t written = inode("un.snc");
    LocalStorage::save(json{{"entries", json::array()}}, "un.snc");
    EXPECT_EQ(inode("un.snc"), written);
    EXPECT_TRUE(errors.empty());
}

// The writer's failure is reported by the frame that takes its news, not by the save; the old file
// stays, and the value that failed is not taken for written: saved again, it reaches the disk.
TEST_F(LocalStorageTest, AFailedWriteIsReportedByALaterFrameAndWrittenAgain) {
    Clock::useManual(0);
    const auto onDisk = [this] { return json::parse(TempDir::read(dir.storage() / "u.r")); };
    LocalStorage::save(json{{"bananas", 5}}, "u.r");
    LocalStorage::update();
    // Root may write anywhere, but nothing replaces a directory.
    fs::create_directories(dir.storage() / "u.r.tmp/x");
    LocalStorage::save(json{{"bananas", 6}}, "u.r");
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(LocalStorage::load("u.r"), (json{{"bananas", 6}})) << "the value saved, while it waits";
    LocalStorage::update();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Couldn't save local data:  filename: u.r e:"), std::string::npos) << errors[0];
    EXPECT_EQ(onDisk(), (json{{"bananas", 5}}));
    EXPECT_EQ(LocalStorage::load("u.r"), (json{{"bananas", 5}})) << "what the disk holds, once it failed";

    fs::remove_all(dir.storage() / "u.r.tmp");
    LocalStorage::save(json{{"bananas", 6}}, "u.r");
    LocalStorage::update();
    EXPECT_EQ(onDisk(), (json{{"bananas", 6}}));
    EXPECT_EQ(errors.size(), 1u);

    if (::geteuid() != 0) {
        fs::permissions(dir.storage(), fs::perms::owner_read | fs::perms::owner_exec);
        LocalStorage::save(json{{"bananas", 7}}, "u.r");
        LocalStorage::update();
        EXPECT_EQ(errors.size(), 2u);
        EXPECT_EQ(LocalStorage::load("u.r"), (json{{"bananas", 6}}));
    }
}

// While the writes wait for the writer, a load gives the values saved; the newest value of each
// file reaches the disk, the files saved together through the joint file.
TEST_F(LocalStorageTest, ASaveIsReadBackAtOnceWhileItsWriteWaits) {
    Clock::useManual(0);
    const auto onDisk = [this](const char* name) { return json::parse(TempDir::read(dir.storage() / name)); };
    LocalStorage::saveTogether({{"a", json{{"v", 1}}}, {"b", json{{"w", 1}}}});
    LocalStorage::update();

    LocalStorage::save(json{{"v", 2}}, "a");
    LocalStorage::saveTogether({{"a", json{{"v", 3}}}, {"b", json{{"w", 3}}}});
    LocalStorage::save(json{{"w", 4}}, "b");
    EXPECT_TRUE(LocalStorage::writing());
    EXPECT_EQ(LocalStorage::load("a"), (json{{"v", 3}}));
    EXPECT_EQ(LocalStorage::load("b"), (json{{"w", 4}}));
    EXPECT_EQ(json::parse(*Files::readText(Files::Root::storage, "a")), (json{{"v", 1}}))
        << "nothing written yet";

    LocalStorage::update();
    EXPECT_FALSE(LocalStorage::writing());
    EXPECT_EQ(onDisk("a"), (json{{"v", 3}}));
    EXPECT_EQ(onDisk("b"), (json{{"w", 4}}));
    EXPECT_FALSE(fs::exists(dir.storage() / LocalStorage::JOINT_FILE));
    EXPECT_TRUE(errors.empty());
}

TEST(Objects, CloneSharesNothingWithItsSource) {
    const json source = {{"params", {{"radius", 2.5}, {"targets", {1, 2}}}}, {"list", {{{"id", 1}}}}};
    json copy = Objects::clone(source);
    EXPECT_EQ(copy, source);
    copy["params"]["radius"] = 9;
    copy["params"]["targets"].push_back(3);
    copy["list"][0]["id"] = 2;
    EXPECT_EQ(source["params"]["radius"], 2.5);
    EXPECT_EQ(source["params"]["targets"].size(), 2u);
    EXPECT_EQ(source["list"][0]["id"], 1);
}

}  // namespace

// A joint save cut off after its first file, by a second file that cannot be replaced, comes
// whole at the next start; and a later save never lets the unfinished one bring older values back.
TEST_F(LocalStorageTest, AJointSaveCutOffIsFinishedAtTheNextStart) {
    const json oldA = {{"v", 1}}, oldB = {{"w", 1}}, newA = {{"v", 2}}, newB = {{"w", 2}};
    LocalStorage::saveTogether({{"a", oldA}, {"b", oldB}});
    EXPECT_FALSE(onDisk(LocalStorage::JOINT_FILE));

    // The second file's place is taken by a folder, so its rename fails.
    fs::rename(dir.storage() / "b", dir.storage() / "b.kept");
    fs::create_directories(dir.storage() / "b" / "in-the-way");
    LocalStorage::saveTogether({{"a", newA}, {"b", newB}});
    EXPECT_EQ(LocalStorage::load("a"), newA);
    EXPECT_TRUE(onDisk(LocalStorage::JOINT_FILE));
    EXPECT_FALSE(errors.empty());

    // Only one file differs now, but the unfinished joint save is replaced, not left behind.
    const json newerA = {{"v", 3}};
    LocalStorage::saveTogether({{"a", newerA}, {"b", newB}});
    EXPECT_TRUE(onDisk(LocalStorage::JOINT_FILE));
    fs::remove_all(dir.storage() / "b");
    fs::rename(dir.storage() / "b.kept", dir.storage() / "b");
    LocalStorage::finish();
    EXPECT_EQ(LocalStorage::load("a"), newerA);
    EXPECT_EQ(LocalStorage::load("b"), newB);
    EXPECT_FALSE(onDisk(LocalStorage::JOINT_FILE));

    // One changed file alone is saved in place; nothing to finish.
    errors.clear();
    LocalStorage::saveTogether({{"a", oldA}, {"b", newB}});
    EXPECT_EQ(LocalStorage::load("a"), oldA);
    EXPECT_FALSE(onDisk(LocalStorage::JOINT_FILE));
    LocalStorage::finish();
    EXPECT_EQ(LocalStorage::load("a"), oldA);
    EXPECT_TRUE(errors.empty());
}

TEST_F(LocalStorageTest, AJointFileThatDoesNotReadIsReportedAndDropped) {
    LocalStorage::save(json{{"v", 1}}, "a");
    TempDir::write(dir.storage() / std::string(LocalStorage::JOINT_FILE), "{\"a\": \"{\\\"v\\\":");
    LocalStorage::finish();
    EXPECT_EQ(LocalStorage::load("a"), (json{{"v", 1}}));
    EXPECT_FALSE(onDisk(LocalStorage::JOINT_FILE));
    EXPECT_EQ(errors.size(), 1u);
}
