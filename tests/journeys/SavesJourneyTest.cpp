// What a save costs while the game is played: the files and the tokens are written when they
// change, and nothing is read back to find out whether they did. The frame only hands the files to
// the writer, and a game that ends or goes to the background lets the writer finish first.

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "SiegeVisit.h"
#include "data/user/UserDataController.h"
#include "global/AppContext.h"
#include "platform/display/DisplayEngine.h"
#include "platform/host/Clock.h"
#include "platform/host/SecretStore.h"
#include "platform/host/TempDir.h"
#include "siege/SiegeContext.h"
#include "siege/slingshot/Slingshot.h"
#include "siege/slingshot/SlingshotStrings.h"
#include "support/Online.h"

namespace {

using namespace SiegeVisit;

// The files of a directory that are opened, and those renamed into place, as the kernel tells.
class FileEvents {
public:
    explicit FileEvents(const std::filesystem::path& dir) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        inotify_add_watch(fd_, dir.c_str(), IN_OPEN | IN_MOVED_TO);
    }
    ~FileEvents() { ::close(fd_); }
    FileEvents(const FileEvents&) = delete;
    FileEvents& operator=(const FileEvents&) = delete;

    void take() {
        alignas(inotify_event) char buffer[16384];
        for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;) {
            for (char* p = buffer; p < buffer + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                if (e->len > 0) ((e->mask & IN_OPEN) ? opened : replaced).emplace_back(e->name);
                p += sizeof(inotify_event) + e->len;
            }
        }
    }
    bool wasOpened(const std::string& name) const {
        return std::find(opened.begin(), opened.end(), name) != opened.end();
    }
    bool wasReplaced(const std::string& name) const {
        return std::find(replaced.begin(), replaced.end(), name) != replaced.end();
    }

    std::vector<std::string> opened, replaced;

private:
    int fd_;
};

// Changes the music setting as the finger leaves its box, and lets no frame follow, so that the
// save is still on its way to the disk.
void toggleMusicWithoutAFrame(Game& game) {
    const Point c = game.find("Music")->getBounds(nullptr).center();
    Stage& stage = game.app().engine().stage();
    stage.touch(0, TouchPhase::began, c.x, c.y, Clock::nowMs() / 1000);
    game.frames(2);
    stage.touch(0, TouchPhase::ended, c.x, c.y, Clock::nowMs() / 1000);
}

// The music setting in the preferences' file as the disk holds it now.
nlohmann::json musicOnDisk(const std::filesystem::path& storage) {
    std::ifstream in(storage / UserDataController::PREFERENCES_FILE);
    std::stringstream text;
    text << in.rdbuf();
    const auto prefs = nlohmann::json::parse(text.str(), nullptr, false);
    return prefs.is_object() ? prefs["audio"]["mzkEnabled"] : nlohmann::json();
}

}  // namespace

TEST(SavesJourney, AChangeJustBeforeTheGameGoesToTheBackgroundOrEndsIsOnTheDisk) {
    const TempDir dir;
    GameOptions options;
    options.storage = dir.storage();
    auto game = std::make_unique<Game>(options);
    game->waitFor("play").wait(1).tap("settings").waitFor("Settings").wait(0.5);
    ASSERT_EQ(musicOnDisk(dir.storage()), true);

    toggleMusicWithoutAFrame(*game);
    game->app().onDeactivated();
    EXPECT_EQ(musicOnDisk(dir.storage()), false) << "a phone may kill the game in the background";
    game->app().onActivated();
    game->frames(1);

    toggleMusicWithoutAFrame(*game);
    game.reset();
    EXPECT_EQ(musicOnDisk(dir.storage()), true) << "the game has ended";
}

TEST(SavesJourney, TheSavesOfShotsReadNoFileBackAndLeaveTheSecretsAlone) {
    OnlineWorld online;
    Game game(online.options());
    const int player = online.addPlayer("saver");
    online.server.withWorld([&](devserver::DevWorld& w) {
        w.user(player)->projectileSupplyCount = {0, 0, 5};
    });
    online.logIn(game, player);
    ASSERT_TRUE(SecretStore::get(UserDataController::SECRET_TOKEN));

    game.waitFor("play").wait(1).tap("play");
    game.waitFor("level1").wait(1.5).tap("level1");
    SiegeScr& siege = waitForGame(game);
    readTheLessons(game);

    // Wood, of which a new player has a few shots: each one fired is saved at once.
    game.tap("projectilesMenuPad").wait(0.6).tap("projectile2").wait(0.8);

    FileEvents files(game.storage());
    const Point band = siege.context()->slingshot()->strings->localToGlobal({0, 0});
    for (int shot = 0; shot < 2 && !game.find("endScreen"); ++shot)
        game.drag(band.x, band.y, band.x - 30, band.y - 10, 0.3).wait(4);
    files.take();

    EXPECT_TRUE(files.wasReplaced(std::string(UserDataController::USER_FILE))) << "the shots were saved";
    for (std::string_view name : {UserDataController::USER_FILE, UserDataController::PREFERENCES_FILE,
                                  UnsynchronizedUserData::FILE_NAME, SecretStore::FILE_NAME}) {
        EXPECT_FALSE(files.wasOpened(std::string(name))) << name << " was read back";
    }
    EXPECT_FALSE(files.wasReplaced(std::string(SecretStore::FILE_NAME))) << "the token did not change";

    // What was saved is what the next start finds.
    const int supply = AppContext::singleton().userDataCtrl->getProjectileSupplyCount(2);
    const auto token = SecretStore::get(UserDataController::SECRET_TOKEN);
    game.restart();
    EXPECT_EQ(AppContext::singleton().userDataCtrl->getProjectileSupplyCount(2), supply);
    EXPECT_EQ(AppContext::singleton().userDataCtrl->userData().token, token);
}
