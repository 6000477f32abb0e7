/*
 * Checks which report formats each record type offers, which template file each format resolves
 * to, and where that file is looked for. Making a document registers the formats in the BOpts
 * object held by Corekit, so the first two tests ask that object and not the document. The folder
 * search belongs to the document and follows the order of its reportFolders. A format is addressed
 * by its index in the list of names, which makes the order of registration part of the contract.
 */
#include <gtest/gtest.h>

#include <vector>
#include <wx/filename.h>

#include "corekit/services/BOpts.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Folders.h"
#include "support/ScratchFolder.h"
#include "tests/documents/DocumentFixture.h"

namespace report_formats_test {
// The two lists run in parallel: files[i] is the template of the format called names[i]. For Hops,
// index 1 is "Plain Text" and hoptxt.txt.
struct Offered {
    const char* schemaName;
    std::vector<const char*> names;
    std::vector<const char*> files;
};

// The iterators don't convert to wxString, so the braces select the range constructor and give one
// wxString per text.
std::vector<wxString> Texts(const std::vector<const char*>& texts) { return {texts.begin(), texts.end()}; }

TEST_F(DocumentTest, EveryRecordTypeOffersItsBuiltInFormatsInOrder) {
    auto doc = MakeDocument();
    // Both documents register into the same BOpts, so formats appended again would show up as
    // doubled names in the comparison below.
    auto second = MakeDocument();  // registers nothing twice
    const Offered offered[] = {
        {"Recipe",
         {"Recipe", "Brew Steps", "Plain Text", "Brew Process TXT", "Competition", "Classic Recipe", "Classic Brewsheet"},
         {"Extract.htm", "ExtractBrewsheet.htm", "recipetxt.txt", "BrewProcess.txt", "Competition.htm", "Recipe.htm",
          "Brewsheet.htm"}},
        {"Notes", {"Classic Notes", "Plain Text"}, {"Notes.htm", "notetxt.txt"}},
        {"Hops", {"Classic Hops", "Plain Text"}, {"Hops.htm", "hoptxt.txt"}},
        {"Grain", {"Classic Grain", "Plain Text"}, {"Grain.htm", "graintxt.txt"}},
        {"Misc", {"Classic Misc", "Plain Text"}, {"Misc.htm", "misctxt.txt"}},
        {"Yeast", {"Classic Yeast", "Plain Text"}, {"Yeast.htm", "yeasttxt.txt"}},
        {"Water", {"Classic Water", "Plain Text"}, {"Water.htm", "watertxt.txt"}},
        {"Style", {"Classic Style", "Plain Text"}, {"Style.htm", "styletxt.txt"}},
        {"Equipment", {"Classic Equip", "Plain Text"}, {"Equipment.htm", "equiptxt.txt"}},
        {"Mash", {"Classic Mash", "Plain Text"}, {"Mash.htm", "mashtxt.txt"}},
        {"Carbonation", {"Classic Carbonation", "Plain Text"}, {"Carbonation.htm", "carbtxt.txt"}},
        {"Age", {"Classic Fermentation", "Plain Text"}, {"Fermentation.htm", "fermtxt.txt"}},
        {"Shop", {"Shopping Item", "Plain Text"}, {"Shop.htm", "shoptxt.txt"}},
    };
    BOpts& opts = *Corekit::Get().m_opts;
    for (const Offered& o : offered) {
        SCOPED_TRACE(o.schemaName);
        std::vector<wxString> names;
        opts.GetReportNames(o.schemaName, names);
        EXPECT_EQ(names, Texts(o.names));
        std::vector<wxString> files;
        for (size_t i = 0; i < o.names.size(); ++i) {
            wxString file;
            // Starts at a value that is neither valid kind, so a call that leaves it unset fails
            // the check.
            int kind = -1;
            // Subtype 0 is passed for every type; for recipes that selects the extract variants,
            // hence Extract.htm at index 0 and ExtractBrewsheet.htm at index 1.
            opts.GetReportFileName(file, o.schemaName, static_cast<int>(i), 0, kind);
            files.push_back(file);
            // The kind follows the extension: 1 for Hops.htm, 0 for hoptxt.txt.
            EXPECT_EQ(kind, file.EndsWith(".htm") ? 1 : 0) << file;
        }
        EXPECT_EQ(files, Texts(o.files));
    }
}

TEST_F(DocumentTest, RecipeKindsGetTheirVariants) {
    auto doc = MakeDocument();
    BOpts& opts = *Corekit::Get().m_opts;
    // Expected files for formats 0 and 1 of a recipe subtype. Subtypes 1 and 2 share both files,
    // and 3 to 5 share the recipe page but 4 has its own brew sheet. The unknown subtype 9 falls
    // back to the files of 0.
    struct Case {
        int subtype;
        const char* recipe;
        const char* brewSteps;
    };
    for (const Case& c : {Case{0, "Extract.htm", "ExtractBrewsheet.htm"}, Case{1, "NewRecipe.htm", "NewBrewsheet.htm"},
                          Case{2, "NewRecipe.htm", "NewBrewsheet.htm"}, Case{3, "Mead.htm", "CiderBrewsheet.htm"},
                          Case{4, "Mead.htm", "MeadBrewsheet.htm"}, Case{5, "Mead.htm", "CiderBrewsheet.htm"},
                          Case{9, "Extract.htm", "ExtractBrewsheet.htm"}}) {
        wxString file;
        int kind = 0;
        // Here the returned text is compared, while the test above reads the file argument;
        // callers may use either.
        EXPECT_EQ(opts.GetReportFileName(file, "Recipe", 0, c.subtype, kind), c.recipe) << c.subtype;
        EXPECT_EQ(opts.GetReportFileName(file, "Recipe", 1, c.subtype, kind), c.brewSteps) << c.subtype;
        // Formats without a variant stay what they are.
        EXPECT_EQ(opts.GetReportFileName(file, "Recipe", 2, c.subtype, kind), "recipetxt.txt") << c.subtype;
    }
}

TEST_F(DocumentTest, ReportFoldersProgramFirstThenData) {
    auto doc = MakeDocument();
    // The order matters because the search takes the first folder that has the file.
    EXPECT_EQ(doc->reportFolders, (std::vector<wxString>{GetResourcesFolder() + "Reports/", DataFolder() + "Reports/"}));

    testsupport::ScratchFolder folders("kwreports");
    // The trailing slashes are needed, as file names are appended to these paths directly.
    const wxString program = folders / "program/", user = folders / "user/";
    wxFileName::Mkdir(program, 0700, wxPATH_MKDIR_FULL);
    wxFileName::Mkdir(user, 0700, wxPATH_MKDIR_FULL);
    // Replaces the real folders, so the lookups below depend only on the files written here.
    doc->reportFolders = {program, user};
    testsupport::WriteBytes(program + "Hops.htm", "program");
    testsupport::WriteBytes(user + "Hops.htm", "user");
    testsupport::WriteBytes(user + "Mine.htm", "user");
    wxString path;
    // A user's file never overrides a shipped one of that name.
    ASSERT_TRUE(doc->FindReportFile("Hops.htm", path));
    EXPECT_EQ(path, program + "Hops.htm");
    ASSERT_TRUE(doc->FindReportFile("Mine.htm", path));
    EXPECT_EQ(path, user + "Mine.htm");
    // A full path is taken as it is: it reaches the user's Hops.htm although the bare name
    // resolves to the program's copy.
    ASSERT_TRUE(doc->FindReportFile(user + "Hops.htm", path));
    EXPECT_EQ(path, user + "Hops.htm");
    EXPECT_FALSE(doc->FindReportFile("Missing.htm", path));
}
}  // namespace
