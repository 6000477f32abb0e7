// A child process saves the library, autosaves, archives recipes and purges the archive, and is
// killed at a random moment; every reload must load without a message, hold the hops before or
// after the change under way, and list only archive entries whose copies are there.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>
#include <wx/dir.h>

#include "corekit/services/Corekit.h"
#include "documents/DocumentHelpers.h"
#include "documents/RecipeArchive.h"
#include "recipe/RecipeSchema.h"
#include "support/TestSupport.h"
#include "tests/documents/LibraryFixture.h"

namespace library_crash_test {
// Each run is killed at a different random delay, so more runs cover more points of the work.
constexpr int kRuns = 40;
// Must agree with the switch in Step, whose default branch is step 5, the purge.
constexpr int kSteps = 6;

// Copies the files at the top of a folder and then its Archive folder, the only subfolder it
// follows. Both paths must end in a slash, because file names are appended to them directly.
void CopyFolder(const wxString& from, const wxString& to) {
    if (!wxDirExists(to)) wxMkdir(to);
    wxArrayString files;
    wxDir::GetAllFiles(from, &files, wxEmptyString, wxDIR_FILES);
    for (const wxString& file : files) wxCopyFile(file, to + wxFileName(file).GetFullName());
    if (wxDirExists(from + "Archive/")) CopyFolder(from + "Archive/", to + "Archive/");
}

class LibraryCrash : public LibraryTest {
protected:
    // One step of the child's work; the hops change at step 0, the archive at steps 3 to 5.
    static void Step(KWDocument& doc, int step) {
        BDb& db = doc.GetDb();
        switch (step) {
            case 0: {
                BData hop(&db, db.NewRecordById(HopsField::TypeId));
                hop.SetString(HopsField::Name, "Killed Hop");
                BData(&db, db.GetTable(HopsField::TypeId)).TableAddItem(hop.GetId());
                // Marks the recipes as changed too, so that the save has more than the hops to
                // write.
                BData(&db, db.GetTable(RecipeField::TypeId)).SetDirty(true);
                doc.SaveAllTables();
                break;
            }
            case 1:
            case 2: doc.AutoSave(); break;
            case 3:
            case 4: {
                BData recipes(&db, db.GetTable(RecipeField::TypeId));
                // Steps 3 and 4 archive the first and the second entry of the recipe table.
                ArchiveRecipe(BData(&db, recipes.TableGetAt(step - 3)), "Edited", "/");
                break;
            }
            default: {
                Corekit::GetOptions().SetInt(9086, 0);
                // Moves the clock two days on and, with option 9086 at 0, makes every entry due
                // for the purge. Both changes live in the memory of the process, so a child that
                // makes them leaves its parent untouched.
                testsupport::SetNowMs(testsupport::kTestNowMs + 2 * 86400000LL);
                BData archive(&db, db.GetTable(ArchiveField::TypeId));
                PurgeArchive(archive);
            }
        }
    }
};

// A first run without interruption records what each step should leave; then forty children do the
// same work on fresh copies of the library and are killed on the way. What the folder holds
// afterwards is compared with the recorded states.
TEST_F(LibraryCrash, KilledWhileSavingArchivingOrPurgingLosesNothing) {
    testsupport::ScratchFolder pristine("kwpristine");
    {
        auto doc = LoadedDocument();  // the starter library, archived once
        doc->SaveAll();
    }
    CopyFolder(DataFolder(), pristine.Path());
    Corekit::GetOptions().SetInt(8215, 1);
    Corekit::GetOptions().SetInt(8216, 10);
    SetProgressDialogsShown(false);

    // The archive's size after each step, and how long the work takes uninterrupted.
    std::vector<int> archiveSizes;
    std::chrono::steady_clock::duration working{};
    int hopsBefore = 0;
    {
        testsupport::ScratchFolder run("kwrun");
        CopyFolder(pristine.Path(), run.Path());
        auto doc = std::make_unique<KWDocument>(DocumentBuilders{}, run.Path());
        doc->LoadData();
        hopsBefore = BData(&doc->GetDb(), doc->GetDb().GetTable(HopsField::TypeId)).TableSize();
        BData archive(&doc->GetDb(), doc->GetDb().GetTable(ArchiveField::TypeId));
        // Index 0 is the size before any step, so archiveSizes[n] is the size after n completed
        // steps.
        archiveSizes.push_back(archive.TableSize());
        const auto started = std::chrono::steady_clock::now();
        for (int step = 0; step < kSteps; ++step) {
            Step(*doc, step);
            archiveSizes.push_back(archive.TableSize());
        }
        working = std::chrono::steady_clock::now() - started;
        // The run above happened in this process and moved the clock and the option; both go back
        // before any child inherits them.
        testsupport::SetNowMs(testsupport::kTestNowMs);
        Corekit::GetOptions().SetInt(9086, 12);
    }
    ASSERT_EQ(archiveSizes.back(), 0);

    // A fixed seed repeats the same delays, though the exact point of the kill still depends on
    // scheduling.
    std::mt19937 random(20261214);
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE(run);
        testsupport::ScratchFolder folder("kwrun");
        CopyFolder(pristine.Path(), folder.Path());
        auto doc = std::make_unique<KWDocument>(DocumentBuilders{}, folder.Path());
        // Loaded before the fork, so that the delay measures only the child's work and not its
        // loading.
        doc->LoadData();
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(progress[0]);
            for (int step = 0; step < kSteps; ++step) {
                Step(*doc, step);
                const char done = 1;
                // One byte is sent after each finished step. A kill between the step and the write
                // leaves the count one short, which the checks below allow for.
                if (write(progress[1], &done, 1) != 1) _exit(3);
            }
            // Ends the child without destructors or exit handlers, which would otherwise run the
            // test program's clean-up a second time.
            _exit(0);
        }
        // The parent must close its own writing end, or the read loop below would never see the
        // end of the pipe.
        close(progress[1]);
        const auto window = std::chrono::duration_cast<std::chrono::microseconds>(working).count();
        // The delay reaches half as far again as the measured time: for 2000 microseconds it lies
        // between 0 and 3049. Some children therefore finish before the kill, which then changes
        // nothing.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % (window * 3 / 2 + 50)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        int completed = 0;
        char byte = 0;
        while (read(progress[0], &byte, 1) == 1) ++completed;
        close(progress[0]);
        // Death by the signal and a normal end with 0 are both fine; only another exit code means
        // that the child could not do its work.
        ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << "child failed: " << WEXITSTATUS(status);
        doc.reset();

        testsupport::Failures().Clear();
        auto reloaded = std::make_unique<KWDocument>(DocumentBuilders{}, folder.Path());
        reloaded->LoadData();
        EXPECT_TRUE(testsupport::Failures().errors.empty()) << testsupport::JoinedLines(testsupport::Failures().errors);
        BDb& db = reloaded->GetDb();
        const int hops = BData(&db, db.GetTable(HopsField::TypeId)).TableSize();
        // Without a reported step the save of the hops may or may not have taken effect. Once step
        // 0 is reported, the new hop must be there.
        if (completed == 0)
            EXPECT_TRUE(hops == hopsBefore || hops == hopsBefore + 1) << hops;
        else
            EXPECT_EQ(hops, hopsBefore + 1);
        BData archive(&db, db.GetTable(ArchiveField::TypeId));
        const int size = archive.TableSize();
        // With 3 steps reported, the fourth may be done or not, so the sizes at index 3 and 4 are
        // both right. After all six there is no next state, and the test on completed keeps the
        // index within the vector.
        EXPECT_TRUE(size == archiveSizes[completed] || (completed < kSteps && size == archiveSizes[completed + 1]))
            << "after " << completed << " steps the archive lists " << size;
        for (int entry : archive.TableItems()) {
            const int copy = LoadArchivedRecipe(BData(&db, entry));
            EXPECT_NE(copy, 0) << BData(&db, entry).GetStringValue(ArchiveField::File);
            // Loading makes a new record, which is only needed to prove that the copy can be read.
            BData(&db, copy).Delete();
        }
    }
    SetProgressDialogsShown(true);
}
}  // namespace
