/*
 * Checks encoding and decoding against known pairs, over all byte values and on malformed text; a
 * refusal is an empty optional, which differs from the empty bytes that empty text decodes to.
 */
#include "platform/host/Base64.h"

#include <gtest/gtest.h>

namespace {

std::string asText(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

TEST(Base64, KnownVectorsBothWays) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::encode(plain), encoded);
        const auto decoded = Base64::decode(encoded);
        ASSERT_TRUE(decoded) << encoded;
        EXPECT_EQ(asText(*decoded), plain);
    }
}

TEST(Base64, EveryByteValueSurvives) {
    std::vector<std::uint8_t> all;
    for (int i = 0; i < 256; ++i) all.push_back(std::uint8_t(255 - i));
    const std::string text = Base64::encode(all);
    EXPECT_NE(text.find('+'), std::string::npos);
    EXPECT_NE(text.find('/'), std::string::npos);
    EXPECT_EQ(Base64::decode(text), all);
}

TEST(Base64, RefusesWhatIsNotCanonical) {
    // "Zh==" has the right shape but stray bits: h is 33, binary 100001, and its low four bits
    // belong to no byte. Only g, 32, is accepted there.
    for (const char* bad : {"Zg", "Zg=", "Zm9", "Z===", "====", "Zg==Zg==", "Zm=v", "Zm9v\n", "Zm 9v",
                            "Zh==", "Zm9=", "Zm-_"}) {
        EXPECT_FALSE(Base64::decode(bad)) << bad;
    }
}

}  // namespace
