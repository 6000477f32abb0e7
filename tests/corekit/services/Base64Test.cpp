/*
 * Checks the encoder and decoder against fixed pairs, then against each other on a long run of
 * bytes.
 */
#include <gtest/gtest.h>

#include "corekit/services/Base64.h"
#include "support/TestSupport.h"

namespace base64_test {
TEST(Base64, Encode) {
    const std::pair<std::string, wxString> cases[] = {
        {"abc", "YWJj"}, {"ab", "YWI="}, {"a", "YQ=="}, {"", ""}, {std::string("\xFF\xFE\x00", 3), "//4A"},
    };
    for (const auto& [bytes, text] : cases) {
        // The old text shows that encoding replaces the output, even for empty input.
        wxString out = "stale";
        EXPECT_TRUE(Base64Encode(bytes.data(), bytes.size(), out));
        EXPECT_EQ(out, text) << bytes;
    }
}

TEST(Base64, Decode) {
    const std::pair<wxString, std::string> cases[] = {
        {"YWI=", "ab"},          {"YWJj", "abc"}, {"YWJjZA", "abcd"}, {"YWJjZ", "abc"},
        {"YW\nJj", "a"},         {"YWJj=YWJj", "abc"}, {"", ""},     {"//4A", std::string("\xFF\xFE\x00", 3)},
    };
    // Decoding ends at the first character outside the alphabet: "YW\nJj" keeps only YW, 12 bits,
    // hence the single byte "a".
    for (const auto& [text, bytes] : cases) {
        const auto decoded = Base64Decode(text);
        EXPECT_EQ(std::string(decoded.begin(), decoded.end()), bytes) << text;
    }
}

TEST(Base64, EveryByteValueRoundTrips) {
    std::string bytes;
    // 7 is odd, so each 256 steps give every byte value once; 769 bytes leave a last group of one.
    for (int i = 0; i < 256 * 3 + 1; ++i) bytes.push_back(static_cast<char>(i * 7));
    wxString text;
    Base64Encode(bytes.data(), bytes.size(), text);
    const auto decoded = Base64Decode(text);
    EXPECT_EQ(std::string(decoded.begin(), decoded.end()), bytes);
}
}  // namespace
