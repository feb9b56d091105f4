/*
 * Writes prices as text and finds how wide a pay button must be for its label.
 */
#include "screens/shop/ShopPrices.h"

namespace ShopPrices {

namespace {
constexpr float BUTTON_W = 230, BUTTON_W_PER_CHAR = 30;
constexpr int BUTTON_CHARS = 6;
}  // namespace

std::string twoCurrencyText(const Price& price) {
    const std::string gem(Chars::GEM), banana(Chars::BANANA);
    if (price.gems > 0) {
        std::string text = gem + " " + std::to_string(price.gems);
        if (price.bananas > 0) text += "   or   " + banana + " " + std::to_string(price.bananas);
        return text;
    }
    if (price.bananas > 0) return banana + " " + std::to_string(price.bananas);
    return {};
}

float buttonWidthDesign(const std::string& label) {
    int characters = 0;
    // Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are
    // skipped, so a two-byte sign counts once. Eight characters give 230 + 2 * 30 = 290.
    for (const unsigned char c : label)
        if ((c & 0xC0) != 0x80) ++characters;
    return characters <= BUTTON_CHARS ? BUTTON_W : BUTTON_W + (characters - BUTTON_CHARS) * BUTTON_W_PER_CHAR;
}

}  // namespace ShopPrices
