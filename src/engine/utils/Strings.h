#pragma once
// Texts built from numbers for challenge lists, popups and file names, and names cut to fit.

#include <cstddef>
#include <cstdint>
#include <string>

class Strings {
public:
    Strings() = delete;

    // "0" in front of a non-negative number until it has `width` characters: 1 -> "001".
    static std::string zeroPadInteger(std::int64_t number, int width);
    // Whole milliseconds as "mm:ss.mmm"; minutes take more digits from 100 on.
    static std::string toTimeCode(std::int64_t milliseconds);
    static std::string ageToString(int days);
    static std::string timesPlayedToString(int count);
    static std::string expiryToString(int days);
    // The text's first `chars` characters (not bytes) and "..." when it is longer.
    static std::string shortened(const std::string& text, std::size_t chars);
};
