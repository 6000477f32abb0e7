// Real BeerXML exports of other programs, read from the shared corpus folder (never copied into
// the repository): every record set with its records, names and non-ASCII text intact, no error
// box, and the program's own export of what it read re-imports equal.
#include <cstdlib>
#include <algorithm>
#include <map>
#include <wx/dir.h>
#include <wx/filename.h>

#include "ExchangeFixture.h"
#include "RecordComparison.h"
#include "recipe/RecipeSchema.h"

namespace beer_xml_corpus_test {
// KW_BEERXML_CORPUS, else the shared folder beside the checkout or beside any folder above it
// (a worktree lies deeper than the main checkout).
wxString CorpusFolder() {
    if (const char* named = std::getenv("KW_BEERXML_CORPUS")) return wxString::FromUTF8(named);
    wxFileName folder = wxFileName::DirName(KW_TEST_SOURCE_DIR);
    folder.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    for (; folder.GetDirCount() > 0; folder.RemoveLastDir()) {
        const wxString candidate = folder.GetPath(wxPATH_GET_SEPARATOR) + "shared/beerxml-corpus";
        if (wxDirExists(candidate)) return candidate;
    }
    return wxString(KW_TEST_SOURCE_DIR) + "/../../../shared/beerxml-corpus";
}

// Record counts by set element, as the files hold them.
const std::map<std::string, std::map<int, int>> kExpectedCounts = {
    {"brewtarget-default-content.xml",
     {{7430, 4}, {7406, 248}, {7403, 62}, {7421, 91}, {7428, 98}, {7423, 14}, {7426, 8}, {7372, 29}}},
    {"pybeerxml-CoffeeStout.xml", {{7372, 1}}},
    {"pybeerxml-Oatmeal-Stout.xml", {{7372, 1}}},
    {"joliebulle-Blanche.xml", {{7372, 1}}},
    {"joliebulle-database.xml", {{7406, 98}, {7403, 110}, {7426, 190}, {7421, 21}}},
};

// The names of records, of their linked records and of table items, at any depth.
void CollectNames(const BData& record, std::vector<wxString>& out, int depth) {
    if (!record.IsValid() || depth > 6) return;
    if (record.IsTable()) {
        for (int item : record.TableItems()) CollectNames(BData(record.GetDb(), item), out, depth + 1);
        return;
    }
    out.push_back(record.GetName());
    const BSchema* type = record.GetSchema();
    for (int i = BSchema::kReservedFieldCount; i < type->GetFieldCount(); ++i) {
        const BField* f = type->FieldAt(i);
        if (f->type == FieldLink && !f->IsVirtual())
            CollectNames(BData(record.GetDb(), record.GetLink(f->id)), out, depth + 1);
    }
}

using CorpusTest = ExchangeTest;

TEST_F(CorpusTest, EveryFileReadsWholeAndRoundTrips) {
    const wxString folder = CorpusFolder();
    if (!wxDirExists(folder)) GTEST_SKIP() << "no BeerXML corpus at " << folder << " (set KW_BEERXML_CORPUS)";
    wxArrayString files;
    wxDir::GetAllFiles(folder, &files, "*.xml", wxDIR_FILES);
    ASSERT_FALSE(files.empty());
    files.Sort();
    for (const wxString& path : files) {
        const std::string file = wxFileName(path).GetFullName().utf8_string();
        SCOPED_TRACE(file);
        BData first = NewFolder();
        const BeerXmlRead read = ReadBeerXml(first, path);
        ASSERT_TRUE(read.ok) << read.reason;
        std::vector<int> folders = {first.GetId()};
        folders.insert(folders.end(), read.moreFolders.begin(), read.moreFolders.end());

        std::map<int, int> counts;
        const std::string bytes = testsupport::ReadBytes(path);
        for (int handle : folders) {
            const BData set = Folder(handle);
            counts[set.GetInt(Fid::TableType)] += set.TableSize();
            for (int item : set.TableItems()) {
                const wxString name = BData(&db, item).GetName();
                // Decoded text never holds the replacement character or UTF-8 read as Latin-1.
                EXPECT_FALSE(name.Contains(wxString(wchar_t(0xFFFD)))) << name;
                EXPECT_FALSE(name.Contains(wxString::FromUTF8("\xC3\x83"))) << name;
            }
        }
        if (auto expected = kExpectedCounts.find(file); expected != kExpectedCounts.end()) {
            EXPECT_EQ(counts, expected->second);
        }
        // Every record element of the file became a record.
        int records = 0;
        for (const auto& [type, count] : counts) records += count;
        EXPECT_EQ(records, read.records);

        // Every set read is exported, whatever its kind, and imports again as what was read, up to
        // the seven decimals of exported numbers.
        for (int handle : folders) {
            BData set = Folder(handle);
            const wxString out = scratch / "export.xml";
            ASSERT_EQ(SaveBeerXmlFile(set, out, ShippedTemplates()), 0)
                << "a set of type " << set.GetInt(Fid::TableType);
            const std::string exported = testsupport::ReadBytes(out);
            BData again = NewFolder();
            const BeerXmlRead reread = ReadBeerXml(again, out);
            ASSERT_TRUE(reread.ok) << reread.reason;
            // Writing a mash calculates its steps first, as showing it does: the set read again is
            // written once too, so both hold calculated steps.
            ASSERT_EQ(SaveBeerXmlFile(again, scratch / "again.xml", ShippedTemplates()), 0);
            std::vector<std::string> differences;
            exchangetest::CompareRecords(set, again, set.TGetName().utf8_string(), differences, 1e-6, 1e-5);
            EXPECT_EQ(differences, std::vector<std::string>{}) << exported.substr(0, 2000);
        }
        EXPECT_TRUE(testsupport::Failures().errors.empty()) << testsupport::JoinedLines(testsupport::Failures().errors);
    }
}

// Names with characters beyond ASCII, in each encoding the corpus uses.
TEST_F(CorpusTest, NonAsciiNamesAreDecoded) {
    const wxString folder = CorpusFolder();
    if (!wxDirExists(folder)) GTEST_SKIP() << "no BeerXML corpus at " << folder;
    struct Case {
        const char* file;
        const char* name;  // UTF-8
    };
    const Case cases[] = {
        {"joliebulle-Blanche.xml", "Emp\xC3\xA2tage"},
        {"joliebulle-database.xml", "K\xC3\xB6lsch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        BData first = NewFolder();
        const BeerXmlRead read = ReadBeerXml(first, folder + "/" + c.file);
        ASSERT_TRUE(read.ok) << read.reason;
        std::vector<int> folders = {first.GetId()};
        folders.insert(folders.end(), read.moreFolders.begin(), read.moreFolders.end());
        std::vector<wxString> names;
        for (int handle : folders) CollectNames(Folder(handle), names, 0);
        EXPECT_NE(std::find(names.begin(), names.end(), wxString::FromUTF8(c.name)), names.end()) << c.name;
    }
    // A hexadecimal character reference.
    BData oatmeal = NewFolder();
    ASSERT_TRUE(ReadBeerXml(oatmeal, folder + "/pybeerxml-Oatmeal-Stout.xml").ok);
    EXPECT_EQ(Item(oatmeal, 0).GetStringValue(RecipeField::Brewer), wxString::FromUTF8("Niels Kj\xC3\xB8ller"));
}

// A real recipe's mash water is what its file gives, also once the recipe is recalculated.
TEST_F(CorpusTest, RecalculatedRecipesKeepTheirMashWater) {
    const wxString folder = CorpusFolder();
    if (!wxDirExists(folder)) GTEST_SKIP() << "no BeerXML corpus at " << folder;
    wxArrayString files;
    wxDir::GetAllFiles(folder, &files, "*.xml", wxDIR_FILES);
    int recipes = 0;
    for (const wxString& file : files) {
        SCOPED_TRACE(file.utf8_string());
        BData first = NewFolder();
        const BeerXmlRead read = ReadBeerXml(first, file);
        ASSERT_TRUE(read.ok) << read.reason;
        std::vector<int> folders = {first.GetId()};
        folders.insert(folders.end(), read.moreFolders.begin(), read.moreFolders.end());
        for (int handle : folders) {
            if (Folder(handle).GetInt(Fid::TableType) != RecipeField::TypeId) continue;
            for (int item : Folder(handle).TableItems()) {
                BData recipe(&db, item);
                SCOPED_TRACE(recipe.GetName().utf8_string());
                const std::vector<double> read = MashInfusions(recipe);
                recipe.GetDouble(RecipeField::Recalc);
                const std::vector<double> recalculated = MashInfusions(recipe);
                ASSERT_EQ(recalculated.size(), read.size());
                for (size_t i = 0; i < read.size(); ++i) EXPECT_NEAR(recalculated[i], read[i], 1e-6) << "step " << i;
                ++recipes;
            }
        }
    }
    EXPECT_GT(recipes, 30);
}
}  // namespace
