// The keyword search over 2,000 recipes in 100 folders with three keywords, and the brew
// calendar's entries for one month over 100 recipes with dry hops. Run by hand:
// xvfb-run -a build/bench/bench_documents_search_bench
#include <benchmark/benchmark.h>

#include <wx/filename.h>
#include <wx/image.h>

#include "bench/ShippedResources.h"
#include "bench/gui/BenchLibrary.h"
#include "bench/gui/GuiBenchmarkMain.h"
#include "brewing/StyleSchema.h"
#include "documents/DocumentSchemas.h"
#include "documents/KWDocument.h"

namespace {
// Builds recipe libraries in code, without loading any from disk, and times two read-outs of them:
// the keyword search and the calendar entries. FillRecipes makes the folders and AddRecipe fills
// them, deriving every value from the recipe's number, so each run sees the same data and finds
// the same matches. The search takes its keywords from a settings record in the database, which
// must be filled before the loop; the calendar gets its range as arguments.
const wxString& DataFolder() {
    static const wxString folder = bench::MakeTemporaryFolder("kwsearchbench");
    return folder;
}

const char* const kStyles[] = {"American IPA", "Dry Stout", "Bohemian Pilsener", "Saison", "English Mild"};
const char* const kHops[] = {"Citra", "Cascade", "Saaz", "East Kent Goldings", "Simcoe", "Magnum"};

// Noon of a day counted from 1 June 2025, in milliseconds.
int64_t NoonAfterJuneFirst(int days) {
    // Adding a date span moves by calendar days and keeps the local hour, so the result stays at
    // noon even across a clock change.
    return (wxDateTime(1, wxDateTime::Jun, 2025, 12) + wxDateSpan::Days(days)).GetValue().GetValue();
}

// A recipe with a style, three hops (one a dry hop), a grain and a yeast, dated in June 2025.
void AddRecipe(BDb& db, BData& folder, int n) {
    BData recipe(&db, db.NewRecordById(RecipeField::TypeId));
    recipe.SetString(RecipeField::Name, wxString::Format("Batch %d %s", n, kStyles[n % 5]));
    // The style changes every five recipes and the name with each one, so they often differ: n = 7
    // is named Bohemian Pilsener but has the style Dry Stout.
    BData(&db, recipe.GetLink(RecipeField::Style)).SetString(StyleField::Name, wxString(kStyles[(n / 5) % 5]));
    recipe.SetInt(RecipeField::FermentationStages, 1 + n % 4);
    // Brewing falls on one of ten days. With n = 9 it is 10 June, and the end date, 28 days later,
    // is 8 July.
    const int start = n % 10;
    // The first pair is spelled out because the list's element type is deduced from it; the bare
    // braces after it cannot supply one.
    for (auto [field, offset] : {std::pair{RecipeField::BrewDate, 0}, {RecipeField::SecondaryDate, 7},
                                 {RecipeField::TertiaryDate, 10}, {RecipeField::BulkAgeDate, 12},
                                 {RecipeField::BottlingDate, 14}, {RecipeField::EndDate, 28}})
        recipe.SetDate(field, NoonAfterJuneFirst(start + offset));
    BData ingredients(&db, recipe.GetLink(RecipeField::Ingredients));
    for (int h = 0; h < 3; ++h) {
        BData hop(&db, db.NewRecordById(HopsField::TypeId));
        hop.SetString(HopsField::Name, wxString(kHops[(n + h) % 6]));
        if (h == 2) {
            hop.SetInt(HopsField::Use, HopUse::DryHop);
            // The same formula as the fermentation stages above, so the hop's phase is always the
            // recipe's last stage and never one beyond it.
            hop.SetInt(HopsField::DryHopPhase, 1 + n % 4);
            hop.SetDouble(HopsField::DryHopStart, 2);
            hop.SetDouble(HopsField::DryHopDays, 5);
        }
        ingredients.TableAppend(hop.GetId());
    }
    BData grain(&db, db.NewRecordById(GrainField::TypeId));
    grain.SetString(GrainField::Name, "Pale Malt");
    ingredients.TableAppend(grain.GetId());
    BData yeast(&db, db.NewRecordById(YeastField::TypeId));
    yeast.SetString(YeastField::Name, "California Ale");
    yeast.SetString(YeastField::ProductId, wxString::Format("WLP%03d", n % 50));
    ingredients.TableAppend(yeast.GetId());
    folder.TableAppend(recipe.GetId());
}

// recipes in folders of perFolder each, below the recipe root.
void FillRecipes(BDb& db, int recipes, int perFolder) {
    BData root(&db, db.GetTable(RecipeField::TypeId));
    for (int n = 0; n < recipes; ++n) {
        // perFolder must not be zero. As n = 0 always opens a folder, the last child of the root
        // is one made here: with 20 per folder, recipe 45 goes into Folder 2.
        if (n % perFolder == 0) {
            BData folder(&db, db.NewTable(RecipeField::TypeId, RecipeField::TypeId, L"Folder", true, 16));
            folder.SetString(Fid::TableName, wxString::Format("Folder %d", n / perFolder));
            root.TableAppend(folder.GetId());
        }
        BData folder(&db, root.TableGetAt(root.TableSize() - 1));
        AddRecipe(db, folder, n);
    }
}

void BM_RunKeywordSearch(benchmark::State& state) {
    KWDocument doc(DocumentBuilders{}, DataFolder());
    BDb& db = doc.GetDb();
    FillRecipes(db, 2000, 20);
    BData settings(&db, db.GetTable(SearchSettingsField::TypeId));
    settings.TableAppend(db.NewRecordById(SearchSettingsField::TypeId));
    BData search(&db, settings.TableGetAt(0));
    // Letter case aside, recipe 101 holds all three: its style is American IPA, its second hop is
    // Citra and its yeast is WLP001.
    search.SetString(SearchSettingsField::Keywords, "ipa, citra, wlp001");
    search.SetInt(SearchSettingsField::Mode, state.range(0));
    search.SetInt(SearchSettingsField::Count, 1);
    BData results(&db, db.GetTable(SearchField::TypeId));
    for (auto _ : state) KWDocument::RunKeywordSearch(&db, results);
    state.SetLabel(wxString::Format("%d found", results.TableSize()).ToStdString());
}
BENCHMARK(BM_RunKeywordSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CalendarMonth(benchmark::State& state) {
    KWDocument doc(DocumentBuilders{}, DataFolder());
    BDb& db = doc.GetDb();
    FillRecipes(db, 100, 10);
    // The grid asks for its 35 days widened by one at each end.
    const wxDateTime from(31, wxDateTime::May, 2025, 12), to(5, wxDateTime::Jul, 2025, 12);
    size_t entries = 0;
    for (auto _ : state) {
        // A new list for each pass keeps entries from piling up, so the label gives the count of a
        // single call.
        SCalendarEntryList list;
        KWDocument::GetCalendarEntries(&db, list, from, to);
        entries = list.size();
    }
    state.SetLabel(std::to_string(entries) + " entries");
}
BENCHMARK(BM_CalendarMonth)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
    const int result = RunGuiBenchmarks(argc, argv, [] {
        wxInitAllImageHandlers();
        InitShippedResources();
        return true;
    });
    // Done after the run and before returning its result; the recursive flag is needed because a
    // plain removal fails on a folder that still has files in it.
    wxFileName::Rmdir(DataFolder(), wxPATH_RMDIR_RECURSIVE);
    return result;
}
