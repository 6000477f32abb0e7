// Table files byte for byte: a library saved today must give the checked-in file, and every
// checked-in file must load to the records written beside it. Run with KW_UPDATE_FIXTURES=1
// to write the files afresh after a deliberate change of the format.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "corekit/data/BData.h"
#include "support/ScratchFolder.h"
#include "support/TestSupport.h"
#include "support/ZoneScope.h"

namespace file_bytes_test {
using testsupport::ReadBytes;
using testsupport::ScratchFolder;
using testsupport::ZoneScope;

// The recipe root, so that folders are logged and replayed too.
constexpr int kRecipe = 7372;
constexpr int kName = 7373, kNotes = 9401, kCount = 9402, kFlag = 9403, kAmount = 9404, kBrewed = 9405,
              kBrewedAt = 9406, kPicture = 9407, kBoilTime = 9408;

const wxString kFixtures = wxString(KW_TEST_SOURCE_DIR) + "/fixtures/";

bool Updating() { return std::getenv("KW_UPDATE_FIXTURES") != nullptr; }

struct Library {
    BDb db;
    BData recipes;
    Library() {
        auto* s = new BSchema(&db, kRecipe, "Recipe");
        s->AddString(kName, "name", 64, "");
        s->AddText(kNotes, "notes", "");
        s->AddInt(kCount, "count", 0, 0);
        s->AddInt(kFlag, "flag", 0, FieldBoolean);
        s->AddDouble(kAmount, "amount", 0, 1.5);
        s->AddDate(kBrewed, "brewed", 0, 0);
        s->AddDate(kBrewedAt, "brewed at", 0, FieldShowTime);
        s->AddBlob(kPicture, "picture", 0, nullptr);
        s->AddDouble(kBoilTime, "boil time", 0, 60);
        recipes = BData(&db, db.NewTable(kRecipe, kRecipe, L"Recipes", true, 16));
        db.RegisterTable(recipes.GetId(), true);
    }

    int NewRecipe(const wxString& name, const wxString& notes, double amount, int64_t brewedMs) {
        BData r(&db, db.NewRecordById(kRecipe));
        r.SetString(kName, name);
        r.SetString(kNotes, notes);
        r.SetInt(kCount, static_cast<int>(amount * 3));
        r.SetInt(kFlag, amount > 2 ? 1 : 0);
        r.SetDouble(kAmount, amount);
        r.SetDate(kBrewed, brewedMs);
        r.SetDate(kBrewedAt, brewedMs + 5025000);
        const unsigned char bytes[] = {0, 1, 2, 250, static_cast<unsigned char>(name.length())};
        r.SetBlob(kPicture, bytes, sizeof bytes);
        return r.GetId();
    }

    // Every record of a tree, every field it stores, as text: what a load must give.
    std::string Dump(const BData& table, int depth = 0) {
        std::string text;
        const std::string indent(depth * 2, ' ');
        for (int i = 0; i < table.TableSize(); ++i) {
            BData item(&db, table.TableGetAt(i));
            if (item.IsTable()) {
                text += indent + "[" + std::string(item.TGetName().utf8_str()) + " permid " +
                        std::to_string(item.GetInt(Fid::PermId)) + "]\n" + Dump(item, depth + 1);
                continue;
            }
            text += indent + "{";
            for (int f = 0; f < item.GetFieldCount(); ++f) {
                const BField* field = item.GetSchema()->FieldAt(f);
                if (field->IsVirtual() && field->id != Fid::PermId) continue;
                wxString value;
                item.ToString(field->id, value, TextStored);
                std::string shown;
                for (const char c : std::string(value.utf8_str())) shown += c == '\n' ? std::string("\\n") : std::string(1, c);
                text += std::string(field->name.utf8_str()) + "=" + shown + "|";
            }
            text += "}\n";
        }
        return text;
    }
};

// Compares with a checked-in file, or writes it when updating.
void ExpectFixture(const wxString& name, const std::string& actual) {
    if (Updating()) {
        testsupport::WriteBytes(kFixtures + name, actual);
        return;
    }
    EXPECT_EQ(actual, ReadBytes(kFixtures + name)) << "differs from " << name;
}

// A library with text that needs every kind of escape, numbers of every shape, dates, a blob, a
// folder, and a log of each kind of transaction after the table.
void WriteLibrary(const wxString& path) {
    const int64_t day = 86400000LL;
    {
        Library lib;
        BData& r = lib.recipes;
        r.TableAppend(lib.NewRecipe("Pale & Bitter", "Line one\nline two\r\n<b>\"quoted\" 'single'</b>\ttab", 2.25,
                                    testsupport::kTestNowMs));
        r.TableAppend(lib.NewRecipe(L"K\u00F6lsch \u00E0 la \u00AB m\u00F6de \u00BB", L"\u20AC 5 \u2013 \u201Cfine\u201D \u2122",
                                    -0.0000001, testsupport::kTestNowMs - 400 * day));
        r.TableAppend(lib.NewRecipe(L"\u4E2D\u6587 \U0001F37A", L"\u0080\u0081\u009F \u00A0\u00FF \u0100 \u03A9\u2200", 1234567.123456789,
                                    testsupport::kTestNowMs - 4000 * day));
        const int folder = lib.db.NewTable(1, kRecipe, L"Lagers", true, 16);
        BData(&lib.db, folder).TableAppend(lib.NewRecipe("Helles", "", 0.5, testsupport::kTestNowMs - 10 * day));
        r.TableAppend(folder);
        ASSERT_TRUE(r.SaveTable(path));
    }
    {
        Library lib;  // the first load gives permanent ids; the second save writes them
        ASSERT_TRUE(lib.recipes.LoadAndApply(path));
        ASSERT_TRUE(lib.recipes.SaveTable(path));
    }
    Library lib;
    ASSERT_TRUE(lib.recipes.LoadAndApply(path));
    BData& r = lib.recipes;
    r.TableAddItem(lib.NewRecipe("Added <later>", "after & before", 3.0, testsupport::kTestNowMs - day));
    r.TLogRename(r.TableGetAt(0), "Pale & Bitter II", 0);
    BData(&lib.db, r.TableGetAt(0)).SetString(kName, "Pale & Bitter II");
    BData edited(&lib.db, BData(&lib.db, r.TableGetAt(1)).Duplicate());
    edited.SetDouble(kAmount, 3.75);
    edited.SetString(kNotes, L"edited \u00E9");
    r.EditItem(r.TableGetAt(1), edited.GetId());
    BData lagers(&lib.db, r.TableGetAt(3));
    lagers.TableAddItem(lib.NewRecipe("Dunkel", "dark", 0.75, testsupport::kTestNowMs - 2 * day));
    r.TableAddItem(lib.db.NewTable(1, kRecipe, L"Ales", true, 16));
    r.TableDelete(2);
}

TEST(FileBytes, ASavedLibraryGivesTheCheckedInFile) {
    ZoneScope zone("Europe/Berlin");
    ScratchFolder folder;
    const wxString path = folder / "Recipe.kwmx";
    WriteLibrary(path);
    // The file names the path its log is appended to; the fixture has a fixed folder there.
    std::string bytes = ReadBytes(path);
    const std::string scratch(folder.Path().utf8_str());
    for (size_t at; (at = bytes.find(scratch)) != std::string::npos;) bytes.replace(at, scratch.size(), "/library/");
    ExpectFixture("Library.kwmx", bytes);
}

// Each checked-in file and the records it loads to, after its log is replayed.
TEST(FileBytes, EachFixtureLoadsToTheRecordsBesideIt) {
    ZoneScope zone("Europe/Berlin");
    const struct {
        const char* file;
        bool loads;
    } kCases[] = {
        {"Library", true},
        {"TornTail", true},    // the last transaction was cut short: it is dropped
        {"Forgiving", true},   // written by hand: odd references, bytes, tags and elements
        {"Unclosed", false},   // the table element never closes: a damaged file
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.file);
        ScratchFolder folder;
        const wxString path = folder / "Recipe.kwmx";
        testsupport::WriteBytes(path, ReadBytes(kFixtures + c.file + ".kwmx"));
        Library lib;
        EXPECT_EQ(lib.recipes.LoadAndApply(path), c.loads);
        ExpectFixture(wxString(c.file) + ".records", lib.Dump(lib.recipes));
        EXPECT_EQ(ReadBytes(path), ReadBytes(kFixtures + c.file + ".kwmx")) << "a load never writes";
    }
}
}  // namespace
