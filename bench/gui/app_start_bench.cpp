// The program's start on an empty library: KWApp::OnInit (folders, lock file, options, texts,
// theme, the document with its starter library, the hidden main frame) up to the main frame's
// first idle, where it shows. Every run starts on fresh folders, so each is a first start.
// The process's first start is measured alone: it alone pays for the toolkit's first windows,
// as every real start does; the repeated starts after it show the program's own share.
// Run by hand: xvfb-run -a build/bench/bench_app_start_bench
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>

#include "app/KWApp.h"
#include "app/KWFrame.h"
#include "corekit/services/Folders.h"
#include "corekit/services/Settings.h"
#include "corekit/ui/Questions.h"
#include "documents/DocumentHelpers.h"
#include "documents/KWDocument.h"

namespace {
wxString FreshFolder() {
    wxString path = wxFileName::CreateTempFileName("kwstartbench");
    wxRemoveFile(path);
    return path + "/";
}

void StartsToFirstIdle(benchmark::State& state) {
    KWApp& app = *GetKWApp();
    for (auto _ : state) {
        state.PauseTiming();
        const wxString folder = FreshFolder();
        setenv("KW_APPDATA_DIR", folder.utf8_str(), 1);
        ResetFolders();
        LoadSaveSettings(false);  // no file in the fresh folder: the last run's settings go
        ResetFolders();           // that read fixed the folder uncreated; the start makes it
        state.ResumeTiming();

        if (!app.OnInit()) {
            state.SkipWithError("the start failed");
            break;
        }
        KWFrame* main = app.frames.front();
        while (!main->IsShown()) app.ProcessIdle();

        state.PauseTiming();
        main->Destroy();
        for (int i = 0; i < 3; ++i) app.ProcessIdle();
        app.document.reset();
        app.lockFilePath.clear();
        app.SetTopWindow(nullptr);
        wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
        state.ResumeTiming();
    }
}
// Registered first, so it runs while the process is still cold.
BENCHMARK(StartsToFirstIdle)->Name("FirstStartOfTheProcess")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(StartsToFirstIdle)->Name("StartToFirstIdle")->Unit(benchmark::kMillisecond)->Iterations(10);
}  // namespace

int main(int argc, char** argv) {
    setenv("KW_RESOURCES_DIR", KW_SOURCE_RESOURCES, 1);
    setenv("KW_TEMP_DIR", "/tmp", 1);
    wxApp::SetInstance(new KWApp);
    wxInitializer toolkit(argc, argv);
    if (!toolkit.IsOk()) return 1;
    // The welcome notice and any other question answer OK at once; no progress window opens.
    SetQuestionHook([](const Question&) { return Reply{4, {}}; });
    SetProgressDialogsShown(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
