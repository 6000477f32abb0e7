// The recipe list reply's synchronisation of a Cloud table of 2,000 entries that the list names
// unchanged (nothing is fetched), and the reading of one fetched recipe of 40 ingredients into
// its entry (summary block, table file, copy into the linked recipe).
// Run by hand: xvfb-run -a build-rel/bench/bench_cloud_recipe_sync_bench --benchmark_repetitions=9
#include <benchmark/benchmark.h>

#include <string>
#include <wx/ffile.h>

#include "bench/gui/BenchLibrary.h"
#include "bench/gui/GuiBenchmarkMain.h"
#include "brewing/HopsSchema.h"
#include "cloud/CloudClient.h"
#include "cloud/CloudSchemas.h"
#include "documents/CloudFields.h"
#include "documents/KWDocument.h"
#include "recipe/RecipeSchema.h"

namespace {
// Times two parts of the Cloud client's work with no server: each benchmark builds its own
// document over one shared temporary folder, makes the reply by hand and passes it to the client
// method that handles it. The list reply exists only in memory, while the fetch reply goes through
// a file written once and opened anew for every request. Both check the outcome, so a run that did
// the wrong work ends in an error.
constexpr int kEntries = 2000;
constexpr int kIngredients = 40;
namespace C = CloudField;

const wxString& DataFolder() {
    static const wxString folder = bench::MakeTemporaryFolder("kwcloudsync");
    return folder;
}

DocumentBuilders CloudBuilders() {
    DocumentBuilders builders;
    builders.cloud = {CreateCloudSchemas};
    return builders;
}

// Entry and list line agree because both take their text from here with the same i. The day stays
// within 1 to 28: i = 125 gives day 14 at 10:02:05.
wxString Modified(int i) { return wxString::Format("2026-12-%02d 10:%02d:%02d", 1 + i % 28, i / 60 % 60, i % 60); }

void BM_SyncUnchangedList(benchmark::State& state) {
    KWDocument doc(CloudBuilders(), DataFolder());
    doc.LoadData();
    BDb& db = doc.GetDb();
    BData root(&db, db.GetTable(C::TypeId));
    CloudRequest list(1, "/GetRecipes.php");
    for (int i = 1; i <= kEntries; ++i) {
        BData entry(&db, db.NewRecordById(C::TypeId));
        entry.SetInt(C::ServerId, i);
        entry.SetString(C::ServerTime, Modified(i));
        root.TableAppend(entry.GetId());
        // ids and texts run in parallel: the time at a position belongs to the id at that
        // position.
        list.ids.push_back(i);
        list.texts.push_back(Modified(i));
    }
    CloudClient client(doc);
    for (auto _ : state) {
        client.SyncRecipeList(list);
        // A changed row count or a request still open means the client did more than compare, and
        // the time would no longer be that of an unchanged list.
        if (root.TableSize() != kEntries || client.HasOpenRequests()) {
            state.SkipWithError("the unchanged list changed the table");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_SyncUnchangedList)->Unit(benchmark::kMillisecond);

// A fetch reply: the summary block, then the recipe's table file as the record store writes it.
std::string RecipeReply(KWDocument& doc) {
    BDb& db = doc.GetDb();
    BData recipe(&db, db.NewRecordById(RecipeField::TypeId));
    recipe.SetString(RecipeField::Name, wxString("Forty Hop IPA"));
    BData ingredients(&db, recipe.GetLink(RecipeField::Ingredients));
    for (int i = 0; i < kIngredients; ++i) {
        BData hop(&db, db.NewRecordById(HopsField::TypeId));
        hop.SetString(HopsField::Name, wxString::Format("Hop %d", i));
        ingredients.TableAppend(hop.GetId());
    }
    BData table(&db, db.NewTable(RecipeField::TypeId, RecipeField::TypeId, L"Recipes", true, 16));
    table.TableAppend(recipe.GetId());
    const wxString path = DataFolder() + "recipe.kwmx";
    table.WriteTableFile(path);
    table.Delete();
    std::string reply = "Success\n7\nForty Hop IPA\n2026-12-15 10:00:00\n" + std::string(23, '\n');
    wxFFile file(path, "rb");
    wxString text;
    file.ReadAll(&text, wxConvUTF8);
    return reply + text.utf8_string();
}

void BM_FetchedRecipeOfFortyIngredients(benchmark::State& state) {
    KWDocument doc(CloudBuilders(), DataFolder());
    doc.LoadData();
    const wxString replyPath = DataFolder() + "reply.txt";
    {
        // The enclosing block closes the file, so the whole reply is on disk before the first
        // request opens it.
        wxFFile file(replyPath, "wb");
        file.Write(RecipeReply(doc));
    }
    BDb& db = doc.GetDb();
    BData entry(&db, db.NewRecordById(C::TypeId));
    CloudClient client(doc);
    for (auto _ : state) {
        CloudRequest request(6, "/GetRecipe.php");
        request.db = &db;
        request.recordId = entry.GetId();
        request.recordLosses = db.RecordsLost(entry.GetId());
        request.replyPath = replyPath;
        request.OpenReply();
        client.OnGetRecipe(request);
        // Emptied on each pass, so that the list cannot grow with the number of iterations.
        client.AddedRecipes().clear();
    }
    const BData recipe(&db, entry.GetInt(C::Recipe));
    // Every pass reads into the same entry, so this also shows that repeated fetches replace the
    // ingredients: still 40 after many passes, not 40 for each.
    if (BData(&db, recipe.GetLink(RecipeField::Ingredients)).TableSize() != kIngredients)
        state.SkipWithError("the recipe was not read whole");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FetchedRecipeOfFortyIngredients)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv) { return RunShippedBenchmarks(argc, argv, [] { return DataFolder(); }); }
