#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "XmlStreams.h"
#include "corekit/data/BStream.h"

// Every token of tricky inputs, with its name and the text before it, as the stream reads them
// whole from its buffer: plain tags, tags with attributes or blanks, references, carriage
// returns, bytes past 7 bits and input cut short.
namespace token_sequence_test {
std::vector<std::string> Tokens(const std::string& xml, bool foreign) {
    XmlInput input(xml, foreign);
    std::vector<std::string> tokens;
    for (int guard = 0; guard < 50; ++guard) {
        const int token = input.stream.ReadToken();
        const std::wstring_view text = input.stream.TokenText();
        const std::string_view name = input.stream.TagName();
        std::string line = token == BStream::TokenOpen ? "O " : token == BStream::TokenClose ? "C " : "E ";
        line += std::string(name) + "|";
        for (const wchar_t c : text) line += c < 0x80 ? static_cast<char>(c) : '#';
        tokens.push_back(line);
        if (token == BStream::TokenEnd) break;
    }
    return tokens;
}

TEST(TokenSequence, TrickyInputs) {
    struct Case {
        std::string xml;
        std::vector<std::string> own;
    };
    const Case cases[] = {
        {"<a>1.5</a>\n<b></b>", {"O a|", "C a|1.5", "O b|\n", "C b|", "E |"}},
        {"  <a x='1'>t</a>", {"O a|  ", "C a|t", "E |"}},
        {"<a/><b>v</b>", {"O b|", "C b|v", "E |"}},
        {"<?xml version='1.0'?><!-- c --><a>v</a>", {"O a|", "C a|v", "E |"}},
        {"<a>x &amp; y &lt;&gt;&quot;&apos;</a>", {"O a|", "C a|x & y <>\"'", "E |"}},
        {"<a>&deg;&#65;&nope;&amp</a>", {"O a|", "E |#A&nope;&amp</a>"}},  // the unfinished one takes the '<'
        {"<a>&apx; &ampl; &qu</a>", {"O a|", "E |&apx; &ampl; &qu</a>"}},
        {"<a>one\r\ntwo</a>", {"O a|", "C a|one\ntwo", "E |"}},
        {"<a>caf\xC3\xA9\x7F</a>", {"O a|", "C a|caf## ", "E |"}},
        {"< a >v</ a >", {"O a|", "E |v"}},  // a close tag whose name follows a blank is none
        {"<a\n>v</a\t>", {"O a|", "C a|v", "E |"}},
        {"<>v<a>", {"O a|v", "E |"}},
        {"<a>cut", {"O a|", "E |cut"}},
        {"<a>cut</a", {"O a|", "C a|cut", "E |"}},
        {"<a>&am", {"O a|", "E |&am"}},
        {"", {"E |"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tokens(c.xml, false), c.own) << c.xml;
        // Other programs' XML tells the same tokens apart; only its texts are decoded otherwise.
        const std::vector<std::string> foreign = Tokens(c.xml, true);
        ASSERT_EQ(foreign.size(), c.own.size()) << c.xml;
        for (size_t i = 0; i < foreign.size(); ++i)
            EXPECT_EQ(foreign[i].substr(0, foreign[i].find('|')), c.own[i].substr(0, c.own[i].find('|'))) << c.xml;
    }
}
}  // namespace token_sequence_test
