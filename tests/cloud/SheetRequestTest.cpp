// The hydrometer's spreadsheet read through the real client from the stand-in: the request's
// path and query, the key kept out of every log line and file, and failed replies storing nothing.
#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>

#include "cloud/ReadingsText.h"
#include "corekit/data/BDb.h"
#include "recipe/RecipeSchema.h"
#include "support/TestSupport.h"
#include "tests/cloud/CloudFixture.h"

namespace sheet_request_test {
const char kKey[] = "Kw-test-key-0123456789abcdefghijklmnopq";  // 39 characters, as the service's are
// The first row holds column names and the other two hold readings, so an import of this reply
// gives two readings, the count the download test expects.
const char kReply[] = R"({"range": "Data!A1:D3", "majorDimension": "ROWS", "values": [
    ["Timepoint", "Time", "SG", "Temp"], ["beer", 45352.5, 1.050, 68.5], ["beer", 45352.625, 1.046, 67]]})";

// As shipped, the service is the public one over https and no key is set: nothing is asked.
class ShippedSheetSettings : public testsupport::ShippedOptionsTest {};

// The same sheet id is asked twice: without a key no address is built, and setting the key is all
// it takes to get one. The service's address comes from the shipped options, as nothing here sets
// it.
TEST_F(ShippedSheetSettings, NoKeyNoRequestAndTheServiceOverHttps) {
    wxString address;
    EXPECT_FALSE(SheetValuesAddress("1aBcDeFgHiJkLmNoPqRsTuVwXyZ", address));
    Corekit::GetOptions().SetString(CloudOption::SheetsKey, kKey);
    ASSERT_TRUE(SheetValuesAddress("1aBcDeFgHiJkLmNoPqRsTuVwXyZ", address));
    EXPECT_EQ(address, wxString("https://sheets.googleapis.com/v4/spreadsheets/1aBcDeFgHiJkLmNoPqRsTuVwXyZ/values/Data!A:D?key=") +
                           kKey + "&valueRenderOption=UNFORMATTED_VALUE");
}

class SheetRequestTest : public CloudClientTest {
protected:
    // The base fixture runs first because the server and the document used below are its own. The
    // key set here is what the tests for a missing key and for plain http start from.
    void SetUp() override {
        CloudClientTest::SetUp();
        SetOption(CloudOption::SheetsAddress, wxString::FromUTF8(server->Url("")));
        SetOption(CloudOption::SheetsKey, kKey);
        recipe = BData(&doc->GetDb(), doc->GetDb().NewRecordById(RecipeField::TypeId));
    }
    // The recipe lies in the document's database, so it is deleted before the base fixture takes
    // its own things down.
    void TearDown() override {
        recipe.Delete();
        CloudClientTest::TearDown();
    }
    int ReadingCount() const { return BData(recipe.GetDb(), recipe.GetLink(RecipeField::Readings)).TableSize(); }
    // Every file under the data folder and the working folder that holds the text.
    std::vector<wxString> FilesHolding(const wxString& text) const {
        std::vector<wxString> found;
        for (const wxString& folder : {DataFolder(), m_working}) {
            wxArrayString files;
            // wxDIR_DIRS lets the walk go down into subfolders, and wxDIR_HIDDEN takes in hidden
            // files, where a key could otherwise be kept unnoticed.
            if (wxDirExists(folder)) wxDir::GetAllFiles(folder, &files, {}, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
            for (const wxString& path : files) {
                wxFFile file(path, "rb");
                wxString bytes;
                // ISO 8859-1 gives each byte its own character, so binary files can be read too.
                // With UTF-8 an invalid byte could make the read fail, and the file would be
                // passed over as if it did not hold the text.
                if (file.IsOpened() && file.ReadAll(&bytes, wxConvISO8859_1) && bytes.Contains(text)) found.push_back(path);
            }
        }
        return found;
    }

    BData recipe;
};

TEST_F(SheetRequestTest, TheSheetIdGoesIntoThePathEncodedAndTheRepliesRowsBecomeReadings) {
    // The second id shows that it is encoded as plain text, even where it looks encoded already:
    // the % of %2F becomes %25, giving %252F, and # & = and the space become %23 %26 %3d %20. The
    // id therefore stays one path segment and adds nothing to the query.
    const struct {
        const char* id;
        const char* path;
    } cases[] = {
        {"1aBcDeFgHiJkLmNoPqRsTuVwXyZ_0123456789-abcde",
         "/v4/spreadsheets/1aBcDeFgHiJkLmNoPqRsTuVwXyZ_0123456789-abcde/values/Data!A:D"},
        {"id%2F..%2Fwith#hash&key=x y", "/v4/spreadsheets/id%252F..%252Fwith%23hash%26key%3dx%20y/values/Data!A:D"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        server->Handle(c.path, testsupport::Reply{.body = kReply});
        // The server keeps the requests of earlier cases, so each case checks for one more than
        // before.
        const size_t before = server->Requests().size();
        wxString stored;
        ASSERT_TRUE(DownloadSheetValues(*doc, wxString::FromUTF8(c.id), stored));
        EXPECT_EQ(stored, DataFolder() + "Updates/tilt.json");
        const auto requests = server->Requests();
        ASSERT_EQ(requests.size(), before + 1);
        EXPECT_EQ(requests.back().method, "GET");
        EXPECT_EQ(requests.back().path, c.path);
        EXPECT_EQ(requests.back().query, std::string("key=") + kKey + "&valueRenderOption=UNFORMATTED_VALUE");
        // Both cases import the same two rows into the same recipe, and the count is 2 after each,
        // so a repeated import does not add the readings again.
        ASSERT_EQ(ImportTiltJSON(stored, &recipe, true), ReadingsRead::Taken);
        EXPECT_EQ(ReadingCount(), 2);
    }
    // The log says what was asked for, without the key; no file keeps it.
    const auto& log = testsupport::Failures().log;
    // The address is logged with * in place of the key. Finding such a line also proves that the
    // request was logged at all, without which the next check would say little.
    EXPECT_NE(std::find_if(log.begin(), log.end(), [](const wxString& line) { return line.Contains("?key=*&"); }),
              log.end());
    for (const wxString& line : log) EXPECT_FALSE(line.Contains(kKey)) << line;
    EXPECT_EQ(FilesHolding(kKey), std::vector<wxString>{});
}

TEST_F(SheetRequestTest, WithoutAKeyNothingIsSent) {
    SetOption(CloudOption::SheetsKey, "");
    // A value set beforehand shows that a refusal leaves the caller's string as it was.
    wxString address = "untouched";
    EXPECT_FALSE(SheetValuesAddress("1aBcDeFgHiJkLmNoPqRsTuVwXyZ", address));
    EXPECT_EQ(address, "untouched");
    wxString stored;
    EXPECT_FALSE(DownloadSheetValues(*doc, "1aBcDeFgHiJkLmNoPqRsTuVwXyZ", stored));
    EXPECT_EQ(server->Requests().size(), 0u);
}

TEST_F(SheetRequestTest, AnErrorStatusStoresNothingAndLeavesTheReadings) {
    const std::string path = "/v4/spreadsheets/1aBcDeFgHiJkLmNoPqRsTuVwXyZ/values/Data!A:D";
    server->Handle(path, testsupport::Reply{.status = 403, .body = R"({"error": {"code": 403}})"});
    wxString stored;
    EXPECT_FALSE(DownloadSheetValues(*doc, "1aBcDeFgHiJkLmNoPqRsTuVwXyZ", stored));
    // The count is exactly one: the request did go out, and the 403 was not followed by another
    // try.
    EXPECT_EQ(server->Requests().size(), 1u);
    EXPECT_FALSE(wxFileExists(DataFolder() + "Updates/tilt.json"));
    EXPECT_EQ(ReadingCount(), 0);
}

TEST_F(SheetRequestTest, OnlyHttpsServicesAreAsked) {
    // The host, port and key would do for a request, so the refusal comes from the http scheme
    // alone.
    SetOption(CloudOption::SheetsAddress, "http://127.0.0.1:" + std::to_string(server->Port()));
    wxString stored;
    EXPECT_FALSE(DownloadSheetValues(*doc, "1aBcDeFgHiJkLmNoPqRsTuVwXyZ", stored));
    EXPECT_EQ(server->Requests().size(), 0u);
}
}  // namespace
