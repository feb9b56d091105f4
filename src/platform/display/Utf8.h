#pragma once
// UTF-8 to code points and back, for text fields and inputs.

#include <string>
#include <string_view>
#include <vector>

std::vector<char32_t> utf8Decode(std::string_view text);
std::string utf8Encode(const std::vector<char32_t>& codes);
std::string utf8Encode(char32_t code);
