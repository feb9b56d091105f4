#pragma once
// A small protected store for the secrets of the player's storage directory, such as the game
// server's token. It uses the desktop's keyring where one answers, keyed by the storage
// directory so that two installations never share a secret; elsewhere a file in the storage
// directory that only its owner may read. Which of the two is in use is settled once a process.
//
// The store remembers each secret's value once it has read or written it, and asks the keyring
// or the file again only when a value changes. Changes reach the keyring in the background, one
// at a time and in order, so that a slow or locked keyring never holds a frame.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Lifetime.h"
#include "platform/host/Files.h"

class SecretStore {
public:
    enum class Backend { keyring, file };
    // Told why a change could not be kept; dropped unrun once its owner has ended.
    using Failed = std::function<void(const std::string& why)>;

    // The file of the fallback, in the storage directory.
    static constexpr std::string_view FILE_NAME = ".secrets";

    // The value last set, or else the store's, which is asked once.
    static std::optional<std::string> get(std::string_view name);
    // Nothing happens when the value is the one last read or set. A file is written at once; the
    // keyring gets the change on the frames that follow.
    static void set(std::string_view name, std::string_view value, Failed failed = {}, Guard owner = {});
    static void remove(std::string_view name, Failed failed = {}, Guard owner = {});

    // Called once a frame: hands the keyring its next change and takes its answers.
    static void update();
    // Whether a change is still on its way to the keyring.
    static bool pending();
    // Waits up to that long for the changes on their way, as the application ends.
    static void finish(double seconds);

    static Backend backend();
    // For the log line at start-up.
    static std::string_view backendName();
    // Settles on the file from now on: for tests, and for desktops whose keyring misbehaves.
    static void useFileBackend();
    // Asks again whether a keyring answers, as the first use does.
    static Backend chooseBackend();
};
