// Table files against the disk: in one process and on one file of 10,000 ingredient-sized
// records, the project's load against a DOM parse (pugixml) of the same bytes, and the project's
// save against a raw write + fsync + rename of the same bytes. Each figure is the median of
// several runs, with their range; the program prints both ratios at the end. Every side runs on
// warm memory (KeepFreedMemory).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "../HopsLibrary.h"

namespace {
using bench::kHops;
constexpr int kRecords = 10000;
constexpr int kRuns = 15;

// Every value its own, as in a real library.
struct Library : bench::HopsLibrary {
    explicit Library(int count = 0) {
        hops.SetTxLogged(false);
        for (int n = 0; n < count; ++n) {
            BData hop(&db, db.NewRecordById(kHops));
            for (int i = 0; i < 4; ++i) hop.SetString(9100 + i, wxString::Format("Hop %d & %c", n, 'A' + i));
            for (int i = 0; i < 12; ++i) hop.SetDouble(9200 + i, n * 0.37 + i * 1.25);
            hop.SetString(9300, wxString::Format(L"Record %d: floral & spicy, <late> additions at %d\u00B0C.", n,
                                                 10 + n % 12));
            hops.TableAppend(hop.GetId());
        }
    }
};

wxString Folder() {
    static const wxString folder = bench::ScratchFolder("kwratio");
    return folder;
}

// The file every benchmark reads or writes the bytes of, written once by the project's save.
const wxString& TablePath() {
    static const wxString path = [] {
        const wxString p = Folder() + "Hops.kwmx";
        Library lib(kRecords);
        lib.hops.SaveTable(p);
        lib.hops.SaveTable(p);  // as every later save writes it: no longer marked dirty
        return p;
    }();
    return path;
}

std::string FileBytes(const wxString& path) {
    std::ifstream in(path.fn_str(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool LoadOnce() {
    Library lib;
    lib.hops.LoadAndApply(TablePath());
    return lib.hops.TableSize() == kRecords;
}

// Reads the file and builds its DOM, as a load does: from the disk to a tree in memory.
bool ParseOnce() {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_file(TablePath().fn_str());
    benchmark::DoNotOptimize(doc.first_child());
    return static_cast<bool>(parsed);
}

// Fresh memory costs a page fault at its first touch, dearly on some machines. The C library maps
// large blocks (the DOM's copy of the file) afresh at each allocation and gives freed heap back,
// so one side would pay those faults at every run and the other not: here freed memory stays
// with the program, and a run before the timed ones warms it for both sides alike.
void KeepFreedMemory() {
    mallopt(M_MMAP_THRESHOLD, 32 << 20);  // the largest the C library accepts
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
}

void ProjectLoad(benchmark::State& state) {
    for (auto _ : state)
        if (!LoadOnce()) state.SkipWithError("the table did not load whole");
}
BENCHMARK(ProjectLoad)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(kRuns);

void DomParse(benchmark::State& state) {
    for (auto _ : state)
        if (!ParseOnce()) state.SkipWithError("pugixml could not parse the file");
}
BENCHMARK(DomParse)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(kRuns);

void ProjectSave(benchmark::State& state) {
    Library lib(kRecords);
    const wxString path = Folder() + "Save.kwmx";
    lib.hops.SaveTable(path);  // the file exists, so every timed save is the atomic one
    for (auto _ : state) lib.hops.SaveTable(path);
    if (FileBytes(path) != FileBytes(TablePath())) state.SkipWithError("the save wrote other bytes");
}
BENCHMARK(ProjectSave)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(kRuns);

// The floor for a crash-safe save: the same bytes to a temporary file, fsync, rename.
void RawWrite(benchmark::State& state) {
    const std::string bytes = FileBytes(TablePath());
    const std::string path = (Folder() + "Raw.kwmx").ToStdString();
    const std::string temporary = path + ".tmp";
    for (auto _ : state) {
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const bool written = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
                             ::fsync(fd) == 0;
        if (fd >= 0) ::close(fd);
        if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) state.SkipWithError("the raw write failed");
    }
}
BENCHMARK(RawWrite)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(kRuns);

// Keeps every run of each benchmark, in seconds of real and of CPU time, beside the usual
// console output. On a shared machine the CPU time tells the program's own work apart.
class RunsReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, std::vector<double>> real;
    std::map<std::string, std::vector<double>> cpu;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const std::string name = run.run_name.function_name;
            real[name].push_back(run.GetAdjustedRealTime() / 1e3);  // the unit is milliseconds
            cpu[name].push_back(run.GetAdjustedCPUTime() / 1e3);
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

struct Figure {
    double median, low, high;
};

Figure FigureOf(std::vector<double> seconds) {
    std::sort(seconds.begin(), seconds.end());
    const size_t n = seconds.size();
    const double median = n % 2 ? seconds[n / 2] : (seconds[n / 2 - 1] + seconds[n / 2]) / 2;
    return {median * 1e3, seconds.front() * 1e3, seconds.back() * 1e3};
}

void PrintRatio(const RunsReporter& reporter, const char* what, const std::string& project, const std::string& floor,
                const char* floorName) {
    if (!reporter.real.count(project) || !reporter.real.count(floor)) return;
    const Figure ours = FigureOf(reporter.real.at(project));
    const Figure theirs = FigureOf(reporter.real.at(floor));
    std::printf("%s: median %.1f ms (%.1f-%.1f), %s median %.1f ms (%.1f-%.1f), ratio %.2fx (CPU medians %.1f ms and "
                "%.1f ms)\n",
                what, ours.median, ours.low, ours.high, floorName, theirs.median, theirs.low, theirs.high,
                ours.median / theirs.median, FigureOf(reporter.cpu.at(project)).median,
                FigureOf(reporter.cpu.at(floor)).median);
}
}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    KeepFreedMemory();
    if (!LoadOnce() || !ParseOnce()) {
        std::fprintf(stderr, "The table did not load whole, or pugixml could not parse it.\n");
        return 1;
    }
    RunsReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nfile: %d records, %lld bytes\n", kRecords,
                static_cast<long long>(wxFileName::GetSize(TablePath()).GetValue()));
    PrintRatio(reporter, "load", "ProjectLoad", "DomParse", "DOM parse");
    PrintRatio(reporter, "save", "ProjectSave", "RawWrite", "raw write");
    benchmark::Shutdown();
    return 0;
}
