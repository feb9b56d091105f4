#pragma once
// The texts that the player sees for an error code, shared by the server client, the local shop
// and the screens that test their input before anything is sent. A code without a text of its
// own shows the general text of code 0.

#include <array>
#include <string_view>
#include <utility>

class ErrorTexts {
public:
    ErrorTexts() = delete;

    static constexpr int GENERAL = 0;
    static constexpr int NOT_ENOUGH_BANANAS = 42;
    static constexpr int NOT_ENOUGH_GEMS = 43;

    static constexpr std::string_view message(int code) {
        for (const auto& [c, text] : TABLE)
            if (c == code) return text;
        return TABLE.back().second;
    }
    static constexpr bool hasOwnText(int code) {
        for (const auto& [c, text] : TABLE)
            if (c == code) return true;
        return false;
    }

private:
    // The general text stays last: message() falls back to it.
    static constexpr std::array<std::pair<int, std::string_view>, 23> TABLE{{
        {-10, "An error has occurred\nCheck your internet connection or try again later"},
        {21, "Login failed.\nTry again!"},
        {2, "You are not logged in"},
        {814501, "Username required!"},
        {814502, "Username too short!"},
        {814503, "Username too long!"},
        {814504, "Username already taken!"},
        {814506, "Username unsupported characters\n(use just letters, numbers and \"_\")"},
        {154501, "E-mail required!"},
        {154504, "E-mail already taken!"},
        {154505, "invalid E-mail!"},
        {916201, "Password required!"},
        {916202, "Password too short!"},
        {916203, "Password too long!"},
        {34, "Monkey likes bananas.\nYou don't have enough\nto pay the bet!"},
        {38, "This public challenge has already been defeated!"},
        {731202, "Please enter 4 or more characters!"},
        {42, "Not enough bananas!"},
        {43, "Not enough gems!"},
        {44, "Item already unlocked!"},
        {71, "Invalid voucher code!"},
        {72, "Invalid voucher code!"},
        {0, "An error has occured. Please try again later"},
    }};
};
