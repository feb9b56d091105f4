/*
 * Builds short display texts from numbers, and cuts names by counting UTF-8 characters so that no
 * character is split.
 */
#include "engine/utils/Strings.h"

std::string Strings::zeroPadInteger(std::int64_t number, int width) {
    std::string text = std::to_string(number);
    if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), '0');
    return text;
}

std::string Strings::toTimeCode(std::int64_t milliseconds) {
    // Each part is taken by whole division: 61005 gives 1 minute, 61 % 60 = 1 second and 5
    // milliseconds, so "01:01.005".
    return zeroPadInteger(milliseconds / 60000, 2) + ":" + zeroPadInteger(milliseconds / 1000 % 60, 2) + "." +
           zeroPadInteger(milliseconds % 1000, 3);
}

std::string Strings::ageToString(int days) { return days <= 1 ? "FRESH!" : std::to_string(days) + " days"; }

std::string Strings::timesPlayedToString(int count) { return count < 1 ? "NEVER" : std::to_string(count); }

std::string Strings::expiryToString(int days) {
    if (days == 0) return "today";
    if (days == 1) return "1 day";
    return std::to_string(days) + " days";
}

std::string Strings::shortened(const std::string& text, std::size_t chars) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A character begins at every byte that does not continue one.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        // The cut comes only when one character more than `chars` begins: with 3, "abcd" becomes
        // "abc..." while "abc" comes back whole.
        if (count++ == chars) return text.substr(0, i) + "...";
    }
    return text;
}
