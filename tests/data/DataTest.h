#pragma once
// A fresh storage directory, a still wall clock, the file store for secrets, the configuration
// at its built-in values and every reported error collected, for the tests of the data floor.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Conf.h"
#include "global/Log.h"
#include "platform/host/Clock.h"
#include "platform/host/SecretStore.h"
#include "platform/host/TempDir.h"

class DataTest : public ::testing::Test {
protected:
    static constexpr double WALL_START_MS = 1.7e12;

    void SetUp() override {
        Clock::useManual(WALL_START_MS);
        SecretStore::useFileBackend();
        Conf::ig().resetToDefaults();
        listener = Log::addErrorListener([this](const LoggedError& e) { errors.push_back(e.message); });
    }
    void TearDown() override {
        Log::removeErrorListener(listener);
        Conf::ig().resetToDefaults();
        Clock::useSystem();
    }

    // Puts the test configuration into the application directory as the shipped file.
    void shipConfig() const {
        TempDir::write(dir.app() / "config.json",
                       TempDir::read(std::string(TARVOLIN_TEST_DATA_DIR) + "/fixtures/config.json"));
    }
    void writeStorage(const std::string& name, const std::string& bytes) const {
        TempDir::write(dir.storage() / name, bytes);
    }
    std::string readStorage(const std::string& name) const { return TempDir::read(dir.storage() / name); }
    bool anyErrorContains(const std::string& part) const {
        for (const auto& e : errors)
            if (e.find(part) != std::string::npos) return true;
        return false;
    }

    TempDir dir;
    int listener = 0;
    std::vector<std::string> errors;
};

// Byte strings that no reader may trip over: cut short, wrong types, huge numbers, deep nesting,
// invalid UTF-8 and binary.
inline std::vector<std::string> nastyBytes() {
    using namespace std::string_literals;
    return {
        "",
        "{\"bananas\": 12",
        "\x89PNG\r\n\x1a\n\0\0"s,
        "{\"userName\": \"\xff\xfe\"}",
        "[1e999]",
        std::string(200000, '[') + std::string(200000, ']'),
        "{\"a\":" + std::string(100000, '{') + std::string(100000, '}') + "}",
        "null",
        "42",
        "\"text\"",
        "[]",
    };
}
