#pragma once
// Sound tests run silent, on a clock that moves only when told: channels keep exact time and
// complete when the poll after their end runs. Errors reported through the logger are collected.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "global/Log.h"
#include "platform/host/Clock.h"
#include "platform/host/Sound.h"
#include "platform/host/ToneWav.h"

class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Sound::close();
        Clock::useManual(0);
        Log::addErrorListener([this](const LoggedError& e) { errors.push_back(e.message); },
                              lifetime.guard());
    }
    void TearDown() override {
        Sound::close();
        Clock::useSystem();
    }
    // Time passes and the game loop polls the output, as one frame would.
    static void advance(double ms) {
        Clock::advance(ms);
        Sound::update();
    }

    std::vector<std::string> errors;
    Lifetime lifetime;
};
