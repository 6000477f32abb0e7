#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "TempFile.h"
#include "XmlStreams.h"
#include "corekit/data/BStream.h"

// The text before a tag is offered as its bytes only when those bytes are the text; whenever it
// is offered so, it is the text TokenText gives.
namespace plain_token_text_test {
struct Case {
    std::string xml;
    bool plain;
    std::wstring text;  // of the second token
};

TEST(PlainTokenText, OfferedOnlyForTextReadAsItLay) {
    const Case cases[] = {
        {"<a>0.3700000</a>", true, L"0.3700000"},
        {"<a></a>", true, L""},
        {"<a>x &amp; y</a>", false, L"x & y"},
        {"<a>one\r\ntwo</a>", false, L"one\ntwo"},
        {"<a>caf\xC3\xA9</a>", false, L"caf\u00C3\u00A9"},
        {"<a>del\x7F</a>", false, L"del "},
        {"<a>text<b x='1'>", false, L"text"},  // a tag with more than a name takes the long way
        {"<a>text<?pi?></a>", false, L"text"},
    };
    for (const Case& c : cases) {
        XmlInput input(c.xml);
        input.stream.ReadToken();
        input.stream.ReadToken();
        const std::optional<std::string_view> bytes = input.stream.PlainTokenText();
        EXPECT_EQ(bytes.has_value(), c.plain) << c.xml;
        EXPECT_EQ(input.stream.TokenText(), c.text) << c.xml;
        if (bytes) EXPECT_EQ(std::wstring(bytes->begin(), bytes->end()), c.text) << c.xml;
    }
}

TEST(PlainTokenText, SameAsTokenTextAcrossBufferBoundaries) {
    std::string xml;
    for (int i = 0; xml.size() < 3 * 8192; ++i)
        xml += "<v" + std::to_string(i % 7) + ">" + std::string(i % 29, 'd') + (i % 5 ? "" : "&lt;") + "</v" +
               std::to_string(i % 7) + ">\n";
    TempFile file(xml);
    BStream stream;
    ASSERT_TRUE(stream.Open(file.Path(), BStream::ModeRead, BStream::FormatXml));
    int plain = 0;
    while (stream.ReadToken() != BStream::TokenEnd) {
        const std::optional<std::string_view> bytes = stream.PlainTokenText();
        if (!bytes) continue;
        ++plain;
        const std::wstring_view text = stream.TokenText();
        ASSERT_EQ(std::wstring(bytes->begin(), bytes->end()), std::wstring(text)) << "token " << plain;
    }
    EXPECT_GT(plain, 1000);
}
}  // namespace plain_token_text_test
