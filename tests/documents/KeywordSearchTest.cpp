/*
 * Checks the keyword search from the cutting of the typed text to the list of results, and the
 * filter that shows styles by their guide. Splitting and counting are tested alone on plain
 * strings. The search tests build a small tree of recipes, write keywords and flags into the
 * search record, run the search and read the names back from the results table. The style tests
 * set option 7547, which the filter reads at each call, so the option has to be in place before
 * the filter runs.
 */
#include <gtest/gtest.h>

#include "brewing/StyleSchema.h"
#include "corekit/data/BAttach.h"
#include "corekit/data/BFilter.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/ui/SDialogTemplate.h"
#include "tests/documents/SearchCalendarFixture.h"

namespace keyword_search_test {
using namespace SearchSettingsField;

// Pieces are trimmed after the cut and empty ones dropped: " ipa , ,citra" gives " ipa ", " " and
// "citra", of which "ipa" and "citra" remain. Blanks within a piece survive, which is what allows
// a keyword of several words.
TEST(SplitKeywords, CutsAtCommasOnlyAndDropsEmptyPieces) {
    const struct {
        const char* text;
        std::vector<wxString> keywords;
    } cases[] = {
        {" ipa , ,citra", {"ipa", "citra"}},
        {"pale ale", {"pale ale"}},  // a blank separates nothing
        {"ipa;citra", {"ipa;citra"}},
        {"hop,hop", {"hop", "hop"}},  // duplicates stay
        {"", {}},
        {" , ,", {}},
        {"\tstout\t,", {"stout"}},
    };
    for (const auto& c : cases) EXPECT_EQ(KWDocument::SplitKeywords(c.text), c.keywords) << c.text;
}

// The counters add up over calls, so one set can gather the hits from several texts of a recipe.
// The first text raises only HOP; the second raises HOP and CASCADE, which gives 2, 1 and 0.
TEST(CountKeywordHits, IgnoresCaseAndMatchesInsideWords) {
    // One counter for each keyword, at the same index.
    std::vector<int> counters(3, 0);
    const std::vector<wxString> keywords = {"HOP", "CASCADE", "SAAZ"};
    KWDocument::CountKeywordHits("Hopfenstopfer", keywords, counters);
    KWDocument::CountKeywordHits("Cascade Hops", keywords, counters);
    EXPECT_EQ(counters, (std::vector<int>{2, 1, 0}));
}

// Root: "Citra IPA" (a Citra hop), the folder Ales with the folder IPA holding "Simcoe IPA"
// (yeast product WLP001), then "Dark Mild".
class KeywordSearchTest : public SearchCalendarTest {
protected:
    // The order of creation is the order in which the results are expected, with the folder's
    // recipe between the two at the root. Each searchable text occurs in a known place, so that a
    // hit tells which field was read.
    void SetUp() override {
        SearchCalendarTest::SetUp();
        BData root = Recipes();
        citra = NewRecipe(root, "Citra IPA");
        AddIngredient(citra, HopsField::TypeId, HopsField::Name, "Citra");
        BData ipa = NewFolder(NewFolder(root, "Ales"), "IPA");
        simcoe = NewRecipe(ipa, "Simcoe IPA");
        BData yeast = AddIngredient(simcoe, YeastField::TypeId, YeastField::Name, "California Ale");
        yeast.SetString(YeastField::ProductId, "WLP001");
        mild = NewRecipe(root, "Dark Mild");
        // The style is a record of its own that the recipe links to; renaming it lets the word
        // "english" be found there and nowhere else.
        BData(&Db(), mild.GetLink(RecipeField::Style)).SetString(StyleField::Name, "English Mild");
    }
    void TearDown() override {
        citra = simcoe = mild = BData();  // handles let go before their database
        SearchCalendarTest::TearDown();
    }

    // Reads the results in table order, so comparisons with it check the order as well as the
    // choice.
    std::vector<wxString> Found() {
        std::vector<wxString> names;
        for (int item : Root(*doc, SearchField::TypeId).TableItems()) names.push_back(BData(&Db(), item).GetName());
        return names;
    }
    static wxString PathOf(const BData& recipe) { return recipe.GetStringValue(RecipeField::SearchFolder); }

    BData citra, simcoe, mild;
};

// Mode 0 accepts a recipe with any of the keywords, mode 1 wants all of them less the number
// allowed to be missing. For "ipa,citra,saaz" with one missing, Citra IPA has two of three and
// passes, while Simcoe IPA has one of three and fails; for "ipa,citra" with one missing, one of
// two is enough for it.
TEST_F(KeywordSearchTest, KeywordsModesAndFlagsChooseTheRecipesInFolderOrder) {
    const struct {
        const char* keywords;
        int ingredients, subfolders, mode, missing;
        std::vector<wxString> found;
    } cases[] = {
        {"ipa", 1, 1, 0, 0, {"Citra IPA", "Simcoe IPA"}},
        {" ipa , ,citra", 1, 1, 0, 0, {"Citra IPA", "Simcoe IPA"}},
        {"ipa,citra", 1, 1, 1, 0, {"Citra IPA"}},
        {"ipa,citra", 1, 1, 1, 1, {"Citra IPA", "Simcoe IPA"}},
        {"ipa,citra,saaz", 1, 1, 1, 1, {"Citra IPA"}},
        // The hop counts only with the ingredients; the name still hits.
        {"citra", 0, 1, 0, 0, {"Citra IPA"}},
        {"wlp001", 1, 1, 0, 0, {"Simcoe IPA"}},
        {"wlp001", 0, 1, 0, 0, {}},
        {"ipa", 1, 0, 0, 0, {"Citra IPA"}},
        {"MILD", 1, 1, 0, 0, {"Dark Mild"}},
        {"english", 1, 1, 0, 0, {"Dark Mild"}},  // the style's name
        {"mild,mild", 1, 1, 1, 0, {"Dark Mild"}},
        {"ale,stout", 1, 1, 1, 0, {}},
        {"", 1, 1, 0, 0, {}},
    };
    BData search = SearchRecord();
    // One results table serves all the cases, so each run has to clear what the previous one
    // found.
    BData results = Root(*doc, SearchField::TypeId);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.keywords << " ingredients " << c.ingredients << " subfolders "
                                        << c.subfolders << " mode " << c.mode << " missing " << c.missing);
        search.SetString(Keywords, wxString(c.keywords));
        search.SetInt(FirstFlag, c.ingredients);
        search.SetInt(SecondFlag, c.subfolders);
        search.SetInt(Mode, c.mode);
        search.SetInt(Count, c.missing);
        KWDocument::RunKeywordSearch(&Db(), results);
        EXPECT_EQ(Found(), c.found);
    }
    // The three entries at the root are Citra IPA, the folder Ales and Dark Mild.
    EXPECT_EQ(Recipes().TableSize(), 3) << "the results are references: no recipe moved or freed";
}

// The path is written while a recipe is visited, whether or not it matches. The keywords are
// chosen to match nothing, so that the paths cannot come from the building of results.
TEST_F(KeywordSearchTest, VisitedRecipesGetTheirFolderPathAndSkippedFoldersKeepTheirs) {
    BData search = SearchRecord();
    search.SetString(Keywords, "nothing matches this");
    search.SetInt(SecondFlag, 0);
    KWDocument::RefillSearchResults(&Db());
    EXPECT_EQ(PathOf(citra), "/");
    EXPECT_EQ(PathOf(simcoe), "") << "a subfolder not searched is not visited";
    search.SetInt(SecondFlag, 1);
    KWDocument::RefillSearchResults(&Db());
    // The path starts at the root, names each folder and ends with a slash; a recipe at the root
    // itself has just "/".
    EXPECT_EQ(PathOf(simcoe), "/Ales/IPA/");
    EXPECT_EQ(PathOf(mild), "/");
    EXPECT_TRUE(Found().empty());
    EXPECT_TRUE(KWDocument::FilterAcceptAll(citra.GetId(), nullptr));
}

TEST_F(KeywordSearchTest, ARepeatedSearchReplacesTheResults) {
    BData search = SearchRecord();
    search.SetString(Keywords, "ipa");
    KWDocument::RefillSearchResults(&Db());
    // The second run must not append to the first: two recipes hold "ipa", and without the
    // clearing there would be four entries.
    KWDocument::RefillSearchResults(&Db());
    EXPECT_EQ(Found().size(), 2u);
    search.SetString(Keywords, "mild");
    KWDocument::RefillSearchResults(&Db());
    EXPECT_EQ(Found(), std::vector<wxString>{"Dark Mild"});
}

// ScoreRecipe returns the number of keywords that hit. Repeated keywords each count, so "ipa",
// "IPA" and "citra" give 3 for Citra IPA, all of them found in its name. A hop scores 0 although
// its name holds the keyword.
TEST_F(KeywordSearchTest, OnlyRecipesScore) {
    BData search = SearchRecord();
    BData hop(&Db(), Db().NewRecordById(HopsField::TypeId));
    hop.SetString(HopsField::Name, "IPA hop");
    EXPECT_EQ(KWDocument::ScoreRecipe(hop, search, {"ipa"}), 0);
    EXPECT_EQ(KWDocument::ScoreRecipe(citra, search, {}), 0);
    EXPECT_EQ(KWDocument::ScoreRecipe(citra, search, {"ipa", "IPA", "citra"}), 3);
    // The hop was never put into a table, so the test has to delete it.
    hop.Delete();
}

// The style lists on the options the program starts with: option 7547 names the guides.
class StyleGuideFilterTest : public SearchCalendarTest {};

// An option of "All" or an empty one lets every style through; anything else is a list of guides
// separated by commas, compared without regard to case.
TEST_F(StyleGuideFilterTest, GuidesOfTheOptionPass) {
    BData style(&Db(), Db().NewRecordById(StyleField::TypeId));
    EXPECT_EQ(Corekit::GetOptions().GetStringValue(7547), "All") << "every style shows until a guide is chosen";
    const struct {
        const char* option;
        const char* guide;
        bool passes;
    } cases[] = {
        {"All", "anything", true},
        {"", "anything", true},
        {"all", "All", true},  // lower-case "all" is a list of one guide
        {"all", "BJCP 2015", false},
        {"BJCP 2015,BA 2021", "bjcp 2015", true},
        {"BJCP 2015,BA 2021", "BA 2021", true},
        {"BJCP 2015,BA 2021", "BJCP", false},
        {"BJCP 2015, BA 2021", "BA 2021", false},  // the blank is part of the item
        {"BJCP 2015", "BJCP 201", true},           // one character short at the end still passes
        {"BJCP 2015", "BJCP 20", false},
        {"BJCP 2015x,BJCP 2015", "BJCP 2015", false},  // only the first occurrence counts
    };
    for (const auto& c : cases) {
        Corekit::GetOptions().SetString(7547, wxString(c.option));
        style.SetString(StyleField::Guide, wxString(c.guide));
        EXPECT_EQ(KWDocument::FilterStyleGuide(style.GetId(), &Db()), c.passes) << c.option << " / " << c.guide;
    }
    // Put back before the next check: with "All" every style passes, so the rejection below can
    // only come from the record not being a style.
    Corekit::GetOptions().SetString(7547, "All");
    BData recipe = NewRecipe(Recipes(), "Not a style");
    EXPECT_FALSE(KWDocument::FilterStyleGuide(recipe.GetId(), &Db()));
    // As a list installs it.
    BFilter filter(KWDocument::FilterStyleGuide, &Db());
    EXPECT_TRUE(filter.Test(style.GetId(), filter.userData));
    style.Delete();
}

// The template has to carry the document's layout and update functions, as the page takes its
// behaviour from these two pointers.
TEST_F(StyleGuideFilterTest, TheSearchPageIsAttachedToItsTemplate) {
    SDialogTemplate* page = FindDialogTemplate(TypeId);
    // Asserted rather than expected because the next lines follow the pointer.
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->layoutCallback, &KWDocument::LayoutSearchPage);
    EXPECT_EQ(page->updateCallback, &KWDocument::OnSearchPageUpdate);
    // The match modes read as the search runs them.
    wxString any, all;
    BData(&Db(), SearchRecord().GetId()).GetChoiceText(Mode, 0, any);
    BData(&Db(), SearchRecord().GetId()).GetChoiceText(Mode, 1, all);
    EXPECT_EQ(any, "Any keyword");
    EXPECT_EQ(all, "All keywords, some may be missing");
}
}  // namespace
