// Table files against the disk: in one process and on one file of 10,000 ingredient-sized
// records, the project's load against a DOM parse (pugixml) of the same bytes, and the project's
// save against a raw write + fsync + rename of the same bytes. Each figure is the best of several
// runs; the program prints both ratios at the end.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <pugixml.hpp>
#include <string>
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

void ProjectLoad(benchmark::State& state) {
    const wxString& path = TablePath();
    for (auto _ : state) {
        Library lib;
        lib.hops.LoadAndApply(path);
        if (lib.hops.TableSize() != kRecords) state.SkipWithError("the table did not load whole");
    }
}
BENCHMARK(ProjectLoad)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(kRuns);

// Reads the file and builds its DOM, as a load does: from the disk to a tree in memory.
void DomParse(benchmark::State& state) {
    const wxString& path = TablePath();
    for (auto _ : state) {
        pugi::xml_document doc;
        const pugi::xml_parse_result parsed = doc.load_file(path.fn_str());
        if (!parsed) state.SkipWithError("pugixml could not parse the file");
        benchmark::DoNotOptimize(doc.first_child());
    }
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

// Keeps the best run of each benchmark, in seconds of real and of CPU time, beside the usual
// console output. On a shared machine the CPU time tells the program's own work apart.
class BestRunReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> best;
    std::map<std::string, double> bestCpu;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const std::string name = run.run_name.function_name;
            Keep(best, name, run.GetAdjustedRealTime() / 1e3);  // the unit is milliseconds
            Keep(bestCpu, name, run.GetAdjustedCPUTime() / 1e3);
        }
        ConsoleReporter::ReportRuns(runs);
    }

private:
    static void Keep(std::map<std::string, double>& kept, const std::string& name, double seconds) {
        if (!kept.count(name) || seconds < kept[name]) kept[name] = seconds;
    }
};

void PrintRatio(const BestRunReporter& reporter, const char* what, const std::string& project,
                const std::string& floor, const char* floorName) {
    const auto& best = reporter.best;
    const auto& cpu = reporter.bestCpu;
    if (!best.count(project) || !best.count(floor)) return;
    std::printf("%s: %.1f ms, %s %.1f ms, ratio %.2fx (CPU %.1f ms and %.1f ms)\n", what, best.at(project) * 1e3,
                floorName, best.at(floor) * 1e3, best.at(project) / best.at(floor), cpu.at(project) * 1e3,
                cpu.at(floor) * 1e3);
}
}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nfile: %d records, %lld bytes\n", kRecords,
                static_cast<long long>(wxFileName::GetSize(TablePath()).GetValue()));
    PrintRatio(reporter, "load", "ProjectLoad", "DomParse", "DOM parse");
    PrintRatio(reporter, "save", "ProjectSave", "RawWrite", "raw write");
    benchmark::Shutdown();
    return 0;
}
