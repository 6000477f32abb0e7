/*
 * Pins down what BStream writes, character by character: escapes for each format, table cells,
 * elements, integers, files and percent-encoded streams, and how failures are reported. Most tests
 * open a stream on a string, write to it and compare GetString with a spelled-out literal. Where
 * bytes matter, a TempFile or a memory stream receives the output instead. One test feeds the
 * written XML to a second BStream, so writer and reader must agree on the entity tables.
 */
#include <gtest/gtest.h>
#include <wx/mstream.h>

#include "TempFile.h"
#include "corekit/data/BEntityTables.h"
#include "corekit/data/BStream.h"
#include "support/TestSupport.h"

namespace bstream_write_test {
// Each code becomes one wchar_t, so 0x1F37A stays a single character only where wchar_t has 32
// bits.
wxString Chars(std::initializer_list<int> codes) {
    wxString text;
    for (int c : codes) text.append(1, static_cast<wchar_t>(c));
    return text;
}

// Foreign mode is set after OpenString because a stream that is not open for writing does not take
// it.
wxString EscapedInString(int format, bool foreign, const wxString& text) {
    BStream stream;
    stream.OpenString(format);
    stream.SetForeignXml(foreign);
    stream.WriteEscaped(text);
    return stream.GetString();
}

struct EscapeCase {
    const char* what;
    int format;
    bool foreign;
    wxString in;
    wxString out;
};

// In XML a code from 128 to 159 counts as a 1252 position: 147 goes out as &ldquo;, while 0x81 has
// no character there and passes unchanged. Text format maps the other way, 0x178 to 159, and falls
// back to entities only for what has no 1252 position, such as 945. Foreign XML writes numbers
// where the native form has names, so 233 gives &#233; and not &eacute;.
TEST(BStreamWrite, EscapesEachFormat) {
    const EscapeCase cases[] = {
        {"reserved in XML", BStream::FormatXml, false, "a&b<c>", "a&amp;b&lt;c&gt;"},
        {"reserved in foreign XML", BStream::FormatXml, true, "a&b<c>", "a&#38;b&#60;c&#62;"},
        {"apostrophe", BStream::FormatXml, false, "'", "&#39;"},
        {"apostrophe foreign", BStream::FormatXml, true, "'", "&#39;"},
        {"quote", BStream::FormatXml, false, "\"", "&quot;"},
        {"187 keeps its old name", BStream::FormatXml, false, Chars({187}), "&rquo;"},
        {"207 keeps its old name", BStream::FormatXml, false, Chars({207}), "&luml;"},
        {"8970 keeps its old name", BStream::FormatXml, false, Chars({8970}), "&lfoor;"},
        {"angle bracket moved", BStream::FormatXml, false, Chars({10216, 9001}), "&lang;&#9001;"},
        {"e acute", BStream::FormatXml, false, Chars({233}), "&eacute;"},
        {"e acute foreign", BStream::FormatXml, true, Chars({233}), "&#233;"},
        {"euro sign", BStream::FormatXml, false, Chars({0x20AC}), "&euro;"},
        {"1252 euro position", BStream::FormatXml, false, Chars({128}), "&euro;"},
        {"1252 quote position", BStream::FormatXml, false, Chars({147}), "&ldquo;"},
        {"undefined 1252 position", BStream::FormatXml, false, Chars({0x81}), Chars({0x81})},
        {"no name", BStream::FormatXml, false, Chars({0x1F37A}), "&#127866;"},
        {"control characters stay", BStream::FormatXml, false, Chars({1, 9, 31}), Chars({1, 9, 31})},
        {"line ends in XML", BStream::FormatXml, false, "a\r\nb", "a\nb"},
        {"line ends in HTML", BStream::FormatHtml, false, "a\r\nb<", "a<br>b&lt;"},
        {"text keeps reserved", BStream::FormatText, false, "a&b<c>\r\n", "a&b<c>\r\n"},
        {"text keeps Latin-1", BStream::FormatText, false, Chars({233, 256}), Chars({233, 256})},
        {"text maps to 1252", BStream::FormatText, false, Chars({0x20AC, 0x178}), Chars({128, 159})},
        {"text names the rest", BStream::FormatText, false, Chars({945, 0x1F37A}), "&alpha;&#127866;"},
        {"bytes unchanged", BStream::FormatBytes, false, Chars({'<', 233, '\r'}), Chars({'<', 233, '\r'})},
    };
    for (const auto& c : cases) EXPECT_EQ(EscapedInString(c.format, c.foreign, c.in), c.out) << c.what;
}

// The flag set on a closed stream has no effect: foreign mode would have given &#38;&#60;.
TEST(BStreamWrite, ForeignModeNeedsAStreamOpenForWriting) {
    BStream closed;
    closed.SetForeignXml(true);
    wxString out;
    closed.EscapeString("&<", out);
    EXPECT_EQ(out, "&amp;&lt;");
}

// Raw mode overrides the XML format: '<' stays as it is, and 233 becomes the two UTF-8 bytes C3
// A9.
TEST(BStreamWrite, RawTextIsUtf8WithoutEscaping) {
    TempFile file;
    BStream stream;
    ASSERT_TRUE(stream.Open(file.Path(), BStream::ModeWrite, BStream::FormatXml));
    stream.SetRaw(true);
    stream.WriteEscaped(Chars({'<', 233}));
    stream.Close();
    EXPECT_EQ(file.Read(), "<\xC3\xA9");
}

// In hex these are 0x81, 0x8D, 0x8F, 0x90 and 0x9D; every other position from 128 to 159 has a
// character.
bool IsUndefinedIn1252(int c) { return c == 129 || c == 141 || c == 143 || c == 144 || c == 157; }

// Characters come back through the reader as written, and the file stays 7-bit. The five
// undefined 1252 positions go out unescaped as UTF-8 and so cannot come back; they are left out.
TEST(BStreamWrite, XmlFileIsSevenBitAndReadsBack) {
    wxString text;
    // The carriage return is left out because XML output drops it before a line feed, so it could
    // not be expected back.
    for (int c = 1; c < 0x3000; ++c)
        if (c != '\r' && c != BStream::kEndOfInput && !IsUndefinedIn1252(c)) text.append(1, static_cast<wchar_t>(c));
    // 0x1F37A has no name and must survive as a number. 10216 is written as &lang;, so the reader
    // must give that name back as 10216 and not as 9001, which the loop has already added.
    text.append(Chars({0x1F37A, 10216, 10217}));

    TempFile file;
    BStream writer;
    ASSERT_TRUE(writer.Open(file.Path(), BStream::ModeWrite, BStream::FormatXml));
    writer.WriteElement("Name", text);
    writer.Close();
    EXPECT_FALSE(writer.WriteFailed());

    // UTF-8 decodes bytes below 128 to themselves, so a character of 128 or more here means that
    // an unescaped one reached the file.
    const wxString written = wxString::FromUTF8(file.Read());
    for (wxUniChar c : written) {
        EXPECT_LT(c.GetValue(), 128u);
    }

    BStream reader;
    ASSERT_TRUE(reader.Open(file.Path(), BStream::ModeRead, BStream::FormatXml));
    wxString name, value;
    EXPECT_EQ(reader.ReadToken(name, value), BStream::TokenOpen);
    // The text between the tags arrives in value together with the close token, not as a token of
    // its own.
    EXPECT_EQ(reader.ReadToken(name, value), BStream::TokenClose);
    EXPECT_EQ(name, "Name");
    wxString expected;
    // Codes 128 to 159 were written as the entities of their 1252 characters, so 128 comes back as
    // 0x20AC; the other codes pass through unchanged.
    for (wxUniChar c : text) expected.append(1, static_cast<wchar_t>(FromCp1252(c.GetValue())));
    EXPECT_EQ(value, expected);
}

// The sizes are pinned so that an entry added or lost is noticed. The three standard names must
// stay unknown to the reading table, because 187, 207 and 8970 are written under the old spellings
// &rquo;, &luml; and &lfoor;.
TEST(BStreamWrite, EntityTablesKeepTheirSpellings) {
    EXPECT_EQ(CharToTransMap().size(), 253u);
    EXPECT_EQ(TransToCharMap().size(), 257u);
    for (const wchar_t* gone : {L"&raquo;", L"&Iuml;", L"&lfloor;"})
        EXPECT_EQ(TransToCharMap().count(gone), 0u) << wxString(gone);
    const std::pair<int, int> cp1252[] = {{128, 0x20AC}, {129, 129}, {140, 0x152}, {157, 157}, {159, 0x178},
                                          {127, 127},    {160, 160}, {-5, -5}};
    for (auto [code, target] : cp1252) {
        EXPECT_EQ(FromCp1252(code), target) << code;
        // The way back is checked only for codes with a character of their own: 128 gives 0x20AC
        // and must return to 128, while 129 maps to itself and is passed over.
        if (code >= 128 && code <= 159 && target >= 256) {
            EXPECT_EQ(ToCp1252(target), code) << code;
        }
    }
    EXPECT_EQ(ToCp1252(233), 233);
    // A character without a 1252 position comes back unchanged, which leaves the text format to
    // write it as &alpha;.
    EXPECT_EQ(ToCp1252(945), 945);
}

// An align of 1 means right and 0 means left; width counts characters and shapes only the text
// format.
struct CellCase {
    const char* what;
    int format;
    wxString text;
    int width;
    int align;
    wxString out;
};

// A text cell is padded or cut to its width and then gets one separating blank, so "abc" at width
// 5 gives two blanks, the text and one more. Width 0 neither pads nor cuts. Width 500 stops at 119
// characters, the x and 118 blanks, before the separator.
TEST(BStreamWrite, TableCells) {
    const CellCase cases[] = {
        {"right aligned", BStream::FormatText, "abc", 5, 1, "  abc "},
        {"cut", BStream::FormatText, "abcdef", 3, 0, "abc "},
        {"left aligned", BStream::FormatText, "ab", 4, 0, "ab   "},
        {"no width", BStream::FormatText, "a&b", 0, 1, "a&b "},
        {"padding is bounded", BStream::FormatText, "x", 500, 0, "x" + wxString(118, ' ') + " "},
        {"html right", BStream::FormatHtml, "<1>", 5, 1, "<td align=\"right\">\n&lt;1&gt;</td>\n"},
        {"html left", BStream::FormatHtml, "a", 0, 0, "<td align=\"left\">\na</td>\n"},
        {"xml writes nothing", BStream::FormatXml, "a", 3, 0, ""},
    };
    for (const auto& c : cases) {
        BStream stream;
        stream.OpenString(c.format);
        stream.WriteCell(c.text, c.width, c.align);
        EXPECT_EQ(stream.GetString(), c.out) << c.what;
    }
}

// The caption is escaped like other text. In text format the table calls and BeginRow write
// nothing, and EndRow gives the line end.
TEST(BStreamWrite, HtmlTableAndTextRows) {
    BStream html;
    html.OpenString(BStream::FormatHtml);
    html.BeginTable("Hops & more");
    html.BeginRow();
    html.EndRow();
    html.EndTable();
    EXPECT_EQ(html.GetString(),
              "<table class=\"KettlewiseTable\" width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">\n"
              "<caption>Hops &amp; more</caption>\n<tr>\n</tr>\n</table>\n");

    BStream text;
    text.OpenString(BStream::FormatText);
    text.BeginTable("ignored");
    text.BeginRow();
    text.WriteCell("a", 2, 0);
    text.EndRow();
    text.EndTable();
    EXPECT_EQ(text.GetString(), "a  \n");
}

// WriteInt puts a comma after each number, the last included. An element with an empty name is
// dropped along with its text.
TEST(BStreamWrite, ElementsAndInts) {
    BStream stream;
    stream.OpenString(BStream::FormatXml);
    stream.WriteInt(-7);
    stream.WriteInt(12);
    stream.WriteElement("", "lost");
    stream.WriteElement("a_b", "1<2");
    EXPECT_EQ(stream.GetString(), "-7,12,<a_b>1&lt;2</a_b>\n");
}

// One BStream is opened twice, so Close must leave it ready for another Open.
TEST(BStreamWrite, FilesReceiveUtf8AndAppendKeepsTheStart) {
    TempFile file;
    BStream stream;
    ASSERT_TRUE(stream.Open(file.Path(), BStream::ModeWrite, BStream::FormatText));
    stream.WriteText(Chars({'a', 233}));
    stream.Close();
    ASSERT_TRUE(stream.Open(file.Path(), BStream::ModeAppend, BStream::FormatText));
    stream.WriteEscaped(Chars({0x20AC}));
    stream.Close();
    EXPECT_EQ(file.Read(), "a\xC3\xA9\xC2\x80");  // the euro sign goes out as 1252 position 128
}

// On Linux /dev/full can be opened, but writing to it fails for lack of space. The flag is read
// after Close, since buffered bytes may meet the error only there.
TEST(BStreamWrite, FailedWriteIsReported) {
    if (!wxFileName("/dev/full").Exists()) GTEST_SKIP() << "no /dev/full here";
    BStream stream;
    ASSERT_TRUE(stream.Open("/dev/full", BStream::ModeWrite, BStream::FormatXml));
    stream.WriteElement("a", "b");
    stream.Close();
    EXPECT_TRUE(stream.WriteFailed());
}

// Escaping comes first and percent-encoding second: 233 becomes &eacute; and then %26eacute%3b.
// The tilde stays and the hex digits are lower case.
TEST(BStreamWrite, UrlEncodedOutputStream) {
    wxMemoryOutputStream memory;
    BStream stream;
    stream.AttachOutput(&memory, BStream::FormatXml, true);
    stream.WriteElement("a", Chars({233, ' ', '~'}));
    stream.Close();
    const size_t size = memory.GetSize();
    std::string bytes(size, '\0');
    memory.CopyTo(bytes.data(), size);
    EXPECT_EQ(bytes, "%3ca%3e%26eacute%3b%20~%3c%2fa%3e%0a");

    wxMemoryOutputStream plainMemory;
    BStream plain;
    plain.AttachOutput(&plainMemory, BStream::FormatXml, false);
    plain.WriteText("<x>");
    // The size is read without a Close, so WriteText must have passed its bytes on by then.
    EXPECT_EQ(plainMemory.GetSize(), 3u);
}

TEST(BStreamWrite, OpeningFailures) {
    TempFile file;
    BStream stream;
    EXPECT_FALSE(stream.Open(file.Path() + ".missing", BStream::ModeRead, BStream::FormatXml));
    EXPECT_FALSE(stream.IsOpen());
    EXPECT_FALSE(stream.Open(file.Path(), 3, BStream::FormatXml));
    EXPECT_FALSE(stream.Open(wxFileName::GetTempDir() + "/no/such/folder/x.xml", BStream::ModeWrite, 0));
    // A failed Open is an ordinary result, told by the return value alone; assertions are kept for
    // misuse.
    EXPECT_TRUE(testsupport::Failures().assertions.empty());
}

// Each call is made on a stream that was never opened. The strings must match the place named in
// the assertion message, so they change whenever those marks in BStream do.
TEST(BStreamWrite, MisuseAssertsAndDoesNothing) {
    const struct {
        const char* line;
        void (*misuse)(BStream&);
    } cases[] = {
        {"BStream:647", [](BStream& s) { s.Close(); }},
        {"BStream:561", [](BStream& s) { s.WriteText("x"); }},
        {"BStream:717", [](BStream& s) { s.Read(nullptr, 4); }},
    };
    for (const auto& c : cases) {
        // The record of failures is shared, so it is emptied before each case for the count of one
        // to hold.
        testsupport::Failures().Clear();
        BStream stream;
        c.misuse(stream);
        ASSERT_EQ(testsupport::Failures().assertions.size(), 1u) << c.line;
        EXPECT_TRUE(testsupport::Failures().assertions[0].Contains(c.line)) << testsupport::Failures().assertions[0];
    }
}
}  // namespace
