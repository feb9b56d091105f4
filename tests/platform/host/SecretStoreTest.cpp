/*
 * Exercises the secret store on its file backend, in a temporary directory made afresh for each
 * test. The tests look at it from two sides: through its own calls, and through the file on disk,
 * whose mode, inode number and neighbours show how it was written.
 */
#include "platform/host/SecretStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/host/TempDir.h"

namespace {

// The word struct is needed because the function stat hides the type of the same name. The zeroed
// result means a missing file reads as mode 0 and inode 0.
struct stat statOf(const std::filesystem::path& file) {
    struct stat st {};
    ::stat(file.c_str(), &st);
    return st;
}

class SecretStoreTest : public ::testing::Test {
protected:
    void SetUp() override { SecretStore::useFileBackend(); }
    TempDir dir;
    std::filesystem::path file() const { return dir.storage() / SecretStore::FILE_NAME; }
};

TEST_F(SecretStoreTest, FileIsPrivateAndWrittenOnlyOnChange) {
    EXPECT_EQ(SecretStore::backend(), SecretStore::Backend::file);
    EXPECT_FALSE(SecretStore::get("token"));
    // Removing a secret that was never set must not create the file.
    SecretStore::remove("token");
    EXPECT_FALSE(std::filesystem::exists(file()));

    SecretStore::set("token", "abc");
    // A quote and a line break have to come back unchanged from the file.
    SecretStore::set("facebookToken", "fb\"\n");
    EXPECT_EQ(statOf(file()).st_mode & 0777, 0600u);
    EXPECT_EQ(SecretStore::get("token"), "abc");
    EXPECT_EQ(SecretStore::get("facebookToken"), "fb\"\n");

    // The inode number shows whether the file was replaced. Setting an equal value or removing an
    // absent name must keep it; the real removal further down must change it.
    const ino_t written = statOf(file()).st_ino;
    SecretStore::set("token", "abc");
    SecretStore::remove("pushID");
    EXPECT_EQ(statOf(file()).st_ino, written);

    SecretStore::remove("token");
    EXPECT_NE(statOf(file()).st_ino, written);
    EXPECT_FALSE(SecretStore::get("token"));
    EXPECT_EQ(SecretStore::get("facebookToken"), "fb\"\n");
    EXPECT_EQ(statOf(file()).st_mode & 0777, 0600u);
    EXPECT_FALSE(SecretStore::pending()) << "a file is written at once";
}

// A write that fails is not taken for done: the same value is written again the next time.
TEST_F(SecretStoreTest, AFailedWriteIsTriedAgainWithTheSameValue) {
    // A directory under this name stands in the way of the write; once it is gone, the same call
    // goes through.
    std::filesystem::create_directories(dir.storage() / ".secrets.tmp");
    std::string why;
    SecretStore::set("token", "abc", [&](const std::string& w) { why = w; });
    EXPECT_NE(why, "");
    EXPECT_FALSE(std::filesystem::exists(file()));
    std::filesystem::remove(dir.storage() / ".secrets.tmp");
    why.clear();
    SecretStore::set("token", "abc", [&](const std::string& w) { why = w; });
    EXPECT_EQ(why, "");
    EXPECT_TRUE(std::filesystem::exists(file()));
}

TEST_F(SecretStoreTest, EachStorageDirectoryKeepsItsOwnSecrets) {
    SecretStore::set("token", "first");
    // The value read under the first directory must not show through in the second, nor be lost on
    // the way back.
    Files::setStorageDir(dir.root() / "other");
    EXPECT_FALSE(SecretStore::get("token"));
    SecretStore::set("token", "second");
    Files::setStorageDir(dir.storage());
    EXPECT_EQ(SecretStore::get("token"), "first");
}

TEST_F(SecretStoreTest, DamagedFileIsKeptAndReadsAsEmpty) {
    // JSON cut off after the colon. The store must read as empty, leave a file under the damaged
    // name, and still take new secrets.
    TempDir::write(file(), "{\"token\": ");
    EXPECT_FALSE(SecretStore::get("token"));
    EXPECT_TRUE(std::filesystem::exists(dir.storage() / ".secrets.damaged"));
    SecretStore::set("token", "new");
    EXPECT_EQ(SecretStore::get("token"), "new");
}

TEST_F(SecretStoreTest, FallsBackToTheFileWhenNoKeyringAnswers) {
    const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Copied because setenv may invalidate the pointer; from here on old only tells whether the
    // variable was set at all.
    const std::string saved = old ? old : "";
    // A socket path inside the test's own directory where nothing exists, so no session bus can
    // answer.
    const std::string nowhere = "unix:path=" + (dir.root() / "no-bus").string();
    ::setenv("DBUS_SESSION_BUS_ADDRESS", nowhere.c_str(), 1);
    EXPECT_EQ(SecretStore::chooseBackend(), SecretStore::Backend::file);
    SecretStore::set("token", "t");
    EXPECT_EQ(SecretStore::get("token"), "t");
    if (old) {
        ::setenv("DBUS_SESSION_BUS_ADDRESS", saved.c_str(), 1);
    } else {
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
}

}  // namespace
