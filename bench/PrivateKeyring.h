#pragma once
// The desktop's keyring for a benchmark: a session bus of its own with gnome-keyring-daemon on
// it, its keyring files, runtime folder and home in a fresh directory, so that nothing of the
// desktop's keyring is read or touched. The process's bus address points at it while it lives.

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

class PrivateKeyring {
public:
    static constexpr const char* PASSWORD = "bench";

    PrivateKeyring() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "tarvolin-keyring-XXXXXX").string();
        root_ = mkdtemp(tmpl.data());
        for (const char* dir : {"home", "data", "run"}) std::filesystem::create_directories(root_ / dir);
        std::filesystem::permissions(root_ / "run", std::filesystem::perms::owner_all);
        const std::filesystem::path socket = root_ / "bus";
        remember("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + socket.string());
        remember("HOME", (root_ / "home").string());
        remember("XDG_DATA_HOME", (root_ / "data").string());
        remember("XDG_RUNTIME_DIR", (root_ / "run").string());

        bus_ = spawn(
            {"dbus-daemon", "--session", "--nofork", "--nopidfile", "--address=unix:path=" + socket.string()},
            std::nullopt);
        if (!bus_ || !waitFor([&] { return std::filesystem::exists(socket); })) return;
        // With a password on its input the daemon makes the login keyring, unlocked, and serves it.
        keyring_ = spawn({"gnome-keyring-daemon", "--foreground", "--components=secrets", "--unlock"},
                         std::string(PASSWORD));
        running_ = keyring_ &&
                   waitFor([&] { return std::filesystem::exists(root_ / "data/keyrings/login.keyring"); });
    }
    ~PrivateKeyring() {
        for (const auto& pid : {keyring_, bus_}) {
            if (!pid) continue;
            ::kill(*pid, SIGTERM);
            ::waitpid(*pid, nullptr, 0);
        }
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    PrivateKeyring(const PrivateKeyring&) = delete;
    PrivateKeyring& operator=(const PrivateKeyring&) = delete;

    // The daemons started; whether the keyring answers is for the caller to ask.
    bool running() const { return running_; }

    template <class F>
    static bool waitFor(F&& done, double seconds = 5) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

private:
    void remember(const std::string& name, const std::string& value) {
        const char* old = std::getenv(name.c_str());
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        ::setenv(name.c_str(), value.c_str(), 1);
    }

    // Starts a program found on the path, its output thrown away and its input the text given.
    static std::optional<pid_t> spawn(const std::vector<std::string>& args,
                                      const std::optional<std::string>& input) {
        int pipeFds[2] = {-1, -1};
        if (input && ::pipe(pipeFds) != 0) return std::nullopt;
        const pid_t pid = ::fork();
        if (pid < 0) return std::nullopt;
        if (pid == 0) {
            const int null = ::open("/dev/null", O_RDWR);
            ::dup2(input ? pipeFds[0] : null, 0);
            // The program reads its input to the end, so this end of the pipe must not stay open here.
            if (input) {
                ::close(pipeFds[0]);
                ::close(pipeFds[1]);
            }
            ::dup2(null, 1);
            ::dup2(null, 2);
            std::vector<char*> argv;
            argv.reserve(args.size() + 1);
            for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execvp(argv[0], argv.data());
            ::_exit(127);
        }
        if (input) {
            ::close(pipeFds[0]);
            [[maybe_unused]] const auto written = ::write(pipeFds[1], input->data(), input->size());
            ::close(pipeFds[1]);
        }
        // A program that is not installed ends at once.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) return std::nullopt;
        return pid;
    }

    std::filesystem::path root_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
    std::optional<pid_t> bus_, keyring_;
    bool running_ = false;
};
