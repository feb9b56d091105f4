/*
 * Checks reading, saving, copying and deleting under two roots, the app's data and the storage
 * directory, against a real file system. The calls are static and share their roots, so tests that
 * touch files begin with a TempDir, whose app() and storage() are where the calls then land.
 * Results are verified past the tested class, through TempDir, inode numbers and mode bits.
 * Asynchronous work is queued and done only in update().
 */
#include "platform/host/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/host/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Root = Files::Root;

// The number tells a file replaced by another from one left alone, which the content cannot show;
// 0 stands for a file that cannot be examined.
ino_t inode(const fs::path& file) {
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 ? st.st_ino : 0;
}

unsigned modeOf(const fs::path& file) {
    struct stat st {};
    ::stat(file.c_str(), &st);
    // The mask drops the file type bits and leaves the nine permission bits.
    return st.st_mode & 0777;
}

TEST(Files, NamesFromOutsideCannotLeaveTheirDirectory) {
    TempDir dir;
    TempDir::write(dir.root() / "outside", "keep");
    TempDir::write(dir.app() / "anything", "a");
    // Names such as "x/../y" would resolve to a place inside the root, yet they are refused as
    // well.
    for (const char* name : {"", "/etc/passwd", "../outside", "a/../../outside", "a/..", "..", "x/../y"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Files::save(name, std::string_view("x")).ok());
        EXPECT_FALSE(Files::read(Root::storage, name));
        EXPECT_FALSE(Files::deleteFile(name).ok());
        EXPECT_FALSE(Files::keepDamaged(name).ok());
        EXPECT_FALSE(Files::copy(Root::app, name, "copy").ok());
        EXPECT_FALSE(Files::copy(Root::app, "anything", name).ok());
    }
    EXPECT_EQ(TempDir::read(dir.root() / "outside"), "keep");
    // A refused save or copy must not leave even an empty file or directory behind.
    EXPECT_TRUE(Files::list(Root::storage, "").empty());
}

TEST(Files, SaveReplacesWholeContentOnlyWhenItChanges) {
    TempDir dir;
    const fs::path file = dir.storage() / "deep/er/u.r";

    FileResult first = Files::save("deep/er/u.r", std::string_view("a longer first value"));
    ASSERT_TRUE(first.ok()) << first.error;
    EXPECT_TRUE(first.changed);
    EXPECT_EQ(Files::readText(Root::storage, "deep/er/u.r"), "a longer first value");
    const ino_t written = inode(file);

    FileResult same = Files::save("deep/er/u.r", std::string_view("a longer first value"));
    EXPECT_TRUE(same.ok());
    EXPECT_FALSE(same.changed);
    // The same inode shows that equal content was not written again.
    EXPECT_EQ(inode(file), written);

    EXPECT_TRUE(Files::save("deep/er/u.r", std::string_view("short")).changed);
    EXPECT_EQ(TempDir::read(file), "short");
    // A new inode means that another file took the old one's place, so a reader never meets a
    // half-written mix of the two.
    EXPECT_NE(inode(file), written);
    // The listing would also show a temporary file left beside the target.
    EXPECT_EQ(Files::list(Root::storage, "deep/er"), std::vector<std::string>{"u.r"});
}

TEST(Files, FailedSaveKeepsTheOldFileAndSaysWhy) {
    TempDir dir;
    ASSERT_TRUE(Files::save("u.r", std::string_view("old")).ok());
    // Works for root as well, whom rights would not stop: nothing may replace a directory.
    fs::create_directories(dir.storage() / "u.r.tmp/inside");
    // The new content goes to "u.r.tmp" first; with a directory of that name in the way the save
    // fails before it touches "u.r".
    FileResult blocked = Files::save("u.r", std::string_view("new"));
    EXPECT_FALSE(blocked.ok());
    EXPECT_NE(blocked.error.find("u.r.tmp"), std::string::npos) << blocked.error;
    EXPECT_EQ(TempDir::read(dir.storage() / "u.r"), "old");

    fs::create_directories(dir.storage() / "folder/inside");
    // Here the temporary file can be written and only the last step fails, so the save has to
    // remove it again.
    EXPECT_FALSE(Files::save("folder", std::string_view("new")).ok());
    EXPECT_TRUE(fs::is_directory(dir.storage() / "folder/inside"));
    EXPECT_FALSE(fs::exists(dir.storage() / "folder.tmp"));
}

TEST(Files, PrivateSaveIsReadableByItsOwnerOnly) {
    TempDir dir;
    TempDir::write(dir.storage() / "s", "was public");
    ::chmod((dir.storage() / "s").c_str(), 0644);
    // The file already exists with 0644; the private mode must win over the rights of the file it
    // replaces.
    ASSERT_TRUE(Files::save("s", std::string_view("secret"), Files::PRIVATE_MODE).ok());
    EXPECT_EQ(modeOf(dir.storage() / "s"), 0600u);

    ::chmod((dir.storage() / "s").c_str(), 0644);
    // Equal content skips the write, but the mode is still tightened to 0600, though the result
    // reports no change.
    EXPECT_FALSE(Files::save("s", std::string_view("secret"), Files::PRIVATE_MODE).changed);
    EXPECT_EQ(modeOf(dir.storage() / "s"), 0600u);
}

TEST(Files, DamagedFileIsKeptBesideAndReplacesAnOlderOne) {
    TempDir dir;
    TempDir::write(dir.storage() / "u.r.damaged", "older");
    TempDir::write(dir.storage() / "u.r", "garbage");
    EXPECT_TRUE(Files::keepDamaged("u.r").ok());
    EXPECT_FALSE(Files::exists(Root::storage, "u.r"));
    EXPECT_EQ(TempDir::read(dir.storage() / "u.r.damaged"), "garbage");
    // The first call moved the file away, so there is nothing left to keep and the second one
    // fails.
    EXPECT_FALSE(Files::keepDamaged("u.r").ok());
}

TEST(Files, ReadsBothDirectoriesAndListsSorted) {
    TempDir dir;
    TempDir::write(dir.app() / "data/b.png", "B");
    TempDir::write(dir.app() / "data/a.png", "A");
    fs::create_directories(dir.app() / "data/c");
    EXPECT_EQ(Files::list(Root::app, "data"), (std::vector<std::string>{"a.png", "b.png", "c"}));
    EXPECT_EQ(Files::read(Root::app, "data/a.png"), Files::Bytes{'A'});
    EXPECT_FALSE(Files::read(Root::storage, "data/a.png"));
    // A directory is listed like a file but cannot be read as one.
    EXPECT_FALSE(Files::read(Root::app, "data/c"));
    EXPECT_TRUE(Files::list(Root::app, "nothing").empty());
    EXPECT_TRUE(Files::modifiedMs(Root::app, "data/a.png").has_value());
    EXPECT_FALSE(Files::modifiedMs(Root::app, "data/none.png").has_value());
}

TEST(Files, AsynchronousWorkHappensOnUpdateAndDropsCallbacksOfEndedOwners) {
    TempDir dir;
    TempDir::write(dir.app() / "config.json", "{}");
    TempDir::write(dir.storage() / "old.jpg", "jpg");

    std::vector<std::string> told;
    Lifetime screen;
    Files::copyAsync(Root::app, "config.json", "c",
                     [&](const FileResult& r) { told.push_back("copy " + r.error); });
    // The ended owner loses only its callback: the file is still deleted by the update.
    Files::deleteAsync(
        "old.jpg", [&](const FileResult&) { told.push_back("delete"); }, screen.guard());
    Files::deleteAsync("missing.jpg", [&](const FileResult& r) { told.push_back(r.ok() ? "?" : "missing"); });
    screen.end();

    EXPECT_FALSE(Files::exists(Root::storage, "c"));
    EXPECT_EQ(Files::pending(), 3u);
    Files::update();
    // Callbacks come in the order of the requests; a successful copy has an empty error, hence the
    // bare "copy ".
    EXPECT_EQ(told, (std::vector<std::string>{"copy ", "missing"}));
    EXPECT_EQ(Files::readText(Root::storage, "c"), "{}");
    EXPECT_FALSE(Files::exists(Root::storage, "old.jpg"));
    EXPECT_EQ(Files::pending(), 0u);
}

TEST(Files, StorageDirectoryIsMadeAndCheckedForWriting) {
    TempDir dir;
    Files::setStorageDir(dir.root() / "new/store");
    EXPECT_TRUE(fs::is_directory(dir.root() / "new/store"));
    EXPECT_TRUE(Files::checkStorageWritable().ok());
    EXPECT_TRUE(Files::list(Root::storage, "").empty());

    TempDir::write(dir.root() / "plain-file", "");
    // A directory cannot be made below a plain file, not even by root. The setter returns nothing,
    // so the failure shows only in the check that follows.
    Files::setStorageDir(dir.root() / "plain-file/store");
    const FileResult check = Files::checkStorageWritable();
    EXPECT_FALSE(check.ok());
    EXPECT_NE(check.error.find("plain-file/store"), std::string::npos) << check.error;
}

TEST(Files, DefaultStorageFollowsTheDataHome) {
    const char* oldData = std::getenv("XDG_DATA_HOME");
    // Copied at once, because setenv may invalidate the pointer getenv returned; later the pointer
    // serves only to tell whether the variable was set.
    const std::string saved = oldData ? oldData : "";
    ::setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(Files::defaultStorageDir(), fs::path("/data/home/tarvolin"));
    ::setenv("XDG_DATA_HOME", "relative", 1);
    // A relative data home is ignored and the path falls back to the home directory; without HOME
    // this half is skipped.
    if (const char* home = std::getenv("HOME")) {
        EXPECT_EQ(Files::defaultStorageDir(), fs::path(home) / ".local/share/tarvolin");
    }
    if (oldData) {
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}

}  // namespace
