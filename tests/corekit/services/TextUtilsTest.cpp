/*
 * Checks the text helpers one by one, mostly with tables of input and expected output. The URL
 * encoders come in a string form and a stream form, and one table runs through both so that they
 * cannot drift apart. Outputs often start as "stale" to prove that a function replaces its result;
 * PercentEncodeBytes is the exception and appends.
 */
#include <gtest/gtest.h>
#include <wx/mstream.h>

#include "corekit/services/TextUtils.h"
#include "corekit/services/Translate.h"
#include "support/TestSupport.h"

namespace text_utils_test {
// The percent sign, the ampersand and non-ASCII letters pass through unchanged, and the hex digits
// are upper case, unlike those of UrlEncode.
TEST(TextUtils, UrlEscapeOnlyTheListedCharacters) {
    wxString out = "stale";
    UrlEscape(wxString::FromUTF8("file:///a b#c'(d)?e@f^g{h}%&\xC3\xA9"), out);
    EXPECT_EQ(out, wxString::FromUTF8("file:///a%20b%23c%27%28d%29%3Fe%40f%5Eg%7Bh%7D%&\xC3\xA9"));
}

TEST(TextUtils, UrlEncodeToStreamWorksOnBytes) {
    wxMemoryOutputStream memory;
    // A lone E9 byte is not valid UTF-8, so getting %e9 back shows that the bytes are never
    // decoded as text.
    const std::string bytes = "aZ09-._~ *\xE9\n";
    UrlEncodeToStream(bytes.data(), bytes.size(), memory);
    std::string encoded(memory.GetSize(), '\0');
    memory.CopyTo(encoded.data(), encoded.size());
    EXPECT_EQ(encoded, "aZ09-._~%20%2a%e9%0a");
}

// The one URL encoder, on strings and on streams: UTF-8 bytes, lower-case hex.
TEST(TextUtils, UrlEncodeTable) {
    const struct {
        wxString text;
        const char* encoded;
    } cases[] = {
        {"a b~c*", "a%20b~c%2a"},
        {wxString::FromUTF8("\xC3\xA9"), "%c3%a9"},
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"&=+/%?#\x7f", "%26%3d%2b%2f%25%3f%23%7f"},
        {wxString(wxUniChar(0x7FF)), "%df%bf"},
        {wxString(wxUniChar(0x800)), "%e0%a0%80"},
        {wxString::FromUTF8("\xF0\x9F\x8D\xBA"), "%f0%9f%8d%ba"},
        // No UTF-8 form: a lone surrogate and a value beyond Unicode give nothing.
        {wxString("x") + wxUniChar(0xD800) + "y" + wxUniChar(0x110000), "xy"},
    };
    for (const auto& c : cases) {
        wxString out = "stale";
        UrlEncode(c.text, out);
        EXPECT_EQ(out, c.encoded) << c.encoded;

        wxMemoryOutputStream memory;
        UrlEncodeTextToStream(c.text, memory);
        std::string streamed(memory.GetSize(), '\0');
        memory.CopyTo(streamed.data(), streamed.size());
        EXPECT_EQ(streamed, c.encoded);
    }
}

TEST(TextUtils, PercentEncodeBytesAppendsEveryByte) {
    wxString out = "x=";
    // The length is passed because the first byte is a zero, which would end a C string. Even the
    // letter A is escaped here, which UrlEncode would leave as it is.
    PercentEncodeBytes("\0\xff A", 4, out);
    EXPECT_EQ(out, "x=%00%ff%20%41");
}

TEST(TextUtils, SplitString) {
    // A separator closes a piece rather than opening one, so "a,b," gives two pieces and "," gives
    // a single empty one, while empty text gives none.
    const struct {
        wxString text;
        std::vector<wxString> pieces;
    } cases[] = {
        {"a,,b", {"a", "", "b"}},
        {"a,b,", {"a", "b"}},
        {"", {}},
        {",", {""}},
        {",a", {"", "a"}},
        {"abc", {"abc"}},
    };
    for (const auto& c : cases) {
        std::vector<wxString> pieces{"stale"};
        EXPECT_EQ(SplitString(c.text, ',', pieces), static_cast<int>(c.pieces.size())) << c.text;
        EXPECT_EQ(pieces, c.pieces) << c.text;
    }
}

TEST(TextUtils, StripParenthesized) {
    // The cut also takes the character before the bracket, normally a blank. That is why "a(b)"
    // leaves nothing, while "(x)", with nothing before its bracket, stays whole.
    const std::pair<wxString, wxString> cases[] = {
        {"Tap water (default)", "Tap water"},
        {"(x)", "(x)"},
        {"no brackets", "no brackets"},
        {"a(b)", ""},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) {
        wxString out;
        StripParenthesized(out, text);
        EXPECT_EQ(out, expected) << text;
    }
}

TEST(TextUtils, HardWrap) {
    // A maxLines of 0 means no limit. Otherwise the text is cut once that many lines are counted,
    // keeping the last line end. In the row "abcdefgh ij" with width 5, f and g are past the width
    // and count one line each, which reaches the limit of 2 and cuts after g.
    const struct {
        wxString text;
        int width;
        int maxLines;
        wxString wrapped;
    } cases[] = {
        {"abcdefghij k", 10, 0, "abcdefghij\nk"},
        {"abcdefghij k", 10, 1, "abcdefghij\n"},
        {"one two three four", 8, 0, "one two\nthree\nfour"},
        {"a\r\nb", 10, 0, "a\nb"},
        {"a\nb\nc", 10, 2, "a\nb\n"},
        {"abcdefghijkl", 5, 0, "abcdefghijkl"},  // a long word is never broken
        {"abcdefgh ij", 5, 2, "abcdefg"},        // ...but each character past the width counts a line
        {"ab\tcdefg", 4, 0, "ab\ncdefg"},
    };
    for (const auto& c : cases) {
        // HardWrap changes its argument in place, so it works on a copy and the table row stays
        // intact for the failure message.
        wxString text = c.text;
        HardWrap(text, c.width, c.maxLines);
        EXPECT_EQ(text, c.wrapped) << c.text << " width " << c.width;
    }
}

TEST(TextUtils, TranslationMap) {
    EXPECT_EQ(Translate("Never added"), "Never added");
    AddTranslation("Message", "Nachricht");
    EXPECT_EQ(Translate("Message"), "Nachricht");
    // Adding a key again replaces its translation, and an empty translation counts as one: the key
    // itself is not used as a fallback.
    AddTranslation("Message", "");
    EXPECT_EQ(Translate("Message"), "");
}
}  // namespace
