// Numbers, length prefixes, strings and 8-bit text of the older fixed-block record files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/LegacyBytes.h"

namespace legacy_bytes_test {
// Takes numbers so that zero bytes and values above 127 can be listed plainly; a string literal
// passed as a C string would end at the first zero.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out.push_back(static_cast<char>(v));
    return out;
}

TEST(LegacyBytes, LengthPrefixesTakeTheShortestForm) {
    struct Case {
        uint32_t length;
        std::string prefix;
    };
    // Up to 254 the length is one byte. Then 255 announces 16 bits, low byte first: 300 is 44 + 1
    // * 256. A 16-bit value of 65535 announces 32 bits in turn, so 65535 itself already needs the
    // long form.
    const std::vector<Case> cases = {
        {0, Bytes({0})},
        {254, Bytes({254})},
        {255, Bytes({255, 255, 0})},
        {300, Bytes({255, 44, 1})},
        {65534, Bytes({255, 254, 255})},
        {65535, Bytes({255, 255, 255, 255, 255, 0, 0})},
        {70000, Bytes({255, 255, 255, 0x70, 0x11, 1, 0})},
    };
    for (const Case& c : cases) {
        LegacyWriter writer;
        writer.Length(c.length);
        EXPECT_EQ(writer.Data(), c.prefix) << c.length;
    }
}

TEST(LegacyBytes, StringsReadBackWhatWasWritten) {
    // The 300 characters need the three-byte prefix, and the accented text takes more bytes than
    // it has characters.
    for (const wxString& text : {wxString(), wxString("Saaz"), wxString(300, 'n'), wxString::FromUTF8("Bière forte ©")}) {
        LegacyWriter writer;
        writer.String(text);
        LegacyReader reader(writer.Data());
        wxString read;
        ASSERT_TRUE(reader.String(read));
        EXPECT_EQ(read, text);
        EXPECT_EQ(reader.Left(), 0u);
    }
    LegacyWriter writer;
    writer.String(wxString(300, 'x'));
    EXPECT_EQ(writer.Data().substr(0, 3), Bytes({255, 44, 1}));
    EXPECT_EQ(writer.Data().size(), 303u);
}

TEST(LegacyBytes, TheMarkerIsFollowedOnceAndLengthsAreBoundByTheBytesLeft) {
    struct Case {
        const char* what;
        std::string bytes;
        bool ok;
        std::string text;
    };
    const std::string ten = "0123456789";
    // The marker 255, 254, 255 has the same bytes as the prefix for 65534, so a reader has to take
    // it as a marker first. The 4 GB row claims far more than the ten bytes that follow and must
    // be refused by comparing with what is left.
    const std::vector<Case> cases = {
        {"marker then one byte", Bytes({255, 254, 255, 10}) + ten, true, ten},
        {"marker then a long prefix", Bytes({255, 254, 255, 255, 10, 0}) + ten, true, ten},
        {"marker twice", Bytes({255, 254, 255, 255, 254, 255, 10}) + ten, false, ""},
        {"length past the end", Bytes({11}) + ten, false, ""},
        {"4 GB length", Bytes({255, 255, 255, 255, 255, 255, 255}) + ten, false, ""},
        {"prefix cut short", Bytes({255, 44}), false, ""},
        {"zero byte ends the text", Bytes({5, 'a', 'b', 0, 'c', 'd'}), true, "ab"},
    };
    for (const Case& c : cases) {
        LegacyReader reader(c.bytes);
        wxString text;
        EXPECT_EQ(reader.String(text), c.ok) << c.what;
        if (c.ok) {
            EXPECT_EQ(text, wxString::FromUTF8(c.text)) << c.what;
        } else {
            EXPECT_EQ(reader.Left(), c.bytes.size()) << c.what << ": a failed read takes nothing";
        }
    }
}

TEST(LegacyBytes, TextIsUtf8WithIsoLatin1ForBytesThatAreNot) {
    // A lone 233 is not valid UTF-8, so it is read as Latin-1, while the valid pair C3 A9 below
    // gives the same letter.
    EXPECT_EQ(LegacyTextFromBytes(Bytes({233})), wxString(L"\u00e9"));
    EXPECT_EQ(LegacyTextFromBytes(Bytes({'C', 'a', 'f', 233})), wxString(L"Caf\u00e9"));
    EXPECT_EQ(LegacyTextFromBytes("Caf\xc3\xa9"), wxString(L"Caf\u00e9"));
    EXPECT_EQ(LegacyTextFromBytes(Bytes({0, 'x'})), wxString());
    EXPECT_EQ(LegacyTextBytes(wxString(L"\u00e9")), "\xc3\xa9") << "UTF-8 whatever the locale";
}

TEST(LegacyBytes, LongStringsAreCutToTheMostAWriterWritesWithoutSplittingACharacter) {
    LegacyWriter writer;
    writer.String(wxString(40000, 'a'));
    LegacyReader reader(writer.Data());
    wxString read;
    ASSERT_TRUE(reader.String(read));
    EXPECT_EQ(read.size(), LegacyWriter::kMaxWrittenString);

    // 16,383 two-byte characters and one more: the cut falls inside the last one.
    LegacyWriter wide;
    // These are 32768 bytes in UTF-8; the 16383 characters that remain take 32766. Cutting by
    // bytes alone would leave half a character at the end.
    wide.String(wxString(16384, L'\u00e9'));
    LegacyReader wideReader(wide.Data());
    ASSERT_TRUE(wideReader.String(read));
    EXPECT_EQ(read, wxString(16383, L'\u00e9'));
}

TEST(LegacyBytes, NumbersAreLittleEndianAndShortReadsFail) {
    LegacyWriter writer;
    writer.Int32(-2);
    writer.Int64(0x0102030405060708LL);
    // In two's complement -2 is FF FF FF FE, stored from the low end.
    EXPECT_EQ(writer.Data(), Bytes({0xFE, 0xFF, 0xFF, 0xFF, 8, 7, 6, 5, 4, 3, 2, 1}));
    LegacyReader reader(writer.Data());
    int32_t small = 0;
    int64_t large = 0;
    ASSERT_TRUE(reader.Int32(small));
    ASSERT_TRUE(reader.Int64(large));
    EXPECT_EQ(small, -2);
    EXPECT_EQ(large, 0x0102030405060708LL);
    // The two reads took 4 and 8 bytes, all twelve, so a third finds nothing.
    EXPECT_FALSE(reader.Int32(small));
    EXPECT_FALSE(LegacyReader(Bytes({1, 2, 3})).Skip(4));
}
}  // namespace
