// A child process restores a backup and dies: at each step of the switch to the restored files
// (between the two renames of a file too), and at random moments of the whole restore. The
// start-up after it must find the old library or the restored one, each whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>
#include <wx/log.h>

#include "documents/DocumentHelpers.h"
#include "documents/RestoreSwitch.h"
#include "tests/documents/LibraryFixture.h"
#include "tests/documents/ZipBackupFixture.h"

namespace zip_restore_kill_test {
using ziptest::Files;
using ziptest::FolderFiles;

constexpr int kKilledAtStep = 9;
constexpr int kRandomRuns = 12;

class ZipRestoreKill : public LibraryTest {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        SetProgressDialogsShown(false);
        auto doc = LoadedDocument();
        doc->SaveAll();
        testsupport::WriteBytes(DataFile("opts.xml"), "<Options>old</Options>");
        testsupport::WriteBytes(DataFile("Kettlewise3.txt"), "settings, not a library file");
        m_old = FolderFiles(DataFolder());
        // Every file differs, and one (CloudFolder.kwmx) is new to the folder.
        std::vector<ziptest::RawEntry> entries;
        m_restored = m_old;
        for (const wxString& name : doc->BackupFileNames()) {
            const std::string bytes = "restored " + name.ToStdString() + std::string(50000, 'r');
            entries.push_back({name.ToStdString(), bytes});
            m_restored[name] = bytes;
        }
        ASSERT_FALSE(m_old.count("CloudFolder.kwmx"));
        testsupport::WriteBytes(ZipPath(), ziptest::RawZip(entries));
    }
    void TearDown() override {
        SetLibrarySwitchStepHook({});
        SetProgressDialogsShown(true);
        LibraryTest::TearDown();
    }
    wxString ZipPath() const { return m_zips / "backup.zip"; }

    // Runs the restore in a child; its exit code (kKilledAtStep when the hook ended it).
    int RestoreInChild(int killAtStep, int delayMicroseconds) {
        auto doc = LoadedDocument();
        const pid_t child = fork();
        if (child == 0) {
            wxLogNull quiet;
            SetLibrarySwitchStepHook([killAtStep](int step) {
                if (step == killAtStep) _exit(kKilledAtStep);
            });
            _exit(doc->RestoreBackup(ZipPath(), DataFolder()) ? 0 : 1);
        }
        if (delayMicroseconds >= 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds));
            kill(child, SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // What the next start-up finds, after it finished or undid the switch; then the old library
    // is laid out again for the next run.
    Files StartUpAndReset() {
        FinishLibrarySwitch(DataFolder());
        const Files found = FolderFiles(DataFolder());
        EXPECT_FALSE(wxDirExists(RestoreStagingFolder(DataFolder())));
        for (const auto& [name, bytes] : found) wxRemoveFile(DataFile(name));
        ziptest::WriteFiles(DataFolder(), m_old);
        return found;
    }

    testsupport::ScratchFolder m_zips{"kwzips"};
    Files m_old, m_restored;
};

TEST_F(ZipRestoreKill, EveryKillLeavesTheOldLibraryOrTheRestoredOneWhole) {
    int oldSeen = 0, restoredSeen = 0, steps = 0;
    for (int code = kKilledAtStep; code == kKilledAtStep; ++steps) {
        SCOPED_TRACE(steps);
        code = RestoreInChild(steps, -1);
        ASSERT_TRUE(code == kKilledAtStep || code == 0) << code;
        const Files found = StartUpAndReset();
        EXPECT_TRUE(found == m_old || found == m_restored);
        oldSeen += found == m_old;
        restoredSeen += found == m_restored;
        ASSERT_LT(steps, 200);
    }
    // The marker, two renames per existing file, one per new file, the marker's removal.
    EXPECT_GT(steps, 30);
    EXPECT_EQ(oldSeen, 1) << "only a kill before the marker gives the old library";
    EXPECT_EQ(restoredSeen, steps - 1);

    // Random moments, unpacking included.
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(RestoreInChild(-1, -1), 0);
    ASSERT_TRUE(StartUpAndReset() == m_restored);
    const auto window =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started).count();
    std::mt19937 random(47);
    for (int run = 0; run < kRandomRuns; ++run) {
        SCOPED_TRACE(run);
        RestoreInChild(-1, static_cast<int>(random() % (window + 1)));
        const Files found = StartUpAndReset();
        EXPECT_TRUE(found == m_old || found == m_restored);
    }
}
}  // namespace
