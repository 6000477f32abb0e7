// Add-ons: the maker's list, their files in "Updates/", and installing and removing them on a
// team-made Hops add-on.
#include <gtest/gtest.h>

#include <wx/filefn.h>

#include "brewing/HopsSchema.h"
#include "documents/AddOnFiles.h"
#include "tests/documents/LibraryFixture.h"
#include "tests/documents/UpdatesFakeWeb.h"

namespace add_on_install_test {

// Follows an add-on from the maker's list to the brewer's tables. ParseAddOnList() turns the
// list's text into entries and AddOnCategoryIndex() turns a type into a filter position; the
// document then fetches the list and files through a fake web, merges a hop file into the hops
// table and takes it out again. The fixture joins document and fake web before each test, so files
// placed in web.files are what the document can download. The add-on page is replaced by a hook
// that notes the filter it was opened with.
TEST(AddOnListTest, LinesSplitIntoNameFileAndCategory) {
    // An entry needs both a name and a file, so the lines "|nameless..." and "fileless||..." give
    // nothing. The category is read from its leading digits: "7423abc" gives 7423, and "cd" has
    // none and gives 0.
    const struct {
        const char* text;
        std::vector<AddOnEntry> entries;
    } cases[] = {
        {"Hops of the world|hops.kwmx|7403\r\nStyles|https://example.org/a/styles.kwmx|7428\n",
         {{"Hops of the world", "hops.kwmx", 7403}, {"Styles", "https://example.org/a/styles.kwmx", 7428}}},
        // Two fields and a line feed: taken, category 0; the same at the end without one: not.
        {"Yeasts|yeast.kwmx\n", {{"Yeasts", "yeast.kwmx", 0}}},
        {"Yeasts|yeast.kwmx", {}},
        {"Yeasts|yeast.kwmx|7426", {{"Yeasts", "yeast.kwmx", 7426}}},
        // Every further "|" is dropped: the category text is "cd".
        {"a|b|c|d\n", {{"a", "b", 0}}},
        {"|nameless.kwmx|7403\nfileless||7403\n", {}},
        {"Water|water.kwmx|7423abc\n", {{"Water", "water.kwmx", 7423}}},
    };
    for (const auto& c : cases) {
        const std::vector<AddOnEntry> got = ParseAddOnList(c.text);
        // Stops the test on a wrong count, because the loop reads both lists with the same index.
        ASSERT_EQ(got.size(), c.entries.size()) << c.text;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].name, c.entries[i].name) << c.text;
            EXPECT_EQ(got[i].file, c.entries[i].file) << c.text;
            EXPECT_EQ(got[i].category, c.entries[i].category) << c.text;
        }
    }
}

// Positions start at 1, which leaves 0 for a type without a category of its own, such as 7488 or
// 9860.
TEST(AddOnListTest, CategoryPositionsFollowTheFilterList) {
    const std::pair<int, int> cases[] = {{7372, 1}, {7403, 2}, {7406, 3}, {7426, 4}, {7421, 5},  {7423, 6},
                                         {7428, 7}, {7430, 8}, {7434, 9}, {7478, 10}, {7482, 11}, {7488, 0},
                                         {0, 0},    {9860, 0}};
    for (const auto& [type, index] : cases) EXPECT_EQ(AddOnCategoryIndex(type), index) << type;
}

class AddOnInstallTest : public LibraryTest {
protected:
    // The document gets a plain pointer to web. As web is declared before doc, it outlives the
    // document even if TearDown() did not run.
    void SetUp() override {
        LibraryTest::SetUp();
        doc = LoadedDocument();
        doc->SetCloud(&web);
    }
    void TearDown() override {
        // The hook is static and can hold references to a test's local variables. Clearing it here
        // covers a test that stopped early at a failed assertion.
        KWDocument::SetAddOnsHook(nullptr);
        doc.reset();
        LibraryTest::TearDown();
    }

    // Looks the table up again on each call, so sizes and searches reflect the latest install or
    // removal.
    BData Hops() { return Root(*doc, HopsField::TypeId); }
    // Gives the record id, or 0 when no hop has that name.
    int FindHop(const wxString& name) { return Hops().FindItemByName(name); }

    FakeWeb web;
    std::unique_ptr<KWDocument> doc;
};

TEST_F(AddOnInstallTest, FilesLandInUpdatesUnderTheirBareName) {
    web.files["hops.kwmx"] = "relative";
    web.files["https://example.org/x/y.kwmx"] = "address";
    // A relative source must be a bare file name, while a web address is cut down to its last
    // part. A local name replaces that part but must be bare as well, so "../z.kwmx" is refused
    // even with a good address.
    const struct {
        const char* source;
        const char* localName;
        const char* keptAs;  // null: refused before anything is fetched
    } cases[] = {
        {"hops.kwmx", "", "hops.kwmx"},
        {"https://example.org/x/y.kwmx", "", "y.kwmx"},
        {"https://example.org/x/y.kwmx", "z.kwmx", "z.kwmx"},
        {"../hops.kwmx", "", nullptr},
        {"sub/hops.kwmx", "", nullptr},
        {"..", "", nullptr},
        {"a\\b.kwmx", "", nullptr},
        {"https://example.org/x/", "", nullptr},
        {"https://example.org/x/..", "", nullptr},
        {"https://example.org/x/y.kwmx", "../z.kwmx", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        // Leaves only this case's requests in the list, so an empty list proves that a refused
        // name never reached the web.
        web.requests.clear();
        wxString path;
        const bool fetched = doc->DownloadFile(c.source, path, c.localName);
        if (!c.keptAs) {
            EXPECT_FALSE(fetched);
            EXPECT_TRUE(web.requests.empty());
            continue;
        }
        ASSERT_TRUE(fetched);
        // The address is requested exactly as given; only the name on disk is shortened.
        EXPECT_EQ(web.requests, std::vector<wxString>{c.source});
        EXPECT_EQ(path, DataFolder() + "Updates/" + c.keptAs);
        EXPECT_TRUE(wxFileExists(path));
    }
    // A failed download leaves no file behind.
    wxString path;
    EXPECT_FALSE(doc->DownloadFile("missing.kwmx", path));
    EXPECT_FALSE(wxFileExists(DataFolder() + "Updates/missing.kwmx"));
}

TEST_F(AddOnInstallTest, AddOnListComesFromTheMakersServer) {
    std::vector<wxString> names, files;
    std::vector<int> categories;
    // Nothing is in web.files yet, so the list cannot be fetched and the call reports failure.
    EXPECT_FALSE(doc->GetAddOnList(names, files, categories));
    web.files["/Plugin/plugins3.txt"] = "Hops|hops.kwmx|7403\nGrains|grain.kwmx|7406\n";
    ASSERT_TRUE(doc->GetAddOnList(names, files, categories));
    EXPECT_EQ(names, (std::vector<wxString>{"Hops", "Grains"}));
    EXPECT_EQ(files, (std::vector<wxString>{"hops.kwmx", "grain.kwmx"}));
    EXPECT_EQ(categories, (std::vector<int>{7403, 7406}));
    // Looks at the last request only, since the failed call above may have left one too.
    EXPECT_EQ(web.requests.back(), "/Plugin/plugins3.txt");
}

TEST_F(AddOnInstallTest, InstallMergesAndRemovalKeepsWhatTheBrewerChanged) {
    const wxString file = DataFolder() + "hops-addon.kwmx";
    WriteHops(*doc, file, {"Addon Alpha", "Addon Beta", "Addon Gamma"});
    // Later sizes are compared with this count, so the test does not depend on how many hops the
    // library starts with.
    const int before = Hops().TableSize();

    ASSERT_TRUE(doc->InstallAddOn(file, HopsField::TypeId, true));
    EXPECT_EQ(Hops().TableSize(), before + 3);
    ASSERT_NE(FindHop("Addon Beta"), 0);

    // The brewer measures Beta's own alpha acid after installing: that hop is the brewer's now.
    BData beta(&doc->GetDb(), FindHop("Addon Beta"));
    // Adding to the present value makes sure it differs from what the add-on brought, whatever
    // that was.
    beta.SetDouble(HopsField::Alpha, beta.GetDouble(HopsField::Alpha) + 1.5);

    // The same file with false as the last argument removes the add-on. Alpha and Gamma are
    // unchanged and go, Beta stays: with 10 hops before, 13 after installing and 11 now.
    ASSERT_TRUE(doc->InstallAddOn(file, HopsField::TypeId, false));
    EXPECT_EQ(FindHop("Addon Alpha"), 0);
    EXPECT_EQ(FindHop("Addon Gamma"), 0);
    EXPECT_NE(FindHop("Addon Beta"), 0);
    EXPECT_EQ(Hops().TableSize(), before + 1);
}

TEST_F(AddOnInstallTest, UnreadableAddOnChangesNothing) {
    const int before = Hops().TableSize();
    const wxString damaged = DataFolder() + "damaged.kwmx";
    // The text breaks off inside a hop's name, so the file exists but cannot be read to its end.
    // The unchanged size below shows that no part of it was merged.
    testsupport::WriteBytes(damaged, "<Hops><Data><Hops><F_H_NAME>cut sh");
    EXPECT_FALSE(doc->InstallAddOn(DataFolder() + "absent.kwmx", HopsField::TypeId, true));
    EXPECT_FALSE(doc->InstallAddOn(damaged, HopsField::TypeId, true));
    EXPECT_EQ(Hops().TableSize(), before);
}

TEST_F(AddOnInstallTest, AddOnPageOpensFilteredToTheCommandsTable) {
    std::vector<int> shown;
    // Catches the filter position in place of a real page. The list is captured by reference, so
    // the hook must not be called after this test has returned.
    KWDocument::SetAddOnsHook([&](int filter) { shown.push_back(filter); });
    for (int id : {8344, 9863, 9871}) {
        auto* cmd = new BCommand;
        cmd->commandId = id;
        EXPECT_TRUE(doc->ProcessCommand(cmd));
    }
    EXPECT_TRUE(doc->ShowAddOns(7403));
    EXPECT_TRUE(doc->ShowAddOns(7999));
    // The form that also takes a database gives the same position as command 9871, 11 for type
    // 7482.
    EXPECT_TRUE(doc->ShowAddOns(&doc->GetDb(), 7482));
    // 0 leaves the filter as the options hold it (-1); an unknown type shows every kind (0).
    EXPECT_EQ(shown, (std::vector<int>{-1, 3, 11, 2, 0, 11}));

    // Without a hook there is no page to open, and the call must say so by returning false.
    KWDocument::SetAddOnsHook(nullptr);
    EXPECT_FALSE(doc->ShowAddOns(7403));
}
}  // namespace
