/*
 * Checks how BStream turns bytes into characters, tokens, lines, CSV values and numbers. Input
 * comes from temporary files or from an attached memory stream, and the format given on opening is
 * part of each case. Token reading hands out the text that stands before a tag together with that
 * tag, until an end token carries what is left. Several tests place their data across the
 * 8192-byte buffer, where a reference or a tag arrives in two pieces.
 */
#include <gtest/gtest.h>
#include <iterator>
#include <utility>
#include <wx/mstream.h>

#include "TempFile.h"
#include "corekit/data/BStream.h"
#include "corekit/data/XmlNames.h"
#include "support/TestSupport.h"

namespace bstream_read_test {
// One result of ReadToken; the defaulted comparison lets whole token lists be compared at once.
struct Token {
    int kind;
    wxString name;
    wxString value;
    bool operator==(const Token&) const = default;
};

// GoogleTest prints a token through this operator when a comparison fails.
std::ostream& operator<<(std::ostream& os, const Token& t) {
    return os << "{" << t.kind << ", '" << t.name.utf8_str() << "', '" << t.value.utf8_str() << "'}";
}

// Reads a memory input the way the record reader does: token after token until the end.
std::vector<Token> Tokens(const std::string& bytes) {
    // The stream reads through this pointer, so the input must outlive it; being declared first,
    // it is destroyed last.
    wxMemoryInputStream input(bytes.data(), bytes.size());
    BStream stream;
    stream.AttachInput(&input, BStream::FormatXml);
    std::vector<Token> tokens;
    // The limit of 100 tokens keeps a reader that misses the end from hanging the test.
    for (int guard = 0; guard < 100; ++guard) {
        Token t;
        t.kind = stream.ReadToken(t.name, t.value);
        tokens.push_back(t);
        if (t.kind == BStream::TokenEnd) break;
    }
    return tokens;
}

// Building text from character codes keeps the expected values independent of the source file's
// encoding.
wxString Chars(std::initializer_list<int> codes) {
    wxString text;
    for (int c : codes) text.append(1, static_cast<wchar_t>(c));
    return text;
}

struct TextCase {
    const char* in;
    wxString text;
};

TEST(BStreamRead, ReferencesInText) {
    // Decimal references are decoded, but hexadecimal, unknown, unfinished and out-of-range ones
    // stay as typed. Digits count up to the first other character, so "&#65abc;" gives "A". Plain
    // bytes are read as Windows-1252: 0x80 becomes the euro sign, and the bytes C3 A9 become two
    // characters. A carriage return is dropped, and 0x7F reads as a space.
    const TextCase cases[] = {
        {"&#233;", Chars({233})},
        {"&#x41;", "&#x41;"},
        {"&#65abc;", "A"},
        {"&#;", "&#;"},
        {"&#99999999;", "&#99999999;"},
        {"&bogus;", "&bogus;"},
        {"&thetasym;", Chars({977})},
        {"&abcdefghi;", "&abcdefghi;"},
        {"&rquo;", Chars({187})},
        {"&raquo;", "&raquo;"},
        {"&luml;&Iuml;", Chars({207}) + "&Iuml;"},
        {"&apos;&lgrave;&lacute;&lcirc;", Chars({39, 204, 205, 206})},
        {"&lang;&rang;", Chars({10216, 10217})},
        {"a & b", "a & b"},
        {"&am\tp;", "&am\tp;"},
        {"x&amp", "x&amp"},
        {"&lt;&gt;&quot;&apos;&amp;", "<>\"'&"},
        {"&lt&gt;&ampx;", "&lt&gt;&ampx;"},
        {"\x80\x9f", Chars({0x20AC, 0x178})},
        {"\xC3\xA9", Chars({0xC3, 0xA9})},
        {"x\r\ny", "x\ny"},
        {"a\x7f" "b", "a b"},
        {"= \"q\"", "= \"q\""},
    };
    for (const auto& c : cases) {
        const auto tokens = Tokens(c.in);
        // Without a tag there is a single token, the end, and its value holds the text.
        ASSERT_EQ(tokens.size(), 1u) << c.in;
        EXPECT_EQ(tokens[0], (Token{BStream::TokenEnd, "", c.text})) << c.in;
    }
}

struct TokenCase {
    const char* in;
    std::vector<Token> tokens;
};

TEST(BStreamRead, Tags) {
    const int O = BStream::TokenOpen, C = BStream::TokenClose, E = BStream::TokenEnd;
    // A token's value is the text read since the token before it. In "<a>1<b>2</b></a>" the 1
    // comes with the opening of b and the 2 with its closing. Self-closing tags give no token, and
    // the text after an XML declaration and a comment goes to the next tag.
    const TokenCase cases[] = {
        {"<a>1<b>2</b></a>", {{O, "a", ""}, {O, "b", "1"}, {C, "b", "2"}, {C, "a", ""}, {E, "", ""}}},
        {"<Name/>x", {{E, "", "x"}}},
        {"<Name />x", {{E, "", "x"}}},
        {"<a href=\"x/y\">t", {{E, "", "t"}}},
        {"<Name a=1>v</Name>", {{O, "Name", ""}, {C, "Name", "v"}, {E, "", ""}}},
        {"<?xml version=\"1.0\"?>\n<!-- note --><r>", {{O, "r", "\n"}, {E, "", ""}}},
        {"<!-- a > b -->", {{E, "", " b -->"}}},
        {"< \r\n\tr\n>", {{O, "r", ""}, {E, "", ""}}},
        {"<r\r>", {{O, "r\r", ""}, {E, "", ""}}},
        {"</>x", {{E, "", "x"}}},
        {"<//x>y", {{E, "", "y"}}},
        {"<r", {{O, "r", ""}, {E, "", ""}}},
        {"<", {{E, "", ""}}},
        {"Fish&Chips<b>x</b>", {{C, "b", "Fish&Chips<b>x"}, {E, "", ""}}},
        {"&abcdefgh&amp;<a>", {{O, "a", "&abcdefgh&amp;"}, {E, "", ""}}},
    };
    for (const auto& c : cases) EXPECT_EQ(Tokens(c.in), c.tokens) << c.in;
}

TEST(BStreamRead, BufferBoundaries) {
    // The sizes are one byte less than a buffer, exactly one, one byte more, and three full
    // buffers.
    for (size_t size : {size_t(8191), size_t(8192), size_t(8193), size_t(3 * 8192)}) {
        std::string bytes(size, 'x');
        // At 8188 the eight bytes of the reference run to 8195 and cross the edge at 8192. For
        // 8193 bytes the start is 8185, leaving just the last byte to the second fill; the two
        // smaller files end with the reference.
        const size_t at = std::min<size_t>(8188, size - 8);  // across the first fill's end when it can
        bytes.replace(at, 8, "&eacute;");
        TempFile file(bytes);
        BStream stream;
        ASSERT_TRUE(stream.Open(file.Path(), BStream::ModeRead, BStream::FormatXml));
        size_t count = 0;
        int c;
        while ((c = stream.GetChar()) != BStream::kEndOfInput) ++count;
        // GetChar does not decode references, so the count equals the number of bytes.
        EXPECT_EQ(count, size) << size;
        EXPECT_EQ(stream.GetChar(), BStream::kEndOfInput) << size;

        // Going back after the end must clear the end state too, or the token read below would
        // find nothing.
        ASSERT_TRUE(stream.Rewind());
        wxString name, value;
        EXPECT_EQ(stream.ReadToken(name, value), BStream::TokenEnd);
        // Eight characters shrink to one, which makes the text 7 shorter than the file.
        EXPECT_EQ(value.length(), size - 7) << size;
        EXPECT_EQ(value[at], wxUniChar(233)) << size;
    }
}

// Tags and texts that the end of a buffer cuts read as those that lie whole in it, through
// either way of reading tokens.
TEST(BStreamRead, ElementsAcrossBufferBoundaries) {
    const int O = BStream::TokenOpen, C = BStream::TokenClose, E = BStream::TokenEnd;
    std::string bytes;
    std::vector<Token> expected;
    const std::pair<const char*, const char*> references[] = {
        {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&deg;", "\u00B0"}};
    // Name lengths repeat after 23 elements, text lengths after 31 and references after 6, so the
    // buffer edges cut the elements at differing places.
    for (int i = 0; bytes.size() < 3 * 8192; ++i) {
        const std::string name = "n" + std::to_string(i) + std::string(i % 23, 'x');
        const std::string text(i % 31, 'v');
        const auto& [reference, character] = references[i % std::size(references)];
        bytes += "<" + name + ">" + text + reference + "</" + name + ">\n";
        // The line break after an element belongs to the next opening tag, so the first has none
        // before it and the last one goes to the end token.
        expected.push_back({O, name, i == 0 ? "" : "\n"});
        expected.push_back({C, name, wxString(text) + wxString::FromUTF8(character)});
    }
    expected.push_back({E, "", "\n"});
    TempFile file(bytes);
    // Two streams on one file advance in step: one leaves name and text inside the stream to be
    // asked for, the other fills strings.
    BStream kept, made;
    ASSERT_TRUE(kept.Open(file.Path(), BStream::ModeRead, BStream::FormatXml));
    ASSERT_TRUE(made.Open(file.Path(), BStream::ModeRead, BStream::FormatXml));
    for (const Token& token : expected) {
        const int kind = kept.ReadToken();
        const std::wstring_view text = kept.TokenText();
        ASSERT_EQ((Token{kind, TagNameText(kept.TagName()), wxString(text.data(), text.size())}), token);
        Token t;
        t.kind = made.ReadToken(t.name, t.value);
        ASSERT_EQ(t, token);
    }
}

TEST(BStreamRead, ReopenedStreamReadsTheNewFile) {
    TempFile first("one");
    TempFile second("two");
    BStream stream;
    wxString line;
    ASSERT_TRUE(stream.Open(first.Path(), BStream::ModeRead, BStream::FormatText));
    EXPECT_TRUE(stream.ReadLine(line));
    EXPECT_FALSE(stream.ReadLine(line));
    // Opening again replaces a stream that has reached its end: neither that state nor the old
    // file's text may carry over.
    ASSERT_TRUE(stream.Open(second.Path(), BStream::ModeRead, BStream::FormatText));
    EXPECT_TRUE(stream.ReadLine(line));
    EXPECT_EQ(line, "two");
}

TEST(BStreamRead, Lines) {
    TempFile file("first\r\nsecond\n\nfourth");
    BStream stream;
    ASSERT_TRUE(stream.Open(file.Path(), BStream::ModeRead, BStream::FormatText));
    wxString line;
    EXPECT_TRUE(stream.ReadLine(line));
    EXPECT_EQ(line, "first");
    EXPECT_TRUE(stream.ReadLine(line));
    EXPECT_EQ(line, "second");
    // An empty line answers false just as the end does, yet the next call reads on. A loop that
    // stops at the first false therefore stops at a blank line.
    EXPECT_FALSE(stream.ReadLine(line));
    EXPECT_TRUE(stream.ReadLine(line));
    EXPECT_EQ(line, "fourth");
    EXPECT_FALSE(stream.ReadLine(line));
}

TEST(BStreamRead, DecodedLines) {
    const struct {
        const char* in;
        std::vector<wxString> lines;  // each line read until the end
    } cases[] = {
        {"a&amp;b", {"a&b"}},
        {"&amp\nz", {"&amp", "z"}},
        {"&amp\r;z", {"&amp;z"}},
        {"&am<p", {"&am<p"}},
        {"&abcdefgh&amp;", {"&abcdefgh&amp;"}},
        {"x&lt", {"x&lt"}},
    };
    for (const auto& c : cases) {
        TempFile file(c.in);
        BStream stream;
        ASSERT_TRUE(stream.Open(file.Path(), BStream::ModeRead, BStream::FormatText));
        std::vector<wxString> lines;
        // The second argument turns on decoding of references. One cut by a line break, as in
        // "&amp\nz", stays as typed and the line ends there.
        for (wxString line; stream.ReadLine(line, true);) lines.push_back(line);
        EXPECT_EQ(lines, c.lines) << c.in;
    }
    TempFile plain("a&amp;b");
    BStream stream;
    ASSERT_TRUE(stream.Open(plain.Path(), BStream::ModeRead, BStream::FormatText));
    wxString line;
    // Without that argument the reference is left alone.
    EXPECT_TRUE(stream.ReadLine(line));
    EXPECT_EQ(line, "a&amp;b");
}

TEST(BStreamRead, CsvLines) {
    // Quotes around a value are removed and protect its commas, while a quote inside an unquoted
    // value stays. Empty values are kept in front and in the middle but dropped at the end:
    // "a,b,,," gives two. References are decoded before the line is split, so "1&#44;2" becomes
    // two values.
    const struct {
        const char* line;
        std::vector<wxString> values;
    } cases[] = {
        {"a,,\"b,c\"", {"a", "", "b,c"}},
        {"a,,\"b\",\"c\"", {"a", "", "b", "c"}},
        {",x", {"", "x"}},
        {"a,b,,,", {"a", "b"}},
        {"\"", {}},
        {"5\" pipe,3", {"5\" pipe", "3"}},
        {"\"a\"\"b\",c", {"a\"\"b", "c"}},
        {"\"\",\"\",x", {"", "", "x"}},
        {"1&#44;2,&lt;3&gt;", {"1", "2", "<3>"}},
        {"12:00,1.050,\"18,5\",", {"12:00", "1.050", "18,5"}},
    };
    for (const auto& c : cases) {
        TempFile file(std::string(c.line) + "\r\n");
        BStream stream;
        ASSERT_TRUE(stream.Open(file.Path(), BStream::ModeRead, BStream::FormatText));
        // The old entry must be gone after the call, even for the line with a lone quote, which
        // succeeds with no values.
        std::vector<wxString> values{"stale"};
        EXPECT_TRUE(stream.ReadCsvLine(values)) << c.line;
        EXPECT_EQ(values, c.values) << c.line;
        EXPECT_FALSE(stream.ReadCsvLine(values)) << c.line;
    }
    TempFile stops("a\n\nb\n");
    BStream stream;
    ASSERT_TRUE(stream.Open(stops.Path(), BStream::ModeRead, BStream::FormatText));
    std::vector<wxString> values;
    EXPECT_TRUE(stream.ReadCsvLine(values));
    // The blank line answers false although "b" is still to come.
    EXPECT_FALSE(stream.ReadCsvLine(values));
}

TEST(BStreamRead, DelimitedInts) {
    TempFile file(" 12, -7,abc,+3x,99999999999,-99999999999,\n5");
    BStream stream;
    ASSERT_TRUE(stream.Open(file.Path(), BStream::ModeRead, BStream::FormatText));
    std::vector<int> read;
    // Runs of delimiters count as one, so the comma and line break before 5 add no number. Text
    // without digits gives 0, "+3x" stops at the x, and values too large for an int are held at
    // its limits.
    for (int n; stream.ReadInt(n, ", \n");) read.push_back(n);
    EXPECT_EQ(read, (std::vector<int>{12, -7, 0, 3, 2147483647, -2147483647 - 1, 5}));
}

TEST(BStreamRead, SkipCharsStopsAtTheEnd) {
    TempFile file("  \x7f x");
    BStream stream;
    ASSERT_TRUE(stream.Open(file.Path(), BStream::ModeRead, BStream::FormatText));
    // The 0x7F byte reads as a space and is skipped with the others.
    EXPECT_EQ(stream.SkipChars(" "), 'x');
    // The end marker is itself among the characters to skip, and the call must still stop there.
    EXPECT_EQ(stream.SkipChars(wxString(" ") + wxUniChar(BStream::kEndOfInput)), BStream::kEndOfInput);
}

TEST(BStreamRead, RawReadAndWholeText) {
    TempFile file("ab\x7f\xC3\xA9");
    BStream stream;
    ASSERT_TRUE(stream.Open(file.Path(), BStream::ModeRead, BStream::FormatBytes));
    char bytes[8] = {};
    // Read delivers raw bytes, so 0x7F is not turned into a space here.
    EXPECT_EQ(stream.Read(bytes, 3), 3u);
    EXPECT_EQ(std::string(bytes, 3), "ab\x7f");
    wxString rest;
    // ReadAll goes on from the current position and takes the two bytes left as UTF-8, giving one
    // character.
    EXPECT_TRUE(stream.ReadAll(rest));
    EXPECT_EQ(rest, Chars({233}));

    TempFile latin1("caf\xE9");
    BStream old;
    ASSERT_TRUE(old.Open(latin1.Path(), BStream::ModeRead, BStream::FormatText));
    // The byte E9 alone is not valid UTF-8, so the file's text is read as single-byte characters
    // instead.
    EXPECT_TRUE(old.ReadAll(rest));
    EXPECT_EQ(rest, "caf" + Chars({233}));

    const std::string invalid = "caf\xE9";
    wxMemoryInputStream input(invalid.data(), invalid.size());
    BStream network;
    network.AttachInput(&input, BStream::FormatXml);
    // The same bytes from an attached input get no such second try, and the call fails.
    EXPECT_FALSE(network.ReadAll(rest));

    BStream writer;
    writer.OpenString(BStream::FormatXml);
    // A stream opened for writing to a string has nothing to read or rewind.
    EXPECT_FALSE(writer.ReadAll(rest));
    EXPECT_FALSE(writer.Rewind());
}

TEST(BStreamRead, ProgressPerFillOnlyWhenChanged) {
    // Five buffers make each fill 20 percent, so there are five reports, not one per character.
    TempFile file(std::string(5 * 8192, 'x'));
    BStream stream;
    std::vector<int> reported;
    stream.SetProgress([&](int percent) { reported.push_back(percent); });
    ASSERT_TRUE(stream.Open(file.Path(), BStream::ModeRead, BStream::FormatText));
    while (stream.GetChar() != BStream::kEndOfInput) {
    }
    EXPECT_EQ(reported, (std::vector<int>{20, 40, 60, 80, 100}));
}

TEST(BStreamRead, DecodeEntities) {
    // A second "&" starts a new attempt: "&b&amp;" keeps "&b" and still decodes the rest. The
    // stream cases above leave "&abcdefgh&amp;" as it is.
    const TextCase cases[] = {
        {"a&amp;b", "a&b"},
        {"&amp", "&amp"},
        {"&lt &gt;", "&lt >"},
        {"&#65;&#x41;", "A&#x41;"},
        {"&averylongnamethatisnoentity;", "&averylongnamethatisnoentity;"},
        {"&#99999999999999999999;", "&#99999999999999999999;"},
        {"&b&amp;", "&b&amp;"},
        {"&quot;&rquo;&euro;", Chars({'"', 187, 0x20AC})},
    };
    for (const auto& c : cases) EXPECT_EQ(BStream::DecodeEntities(c.in), c.text) << c.in;
    EXPECT_EQ(BStream::DecodeEntity("&eacute;"), Chars({233}));
    // DecodeEntity takes a single reference and hands back its input when that is incomplete.
    EXPECT_EQ(BStream::DecodeEntity("&#"), "&#");
}
}  // namespace
