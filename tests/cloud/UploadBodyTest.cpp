// The body of a recipe upload as the service receives it, and the body file that carries the
// password: readable by the user alone while it is sent, gone once its request is.
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <clocale>
#include <string>
#include <wx/dir.h>
#include <wx/filename.h>

#include "corekit/services/NumberFormat.h"
#include "recipe/RecipeSchema.h"
#include "support/ScratchFolder.h"
#include "tests/cloud/CloudFixture.h"
#include "tests/cloud/CloudRecipeHelpers.h"

namespace upload_body_test {
namespace C = CloudField;

std::vector<wxString> UploadBodies(const wxString& folder) {
    wxArrayString files;
    if (wxDirExists(folder)) wxDir::GetAllFiles(folder, &files, "ul*.txt", wxDIR_FILES | wxDIR_HIDDEN);
    return {files.begin(), files.end()};
}

// The user's number format for a while: the locale's, as the program takes it at its start.
class NumberLocale {
public:
    explicit NumberLocale(const char* name) : m_old(std::setlocale(LC_ALL, nullptr)) {
        m_ok = std::setlocale(LC_ALL, name) != nullptr;
        InitLocaleFormat();
    }
    ~NumberLocale() {
        std::setlocale(LC_ALL, m_old.c_str());
        InitLocaleFormat();
    }
    bool Ok() const { return m_ok; }

private:
    std::string m_old;
    bool m_ok = false;
};

class UploadBodyTest : public CloudProgramTypesTest {
protected:
    // An unlisted entry in a folder, with a value in every summary field.
    BData NewEntry() {
        BData entry(&doc->GetDb(), doc->GetDb().NewRecordById(C::TypeId));
        const std::pair<int, const char*> texts[] = {
            {C::Name, "Amber Waves & M\xc3\xbchle"}, {7218, "Irish Red"}, {7175, "Ute"}, {7220, "Single Infusion"},
            {8511, "BJCP"}, {8454, "15A"}, {7319, "Ale"}, {7302, "Keg"}, {7219, "Kettle"}};
        for (const auto& [id, text] : texts) entry.SetString(id, wxString::FromUTF8(text));
        const std::pair<int, double> numbers[] = {{7195, 640},  {7180, 1.052}, {7181, 1.012}, {7203, 25.5},
                                                  {C::ColorIcon, 12}, {7196, 75}, {7197, 832.5}, {7199, 60},
                                                  {7191, 40}, {7212, 5.2}};
        for (const auto& [id, number] : numbers) entry.SetDouble(id, number);
        entry.SetInt(7193, 2);
        entry.SetInt(C::Private, 0);
        entry.SetInt(C::Unlisted, 1);
        entry.SetInt(C::Folder, 12);
        BData(&doc->GetDb(), entry.GetInt(C::Recipe)).SetString(RecipeField::Name, wxString("Amber Waves"));
        return entry;
    }
    // The recipe's table file as the record store writes it.
    std::string RecipeFile(const BData& entry) {
        return cloudrecipes::RecipeTableFile(BData(entry.GetDb(), entry.GetInt(C::Recipe)), m_scratch.Path() + "recipe.kwmx");
    }
};

TEST_F(UploadBodyTest, TheBodyIsTheFieldsThenTheEncodedRecipeFileWhateverTheNumberFormat) {
    const std::string fields = testsupport::ReadBytes(wxString(KW_TEST_SOURCE_DIR) + "/fixtures/UploadFields.txt");
    ASSERT_FALSE(fields.empty());
    std::string received;
    account->Serve("/AddRecipe.php", [&received](const testsupport::RecordedRequest& request) {
        received = request.body;
        return testsupport::Reply{200, "Failed\nNot now\n"};
    });
    ASSERT_TRUE(LogIn());
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        SCOPED_TRACE(locale);
        NumberLocale format(locale);
        ASSERT_TRUE(format.Ok()) << "the locale is not installed";
        if (std::string(locale) != "C") ASSERT_EQ(GetDecimalPoint(), ',');
        received.clear();
        const BData entry = NewEntry();
        ASSERT_TRUE(doc->UploadRecipe(&doc->GetDb(), entry.GetId()));
        ASSERT_TRUE(PollUntil([&] { return !client->HasOpenRequests(); }));
        ASSERT_EQ(received.substr(0, fields.size() + 6), fields + "&kwmx=");
        const std::string kwmx = received.substr(fields.size() + 6);
        EXPECT_EQ(kwmx.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~%"),
                  std::string::npos);
        EXPECT_EQ(testsupport::DecodeForm("kwmx=" + kwmx).at("kwmx"), RecipeFile(entry));
    }
}

// Each upload of a run takes the next number: "ul<n>.txt" in the working folder.
TEST_F(UploadBodyTest, UploadsOfARunAreNumberedOneAfterAnother) {
    std::atomic<bool> release{false};
    account->Serve("/AddRecipe.php", [&release](const auto&) {
        for (int i = 0; i < 2000 && !release; ++i) std::this_thread::sleep_for(2ms);
        return testsupport::Reply{200, "Success\n93\n2026-12-15 12:00:00\n"};
    });
    ASSERT_TRUE(LogIn());
    ASSERT_TRUE(doc->UploadRecipe(&doc->GetDb(), NewEntry().GetId()));
    ASSERT_TRUE(doc->UploadRecipe(&doc->GetDb(), NewEntry().GetId()));
    std::vector<long> numbers;
    for (const wxString& path : UploadBodies(m_working)) {
        const wxString name = wxFileName(path).GetFullName();
        long number = 0;
        ASSERT_TRUE(name.StartsWith("ul") && name.EndsWith(".txt") && name.Mid(2, name.length() - 6).ToLong(&number)) << name;
        numbers.push_back(number);
    }
    release = true;
    ASSERT_EQ(numbers.size(), 2u);
    std::sort(numbers.begin(), numbers.end());
    EXPECT_GE(numbers[0], 1);
    EXPECT_EQ(numbers[1], numbers[0] + 1);
    EXPECT_TRUE(PollUntil([&] { return !client->HasOpenRequests(); }));
}

struct BodyFileCase {
    const char* name;
    const char* reply;
    enum { Handled, Discarded, ShutDown } end;
};

// The body file holds the password: only the user may read it while it is sent, and it goes
// with its request however that ends.
TEST_F(UploadBodyTest, TheBodyFileIsPrivateWhileSentAndGoneAfterwards) {
    const BodyFileCase cases[] = {
        {"success", "Success\n90\n2026-12-15 12:00:00\n", BodyFileCase::Handled},
        {"failure", "Failed\nNo room\n", BodyFileCase::Handled},
        {"discarded offline", "Success\n91\n2026-12-15 12:00:00\n", BodyFileCase::Discarded},
        {"shut down", "Success\n92\n2026-12-15 12:00:00\n", BodyFileCase::ShutDown},
    };
    for (const BodyFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::atomic<bool> release{false};
        std::atomic<int> modeWhileSent{-1};
        std::atomic<int> bodiesWhileSent{-1};
        const wxString working = m_working;
        account->Serve("/AddRecipe.php", [&, reply = std::string(c.reply)](const auto&) {
            const auto bodies = UploadBodies(working);
            struct stat info {};
            if (bodies.size() == 1 && ::lstat(bodies[0].fn_str(), &info) == 0 && S_ISREG(info.st_mode))
                modeWhileSent = static_cast<int>(info.st_mode & 0777);
            // Set last: the test reads the mode once it sees the count.
            bodiesWhileSent = static_cast<int>(bodies.size());
            for (int i = 0; i < 2000 && !release; ++i) std::this_thread::sleep_for(2ms);
            return testsupport::Reply{200, reply};
        });
        ASSERT_TRUE(client->IsLoggedIn() || LogIn());
        ASSERT_TRUE(doc->UploadRecipe(&doc->GetDb(), NewEntry().GetId()));
        ASSERT_TRUE(PollUntil([&] { return bodiesWhileSent >= 0; }));
        EXPECT_EQ(bodiesWhileSent.load(), 1);
        EXPECT_EQ(modeWhileSent.load(), 0600);
        release = true;
        switch (c.end) {
            case BodyFileCase::Handled:
                EXPECT_TRUE(PollUntil([&] { return !client->HasOpenRequests(); }));
                break;
            case BodyFileCase::Discarded:
                ASSERT_TRUE(WaitFinished());
                client->Logout();
                EXPECT_TRUE(PollUntil([&] { return !client->HasOpenRequests(); }));
                break;
            case BodyFileCase::ShutDown:
                // The program's close: the queue stops, then the client goes.
                client->ShutdownTransfers();
                doc->SetCloud(nullptr);
                client.reset();
                break;
        }
        EXPECT_TRUE(UploadBodies(m_working).empty());
        // Each case starts from a fresh client and queue.
        TearDown();
        SetUp();
    }
}
}  // namespace
