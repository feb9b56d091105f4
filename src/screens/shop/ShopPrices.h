#pragma once
// The arithmetic and the texts of prices in the shop. Totals are counted in 64 bits, so a price
// times an amount never wraps; a total beyond what a balance can hold is simply unaffordable.

#include <climits>
#include <string>

#include "data/model/Price.h"
#include "global/Chars.h"

namespace ShopPrices {

// A total as the operations take it: never beyond the largest int. Only totals already found
// affordable are handed on, and those fit.
inline int toInt(long long total) {
    return total > INT_MAX ? INT_MAX : total < INT_MIN ? INT_MIN : static_cast<int>(total);
}

inline long long times(int unit, int count) { return static_cast<long long>(unit) * count; }

// "½ 20   or   ¼ 5000", "¼ 5000", "½ 20", or nothing for a price of 0.
std::string twoCurrencyText(const Price& price);

// The width of a pay button in design units: 230 up to 6 characters, 30 more for each beyond.
float buttonWidthDesign(const std::string& label);

}  // namespace ShopPrices
