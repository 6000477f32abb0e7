// The readings imports on files of 50,000 lines and rows: a hydrometer log read by the text
// import, the spreadsheet's reply read by the JSON import. Readings per second. The log is read
// twice: with TZ unset, as on most desktops, and with TZ naming the same zone file.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "bench/ShippedResources.h"
#include "cloud/ReadingsText.h"
#include "corekit/data/BDb.h"
#include "corekit/services/LocalZonePin.h"
#include "recipe/RecipeSchema.h"
#include "tests/recipe/RegisterRecipeTypes.h"
#include "tests/support/ZoneScope.h"

namespace {
constexpr int kLines = 50'000;

struct Recipe {
    BDb db;
    BData recipe;
    static Recipe& Shared() {
        static Recipe fixture;
        return fixture;
    }

private:
    Recipe() {
        InitShippedResources();
        RegisterRecipeTypes(db);
        recipe = BData(&db, db.NewRecordById(RecipeField::TypeId));
        recipe.SetInt(RecipeField::ReadingsMinMinutes, 0);  // every line becomes a reading
    }
};

wxString Written(const char* name, const std::string& bytes) {
    const wxString path = wxFileName::GetTempDir() + "/" + name;
    wxFFile file(path, "wb");
    file.Write(bytes.data(), bytes.size());
    return path;
}

// A log of one reading a minute from 1 March 2024, two hydrometers interleaved.
wxString HydrometerLog() {
    std::string text = "Hydrometer log\nTime,Temp,SG,Beer,Color\n";
    for (int i = 0; i < kLines; ++i) {
        const int minutes = i;
        char line[96];
        std::snprintf(line, sizeof line, "2024-03-%02d %02d:%02d:00,%.1f,%.4f,IPA,%s\n", 1 + minutes / 1440,
                      minutes / 60 % 24, minutes % 60, 60 + (i % 100) * 0.1, 1.060 - (i % 500) * 0.0001,
                      i % 2 ? "Red" : "Black");
        text += line;
    }
    return Written("kw_bench_log.csv", text);
}

// The spreadsheet's reply of one row a minute.
wxString SheetReply() {
    std::string text = R"({"range": "Data!A1:D50001", "values": [["Timepoint", "Time", "SG", "Temp"])";
    for (int i = 0; i < kLines; ++i) {
        char row[96];
        std::snprintf(row, sizeof row, R"(,["IPA", %.6f, %.4f, %.1f])", 45352.0 + i / 1440.0, 1.060 - (i % 500) * 0.0001,
                      60 + (i % 100) * 0.1);
        text += row;
    }
    return Written("kw_bench_tilt.json", text + "]}");
}

// The argument: 0 with TZ unset and the zone pinned as the program pins it for its run, 1 with
// TZ naming the file the C library reads when it is unset.
void BM_ParseReadingsTextLog(benchmark::State& state) {
    Recipe& fixture = Recipe::Shared();
    static const wxString path = HydrometerLog();
    const testsupport::ZoneScope tz(state.range(0) ? ":/etc/localtime" : nullptr);
    const LocalZonePin zone;
    for (auto _ : state) ParseReadingsText(path, &fixture.recipe, ReadingsMode::Log);
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_ParseReadingsTextLog)->ArgName("TZset")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(9);

void BM_ImportTiltJSON(benchmark::State& state) {
    Recipe& fixture = Recipe::Shared();
    static const wxString path = SheetReply();
    for (auto _ : state) ImportTiltJSON(path, &fixture.recipe, true);
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_ImportTiltJSON)->Unit(benchmark::kMillisecond);
}  // namespace
