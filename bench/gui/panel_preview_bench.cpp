// The report preview from ShowItem to the page written: template resolved, style sheet
// checked, a new exclusive temporary file, the template expanded for a record with a
// 40-ingredient table, the page before deleted and the new one handed to the web view.
// Needs a display: run it under xvfb-run.
#include <benchmark/benchmark.h>

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/utils.h>

#include "bench/ShippedResources.h"
#include "bench/gui/GuiBenchmarkMain.h"
#include "corekit/data/BData.h"
#include "corekit/data/BSchema.h"
#include "corekit/data/SListColumns.h"
#include "corekit/services/BOpts.h"
#include "corekit/services/Corekit.h"
#include "corekit/ui/SPanelPreview.h"

namespace {
constexpr int kBrew = 9500;
constexpr int kItem = 9510;
constexpr int kItems = 9505;

const char* const kPage = "<html><head><link rel='stylesheet' href='style.css'><title>$name</title></head><body>\n"
                          "<h1>$name</h1><p>$notes</p><h2>Ingredients</h2>\n$ingredients\n</body></html>\n";

// A scratch folder with the template and a style sheet, the working folder, and a brew record
// whose table holds 40 ingredients.
struct Sample {
    Sample() {
        root = wxFileName::CreateTempFileName("kwbench");
        wxRemoveFile(root);
        wxFileName::Mkdir(root + "/templates", 0700, wxPATH_MKDIR_FULL);
        wxFileName::Mkdir(root + "/work", 0700, wxPATH_MKDIR_FULL);
        wxFFile(root + "/templates/bench.htm", "w").Write(kPage);
        wxFFile(root + "/templates/style.css", "w").Write("body { font-family: sans-serif; }");
        Corekit::Get().m_opts->AddReportFormat("Bench page", "BenchBrew", 1, "bench.htm", 0, 0);

        auto* item = new BSchema(&db, kItem, "BenchItem");
        item->AddString(kItem + 1, "name", 48, "");
        item->AddDouble(kItem + 2, "amount", 0, 0);
        auto* brew = new BSchema(&db, kBrew, "BenchBrew");
        brew->AddString(kBrew + 1, "name", 64, "Best Bitter & Co");
        brew->AddText(kBrew + 2, "notes", "Mash at 152F <single infusion>.");
        brew->AddTableLink(kItems, "ingredients", kItem);
        record = BData(&db, db.NewRecordById(kBrew));
        BData table(&db, record.GetLink(kItems));
        for (int i = 0; i < 40; ++i) {
            BData ingredient(&db, db.NewRecordById(kItem));
            ingredient.SetString(kItem + 1, wxString::Format("Ingredient %02d", i));
            ingredient.SetDouble(kItem + 2, 0.25 * (i + 1));
            table.TableAppend(ingredient.GetId());
        }
        columns.AddColumn(kItem + 1, 24, 0, L"Name");
        columns.AddColumn(kItem + 2, 10, 0, L"Amount");
        db.SetColumns(kItem, &columns);

        frame = new wxFrame(nullptr, wxID_ANY, "bench", wxPoint(0, 0), wxSize(640, 480));
        preview = new SPanelPreview(nullptr, frame, root + "/work", false);
        preview->SetTemplateFolders({root + "/templates/"});
        frame->Show();
    }
    ~Sample() {
        delete frame;
        wxFileName::Rmdir(root, wxPATH_RMDIR_RECURSIVE);
    }

    wxString root;
    BDb db;
    SListColumns columns;
    BData record;
    wxFrame* frame = nullptr;
    SPanelPreview* preview = nullptr;
};

void BM_PreviewShowItem(benchmark::State& state) {
    Sample sample;
    std::vector<wxString> names;
    Corekit::GetReportNames("BenchBrew", names);
    const int index = static_cast<int>(names.size()) - 1;
    for (auto _ : state) sample.preview->ShowItem(&sample.record, index, true);
    wxFFile page(sample.preview->GetTempFile());
    state.counters["page_bytes"] = static_cast<double>(page.Length());
}
BENCHMARK(BM_PreviewShowItem)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv) {
    return RunGuiBenchmarks(argc, argv, [] {
        InitShippedResources();
        return Corekit::Get().m_opts != nullptr;
    });
}
