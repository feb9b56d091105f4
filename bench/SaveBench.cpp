// What a save of the player's record costs the frame that makes it: the save of a shot fired
// (its supply in the record, the change in the journal) by a logged-in player, with the tokens
// kept in the desktop's keyring, and the same with the file of secrets for comparison. The disk's
// work is the writer's, away from the frame: it is waited for between the shots, as the seconds
// between two shots would, and counted apart.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include <stdlib.h>

#include "PrivateKeyring.h"
#include "data/user/UserDataController.h"
#include "engine/storage/LocalStorage.h"
#include "platform/host/Files.h"
#include "platform/host/SecretStore.h"

namespace {

constexpr int WEAPON = 2;
constexpr int SHOTS = 1000000;
constexpr double KEYRING_WAIT_SECONDS = 5;
constexpr double WRITER_WAIT_SECONDS = 10;

double threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A fresh storage directory with a player who holds a token and a Facebook token and many
// shots of one weapon.
struct SavingPlayer {
    SavingPlayer() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "tarvolin-bench-XXXXXX").string();
        storage = mkdtemp(tmpl.data());
        Files::setStorageDir(storage);
        user = std::make_unique<UserDataController>();
        user->setUserData({{"token", "token-of-the-bench"},
                           {"facebookToken", "facebook-token-of-the-bench"},
                           {"userId", 7},
                           {"userName", "bench"}});
        user->offsetProjectileSupplyCount(WEAPON, SHOTS);
    }
    ~SavingPlayer() {
        user.reset();
        LocalStorage::waitForWrites(WRITER_WAIT_SECONDS);
        std::error_code ec;
        std::filesystem::remove_all(storage, ec);
    }
    std::filesystem::path storage;
    std::unique_ptr<UserDataController> user;
};

// Each iteration is one shot fired, saved at once, then the frame's poll of the store; the writer
// is let finish before the next shot.
void saveShots(benchmark::State& state, SavingPlayer& player) {
    LocalStorage::waitForWrites(WRITER_WAIT_SECONDS);
    double worst = 0, cpu = 0, disk = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = threadMs();
        player.user->offsetProjectileSupplyCount(WEAPON, -1);
        cpu += threadMs() - cpuStart;
        const auto saved = std::chrono::steady_clock::now();
        const double ms = std::chrono::duration<double, std::milli>(saved - start).count();
        worst = std::max(worst, ms);
        state.SetIterationTime(ms / 1000);
        SecretStore::update();
        LocalStorage::waitForWrites(WRITER_WAIT_SECONDS);
        disk += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - saved).count();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["save_ms_worst"] = worst;
    state.counters["save_cpu_ms"] = cpu / n;
    state.counters["writer_ms"] = disk / n;
}

void SaveOfAShotWithTheKeyring(benchmark::State& state) {
    {
        PrivateKeyring keyring;
        if (!keyring.running() || SecretStore::chooseBackend() != SecretStore::Backend::keyring) {
            state.SkipWithError("no keyring: gnome-keyring-daemon and dbus-daemon are needed");
        } else {
            SavingPlayer player;
            // The tokens reach the keyring on the frames after the login.
            SecretStore::finish(KEYRING_WAIT_SECONDS);
            SecretStore::chooseBackend();
            if (SecretStore::get(UserDataController::SECRET_TOKEN) != "token-of-the-bench") {
                state.SkipWithError("the keyring did not keep the token");
            } else {
                saveShots(state, player);
            }
        }
    }
    // The desktop's own bus again, for whatever runs next.
    SecretStore::chooseBackend();
}

void SaveOfAShotWithTheSecretsFile(benchmark::State& state) {
    SecretStore::useFileBackend();
    {
        SavingPlayer player;
        saveShots(state, player);
    }
    SecretStore::chooseBackend();
}

}  // namespace

BENCHMARK(SaveOfAShotWithTheKeyring)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveOfAShotWithTheSecretsFile)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);
