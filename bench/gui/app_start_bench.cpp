// The program's start on a grown library (the starter library with 2,000 ingredients and 100
// recipes in the data folder): from the start of the process to a usable main window, that is
// its first idle done (the window shown) with the recipe list filled.
//
// The run settles a temporary data folder as a user's earlier start would (one start and exit),
// grows its library, then starts itself again as a child process for each measured start, so
// every figure is a whole process start: loading the program and its libraries, the toolkit,
// KWApp::OnInit and the first idle. The report preview's web view is made after the first idle;
// its figure is given beside. Then repeated starts inside one process show the program's own
// share (the toolkit and the libraries are loaded by then).
// Run by hand: xvfb-run -a build/bench/bench_app_start_bench
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>

#include "app/KWApp.h"
#include "app/KWFrame.h"
#include "bench/gui/BenchLibrary.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Folders.h"
#include "corekit/services/Settings.h"
#include "corekit/ui/Questions.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanelPreview.h"
#include "corekit/ui/SView.h"
#include "documents/DocumentHelpers.h"
#include "documents/KWDocument.h"

extern char** environ;

namespace {
constexpr const char* kChildVariable = "KW_START_BENCH_CHILD";
constexpr int kProcessStarts = 9;
constexpr int kRecipes = 100;

double MonotonicMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

KWApp& App() { return *GetKWApp(); }

// OnInit, then idle time until the main frame's first idle has shown it; false when the start
// failed or the recipe list holds fewer than that many recipes.
bool StartToUsableWindow(int recipes = kRecipes) {
    KWApp& app = App();
    if (!app.OnInit()) return false;
    KWFrame* main = app.frames.front();
    while (!main->IsShown()) app.ProcessIdle();
    SView* list = main->GetActiveView();
    return list && list->GetListCtrl() && list->GetListCtrl()->GetItemCount() >= recipes;
}

// The toolkit's events after the first idle, the window's drawing among them, until the recipe
// list's preview has its web view (made once the pane has drawn).
void RunUntilPreviewReady() {
    SView* recipes = App().frames.front()->GetActiveView();
    SPanelPreview* preview = recipes ? recipes->GetListPreview() : nullptr;
    const double start = MonotonicMs();
    while (preview && !preview->HasWebView() && MonotonicMs() - start < 10000) {
        App().Yield(true);
        App().ProcessIdle();
    }
}

// Closes what a start made without saving: the library stays as the run settled it.
void CloseWithoutSaving(bool save = false) {
    KWApp& app = App();
    if (!app.frames.empty()) app.frames.front()->Destroy();
    for (int i = 0; i < 3; ++i) app.ProcessIdle();
    app.saveFlag = save;
    app.OnExit();
    app.document.reset();
    app.lockFilePath.clear();
    app.saveFlag = true;
    app.SetTopWindow(nullptr);
}

// A measured start in a process of its own: prints the monotonic clock when the window was
// usable and when the preview's web view was there.
int ChildStart() {
    if (!StartToUsableWindow()) return 1;
    const double usable = MonotonicMs();
    RunUntilPreviewReady();
    const double preview = MonotonicMs();
    std::printf("%.3f %.3f\n", usable, preview);
    std::fflush(stdout);
    CloseWithoutSaving();
    return 0;
}

// One child start; the two figures are milliseconds since the spawn.
bool TimeProcessStart(double& usableMs, double& previewMs) {
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return false;
    path[length] = 0;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    setenv(kChildVariable, "1", 1);
    char* argv[] = {path, nullptr};
    pid_t pid = 0;
    const double spawned = MonotonicMs();
    const bool started = posix_spawn(&pid, path, &actions, nullptr, argv, environ) == 0;
    unsetenv(kChildVariable);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::string output;
    char buffer[256];
    for (ssize_t n; started && (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, n);
    close(pipeEnds[0]);
    int status = 0;
    if (!started || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    double usable = 0, preview = 0;
    if (std::sscanf(output.c_str(), "%lf %lf", &usable, &preview) != 2) return false;
    usableMs = usable - spawned;
    previewMs = preview - spawned;
    return true;
}

// The median and range of the starts, as "230 ms (210-260 ms)".
std::string Summary(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    char text[64];
    std::snprintf(text, sizeof text, "%.0f ms (%.0f-%.0f ms)", values[values.size() / 2], values.front(), values.back());
    return text;
}

void ReportProcessStarts() {
    std::vector<double> usable, preview;
    for (int run = 0; run < kProcessStarts; ++run) {
        double u = 0, p = 0;
        if (!TimeProcessStart(u, p)) {
            std::printf("a measured start failed\n");
            return;
        }
        usable.push_back(u);
        preview.push_back(p);
        std::printf("process start %d: usable main window %.0f ms, preview's web view %.0f ms\n", run + 1, u, p);
    }
    std::printf("median of %d process starts: usable main window %s, preview's web view %s\n\n", kProcessStarts,
                Summary(usable).c_str(), Summary(preview).c_str());
    std::fflush(stdout);
}

// The folder the user's earlier start settled, with the library grown.
bool PrepareDataFolder(const wxString& folder) {
    bench::UseDataFolder(folder);
    if (!StartToUsableWindow(0)) return false;  // the library is grown after this first start
    CloseWithoutSaving(true);
    return bench::BuildLibrary(folder);
}

void StartToUsableWindowInProcess(benchmark::State& state) {
    for (auto _ : state) {
        if (!StartToUsableWindow()) {
            state.SkipWithError("the start failed");
            break;
        }
        state.PauseTiming();
        CloseWithoutSaving();
        state.ResumeTiming();
    }
}
BENCHMARK(StartToUsableWindowInProcess)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(9);
}  // namespace

int main(int argc, char** argv) {
    setenv("KW_RESOURCES_DIR", KW_SOURCE_RESOURCES, 1);
    const bool child = std::getenv(kChildVariable) != nullptr;
    wxApp::SetInstance(new KWApp);
    wxInitializer toolkit(argc, argv);
    if (!toolkit.IsOk()) return 1;
    // The welcome notice and any other question answer OK at once; no progress window opens.
    SetQuestionHook([](const Question&) { return Reply{4, {}}; });
    SetProgressDialogsShown(false);
    if (child) return ChildStart();

    const wxString folder = bench::MakeTemporaryFolder("kwstartbench");
    if (!PrepareDataFolder(folder)) {
        std::printf("the data folder could not be prepared\n");
        return 1;
    }
    ReportProcessStarts();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    return 0;
}
