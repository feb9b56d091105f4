#pragma once
// A fresh directory for one test, removed with everything in it when the test ends, and the
// storage and application directories pointed at two folders inside it. Reading, writing and
// removing a file there first waits for the saves still on their way to the disk, so that a test
// meets what its saves left there and no save of its own lands after it.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/storage/LocalStorage.h"
#include "platform/host/Files.h"

class TempDir {
public:
    static constexpr double WRITES_SECONDS = 10;

    TempDir() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && base[0] ? base : "/tmp") + "/tarvolin-test-XXXXXX";
        root_ = ::mkdtemp(pattern.data()) ? pattern : throw std::runtime_error("mkdtemp failed");
        Files::setStorageDir(storage());
        std::filesystem::create_directories(app());
        Files::setAppDir(app());
    }
    ~TempDir() {
        LocalStorage::waitForWrites(WRITES_SECONDS);
        std::error_code ec;
        std::filesystem::permissions(storage(), std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(root_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::filesystem::path root() const { return root_; }
    std::filesystem::path storage() const { return root_ / "storage"; }
    std::filesystem::path app() const { return root_ / "app"; }

    static void write(const std::filesystem::path& file, const std::string& bytes) {
        LocalStorage::waitForWrites(WRITES_SECONDS);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static std::string read(const std::filesystem::path& file) {
        LocalStorage::waitForWrites(WRITES_SECONDS);
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

private:
    std::filesystem::path root_;
};
