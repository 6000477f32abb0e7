// Expanding the shipped recipe page and brew sheet for a recipe of 40 ingredients: the work of
// one preview of a large recipe, from the template file to the page in memory. Run by hand:
// xvfb-run -a build/bench/gui/bench_documents_report_templates_bench
#include <benchmark/benchmark.h>

#include <wx/filename.h>
#include <wx/image.h>

#include "bench/ShippedResources.h"
#include "bench/gui/BenchLibrary.h"
#include "bench/gui/GuiBenchmarkMain.h"
#include "corekit/data/BStream.h"
#include "documents/KWDocument.h"
#include "tests/documents/ReportRecipes.h"

namespace {
const wxString& ScratchDataFolder() {
    static const wxString folder = bench::MakeTemporaryFolder("kwreportbench");
    return folder;
}

void ExpandTemplate(benchmark::State& state, const char* file) {
    KWDocument doc(DocumentBuilders{}, ScratchDataFolder());
    BData recipe = reportsamples::FortyIngredientRecipe(doc.GetDb());
    wxString path;
    if (!doc.FindReportFile(file, path)) {
        state.SkipWithError("template not found");
        return;
    }
    size_t bytes = 0;
    for (auto _ : state) {
        BStream in;
        in.Open(path, BStream::ModeRead, BStream::FormatHtml);
        BStream out;
        out.OpenString(BStream::FormatHtml);
        recipe.ExpandTemplate(in, out, true);
        bytes = out.GetString().length();
    }
    state.counters["page_chars"] = static_cast<double>(bytes);
}

void BM_RecipePage(benchmark::State& state) { ExpandTemplate(state, "NewRecipe.htm"); }
BENCHMARK(BM_RecipePage)->Unit(benchmark::kMicrosecond);

void BM_BrewSheet(benchmark::State& state) { ExpandTemplate(state, "NewBrewsheet.htm"); }
BENCHMARK(BM_BrewSheet)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv) { return RunShippedBenchmarks(argc, argv, ScratchDataFolder); }
