// Filling a folder tree of 1,000 folders (ten top-level folders, each with nine sub-folders of
// ten more) holding 20,000 records: every folder sorted by name and counted, none of the
// records shown. Needs a display: run it under xvfb-run.
#include <benchmark/benchmark.h>

#include "bench/gui/GuiBenchmarkMain.h"

#include <wx/frame.h>

#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/data/BSchema.h"
#include "corekit/data/FieldIds.h"
#include "corekit/ui/STreeCtrl.h"

namespace {
constexpr int kItem = 9300;
constexpr int kName = 9301;
constexpr int kRecords = 20000;

class Library {
public:
    Library() {
        auto* item = new BSchema(&db, kItem, "Item");
        item->AddString(kName, "name", 40, "");
        root = db.NewTable(kItem, kItem, L"Library", true, 16);
        std::vector<int> folders;
        // Names in a shuffled order, so that every fill really sorts.
        auto add = [&](int parent, int n) {
            const int folder = db.NewTable(kItem, kItem, wxString::Format("Folder %04d", (n * 7919) % 1000).wc_str(),
                                           true, 16);
            BData(&db, parent).TableAppend(folder);
            BData(&db, folder).SetInt(Fid::TExpanded, n % 3 == 0 ? 1 : 0);
            folders.push_back(folder);
            return folder;
        };
        int n = 0;
        for (int top = 0; top < 10; ++top) {
            const int a = add(root, n++);
            for (int mid = 0; mid < 9; ++mid) {
                const int b = add(a, n++);
                for (int leaf = 0; leaf < 10; ++leaf) add(b, n++);
            }
        }
        for (int i = 0; i < kRecords; ++i) {
            BData record(&db, db.NewRecordById(kItem));
            record.SetString(kName, wxString::Format("Record %05d", i));
            BData(&db, folders[i % folders.size()]).TableAppend(record.GetId());
        }
        frame = new wxFrame(nullptr, wxID_ANY, "bench", wxPoint(0, 0), wxSize(400, 600));
        tree = new STreeCtrl(frame, 99, wxPoint(0, 0), wxSize(380, 580), wxTR_HAS_BUTTONS | wxTR_MULTIPLE);
        tree->showCounts = true;
        frame->Show();
    }
    ~Library() { delete frame; }

    BDb db;
    int root = 0;
    wxFrame* frame = nullptr;
    STreeCtrl* tree = nullptr;
};

void BM_FillFolderTree(benchmark::State& state) {
    Library library;
    library.tree->SetRoot("Library", &library.db, library.root);
    for (auto _ : state) library.tree->Refill();
    state.counters["folders"] = static_cast<double>(library.tree->GetCount()) - 1;
    state.counters["records"] = kRecords;
}
BENCHMARK(BM_FillFolderTree)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) { return RunGuiBenchmarks(argc, argv); }
