// The form body a request builds and the readers of its reply file.
#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/mstream.h>

#include "cloud/CloudRequest.h"
#include "support/ScratchFolder.h"
#include "support/TestSupport.h"

namespace cloud_request_test {
// Each case writes its reply to a file of its own and reads it back through a request, so the
// readers meet real file bytes.
class ReplyTest : public ::testing::Test {
protected:
    // A request reading a reply file of exactly these bytes.
    std::unique_ptr<CloudRequest> WithReply(const std::string& bytes) {
        // The counter goes up before use, so the first file is reply1.txt and a later reply in the
        // same test never overwrites an earlier one.
        const wxString path = m_folder / wxString::Format("reply%d.txt", ++m_count);
        wxFFile file(path, "wb");
        file.Write(bytes.data(), bytes.size());
        // Closing flushes the buffered bytes; without it the request could open a file that is
        // still short.
        file.Close();
        auto request = std::make_unique<CloudRequest>(1, "/GetRecipes.php");
        request->replyPath = path;
        // EXPECT, because gtest's ASSERT macros return without a value and don't compile in a
        // function that returns one.
        EXPECT_TRUE(request->OpenReply());
        return request;
    }
    std::vector<wxString> Lines(CloudRequest& request) {
        std::vector<wxString> lines;
        wxString line;
        while (request.ReadLine(line)) lines.push_back(line);
        return lines;
    }

    testsupport::ScratchFolder m_folder{"kwreply"};
    int m_count = 0;
};

TEST_F(ReplyTest, ReadLineSplitsAtLineFeedsAndDropsCarriageReturns) {
    // A line feed ends a line and doesn't start another: "x\n\ny\n" gives three lines, not four. A
    // last line without a feed, as in "a\r\nb", still counts.
    const struct {
        std::string bytes;
        std::vector<wxString> lines;
    } cases[] = {
        {"a\r\nb", {"a", "b"}},
        {"", {}},
        {"x\n\ny\n", {"x", "", "y"}},
        {"\n", {""}},
        {"Success\r\n250\r\n", {"Success", "250"}},
        {"caf\xc3\xa9\n", {wxString::FromUTF8("caf\xc3\xa9")}},
        // Bytes that are not UTF-8 give an empty line, and the reading goes on.
        {"\xff\xfe\nnext", {"", "next"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Lines(*WithReply(c.bytes)), c.lines) << c.bytes;
}

TEST_F(ReplyTest, ReadersOfNumbersAndTheRest) {
    // Each number reader takes a whole line: the first call gives 42 and drops " recipes", and
    // "none" reads as 0.
    auto request = WithReply("42 recipes\nnone\n-7\n2.5\nrest\r\nof it");
    EXPECT_EQ(request->ReadInt(), 42);
    EXPECT_EQ(request->ReadInt(), 0);
    EXPECT_EQ(request->ReadInt(), -7);
    EXPECT_DOUBLE_EQ(request->ReadDouble(), 2.5);
    wxString rest;
    // The rest comes back without the carriage return and with a feed after each line, even the
    // last, which has none in the file: 4 + 1 + 5 + 1 = 11 characters.
    EXPECT_EQ(request->ReadRemaining(rest), 11u);
    EXPECT_EQ(rest, "rest\nof it\n");
    // At the end of the reply the number readers give 0, the same as for a line without a number.
    EXPECT_EQ(request->ReadInt(), 0);
    EXPECT_DOUBLE_EQ(request->ReadDouble(), 0);
}

TEST_F(ReplyTest, ReadLineWithoutAnOpenReplyIsTheEnd) {
    CloudRequest request(1, "/GetRecipes.php");
    // Starts filled to show that a failed read also empties the caller's string.
    wxString line = "left";
    EXPECT_FALSE(request.ReadLine(line));
    EXPECT_EQ(line, "");
}

TEST(CloudRequestForm, PairsAreEncodedAndJoined) {
    CloudRequest request(20, "/AddFolder.php");
    request.SetPostFields({"name", "parent", "private"}, {"IPA & Stout 100%", "12", "1"});
    // The & and % inside a value must be encoded, or the value would break into further pairs.
    EXPECT_EQ(request.body, "name=IPA%20%26%20Stout%20100%25&parent=12&private=1");
    // No names leave the body as it was.
    request.SetPostFields({}, {});
    EXPECT_EQ(request.body, "name=IPA%20%26%20Stout%20100%25&parent=12&private=1");
}

TEST(CloudRequestForm, ListsOfDifferentLengthAssertAndChangeNothing) {
    CloudRequest request(5, "/DeleteRecipe.php");
    request.body = "id=3";
    request.SetPostFields({"id", "id2"}, {"4"});
    EXPECT_EQ(request.body, "id=3");
    const auto& assertions = testsupport::Failures().assertions;
    ASSERT_EQ(assertions.size(), 1u);
    EXPECT_TRUE(assertions[0].Contains("KWCloud")) << assertions[0];
    EXPECT_TRUE(assertions[0].Contains("270")) << assertions[0];
    // The assertion was expected, so it is taken out of the record again.
    testsupport::Failures().Clear();
}

TEST(CloudRequestForm, WithAnUploadStreamThePairsGoThereAndTheBodyStaysEmpty) {
    wxMemoryOutputStream out;
    CloudRequest request(4, "/AddRecipe.php");
    // A body left from before must go too, or the request would hold two sets of fields.
    request.body = "old";
    request.uploadStream = &out;
    request.SetPostFields({"id", "name"}, {"0", "Pale Ale"});
    const size_t size = out.GetSize();
    std::string written(size, '\0');
    out.CopyTo(written.data(), size);
    EXPECT_EQ(written, "id=0&name=Pale%20Ale");
    EXPECT_EQ(request.body, "");
}
}  // namespace
