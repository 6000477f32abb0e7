// A child process changes and saves a library and is killed at a random moment; every reload
// must give the state before or after the change that was under way, never less and never an
// unreadable library.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "LibraryFixture.h"

namespace crash_safety_test {
using namespace library;

constexpr int kRuns = 200;
constexpr int kOpsPerRun = 12;

class CrashSafety : public ::testing::Test {
protected:
    TempDir data, backups;

    std::unique_ptr<Library> Open(const TempDir& dir, const TempDir& backupDir) {
        auto lib = std::make_unique<Library>();
        if (!Load(*lib, lib->hops, dir, backupDir)) lib.reset();
        return lib;
    }

    // One step of the work the child does; the same sequence every time for a given run.
    static void Step(Library& lib, int run, int op) {
        BData hops = lib.hops;
        const int size = hops.TableSize();
        switch ((run + op) % 8) {
            case 0:
            case 1: hops.TableAddItem(lib.NewHop(wxString::Format("Hop %d.%d", run, op), op)); break;
            case 2:
                if (size > 0) {
                    const wxString name = wxString::Format("Renamed %d.%d", run, op);
                    hops.TLogRename(hops.TableGetAt(0), name, 0);
                    BData(&lib.db, hops.TableGetAt(0)).SetString(kHopName, name);
                }
                break;
            case 3:
                if (size > 1) {
                    BData edited(&lib.db, BData(&lib.db, hops.TableGetAt(1)).Duplicate());
                    edited.SetDouble(kAlpha, run + op / 10.0);
                    hops.EditItem(hops.TableGetAt(1), edited.GetId());
                    edited.Delete();
                }
                break;
            case 4:
            case 6:
                if (size > 2) hops.TableDelete(0);
                break;
            case 5:
                // A change no log entry covers, written by a full save.
                hops.SortTable({op % 2 ? kHopName : -kHopName});
                hops.SaveTable(hops.GetStringValue(Fid::TxPath));
                break;
            default:
                if (size > 2) hops.TableDelete(size - 1);
                break;
        }
    }
};

TEST_F(CrashSafety, KilledWhileSavingOrAppendingNeverLosesACompletedChange) {
    {
        Library lib;
        for (const char* name : {"Cascade", "Saaz", "Fuggle"}) lib.hops.TableAppend(lib.NewHop(name));
        ASSERT_TRUE(lib.hops.SaveTable(data / "Hops.kwmx"));
    }
    std::mt19937 random(20261213);
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE(run);
        // The states the run may end in, from an uninterrupted copy of the same work.
        TempDir simData, simBackups;
        wxCopyFile(data / "Hops.kwmx", simData / "Hops.kwmx");
        std::vector<std::string> states;
        using Clock = std::chrono::steady_clock;
        const auto started = Clock::now();
        Clock::duration loading, working;
        {
            auto sim = Open(simData, simBackups);
            ASSERT_TRUE(sim);
            loading = Clock::now() - started;
            states.push_back(sim->Dump(sim->hops));
            for (int op = 0; op < kOpsPerRun; ++op) {
                Step(*sim, run, op);
                states.push_back(sim->Dump(sim->hops));
            }
        }
        working = Clock::now() - started - loading;

        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(progress[0]);
            auto lib = Open(data, backups);
            if (!lib) _exit(2);
            const char loaded = 2;
            if (write(progress[1], &loaded, 1) != 1) _exit(3);
            for (int op = 0; op < kOpsPerRun; ++op) {
                Step(*lib, run, op);
                const char done = 1;
                if (write(progress[1], &done, 1) != 1) _exit(3);
            }
            _exit(0);
        }
        close(progress[1]);
        // One run in five is killed while it loads (which may rewrite the file), the others
        // while they change and save it.
        const bool duringLoad = run % 5 == 0;
        char byte = 0;
        if (!duringLoad && read(progress[0], &byte, 1) != 1) byte = 0;
        const auto window = std::chrono::duration_cast<std::chrono::microseconds>(duringLoad ? loading : working);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % (window.count() * 3 / 2 + 50)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        int completed = 0;
        while (read(progress[0], &byte, 1) == 1) completed += byte == 1;
        close(progress[0]);
        ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << "child failed: " << WEXITSTATUS(status);

        auto reloaded = Open(data, backups);
        ASSERT_TRUE(reloaded) << "the library no longer loads";
        const std::string state = reloaded->Dump(reloaded->hops);
        const bool before = state == states[completed];
        const bool after = completed < kOpsPerRun && state == states[completed + 1];
        ASSERT_TRUE(before || after) << "after " << completed << " changes the library holds\n"
                                     << state << "\nexpected\n"
                                     << states[completed];
    }
}

}  // namespace
