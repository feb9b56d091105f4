#pragma once
// A small protected store for the secrets of the player's storage directory, such as the game
// server's token. It uses the desktop's keyring where one answers, keyed by the storage
// directory so that two installations never share a secret; elsewhere a file in the storage
// directory that only its owner may read. Which of the two is in use is settled once a process.

#include <optional>
#include <string>
#include <string_view>

#include "platform/host/Files.h"

class SecretStore {
public:
    enum class Backend { keyring, file };

    // The file of the fallback, in the storage directory.
    static constexpr std::string_view FILE_NAME = ".secrets";

    static std::optional<std::string> get(std::string_view name);
    // Writes only when the value differs from the stored one.
    static FileResult set(std::string_view name, std::string_view value);
    static FileResult remove(std::string_view name);

    static Backend backend();
    // For the log line at start-up.
    static std::string_view backendName();
    // Settles on the file from now on: for tests, and for desktops whose keyring misbehaves.
    static void useFileBackend();
    // Asks again whether a keyring answers, as the first use does.
    static Backend chooseBackend();
};
