// A restored backup as the program's start and exit meet it: a switch that a kill interrupted is
// finished before the library is read, and an exit after a restore writes nothing.
#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filefn.h>

#include "brewing/HopsSchema.h"
#include "documents/RestoreSwitch.h"
#include "tests/app/AppFixture.h"

namespace app_restore_test {
using apptest::AppTest;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

struct Interrupted {};

class AppRestoreTest : public AppTest {
protected:
    void TearDown() override {
        SetLibrarySwitchStepHook({});
        AppTest::TearDown();
    }
    wxString Data(const wxString& name = {}) const { return AppDataFolder() + name; }
    // The first start, which shows the welcome notice once.
    void RunOnce() {
        testsupport::Answers().Queue(QuestionKind::Html, wxOK);
        ASSERT_TRUE(Start());
        Idle();
        CloseAndExit();
    }
    // Every file of the data folder with its bytes.
    std::map<wxString, std::string> Files() const {
        std::map<wxString, std::string> files;
        wxArrayString paths;
        wxDir::GetAllFiles(Data(), &paths, wxEmptyString, wxDIR_FILES);
        for (const wxString& path : paths) files[wxFileName(path).GetFullName()] = ReadBytes(path);
        return files;
    }
    static BData Hops() {
        BDb& db = App().document->GetDb();
        return BData(&db, db.GetTable(HopsField::TypeId));
    }
    static bool HasHop(const wxString& name) {
        BData hops = Hops();
        for (int item : hops.TableItems())
            if (BData(hops.GetDb(), item).GetStringValue(HopsField::Name) == name) return true;
        return false;
    }
};

TEST_F(AppRestoreTest, StartUpFinishesASwitchAKillInterruptedBeforeReadingTheLibrary) {
    RunOnce();
    const std::string oldHops = ReadBytes(Data("Hops.kwmx"));
    // The restored hops: the library with one more hop, as a backup would hold it.
    ASSERT_TRUE(Start());
    Idle();
    {
        BData hop(&App().document->GetDb(), App().document->GetDb().NewRecordById(HopsField::TypeId));
        hop.SetString(HopsField::Name, "Restored Hop");
        Hops().TableAddItem(hop.GetId());
    }
    App().document->SaveAll();
    const std::string restoredHops = ReadBytes(Data("Hops.kwmx"));
    App().document->ClearSaveFlag();
    CloseAndExit();
    WriteBytes(Data("Hops.kwmx"), oldHops);

    // Killed between the two renames: the old file moved aside, the restored one not yet in.
    ASSERT_TRUE(wxFileName::Mkdir(RestoreNewFolder(Data()), 0700, wxPATH_MKDIR_FULL));
    WriteBytes(RestoreNewFolder(Data()) + "Hops.kwmx", restoredHops);
    SetLibrarySwitchStepHook([](int step) {
        if (step == 2) throw Interrupted();
    });
    EXPECT_THROW(SwitchLibraryFiles(Data(), {"Hops.kwmx"}), Interrupted);
    SetLibrarySwitchStepHook({});
    ASSERT_FALSE(wxFileExists(Data("Hops.kwmx")));

    ASSERT_TRUE(Start());
    Idle();
    EXPECT_TRUE(HasHop("Restored Hop"));
    EXPECT_FALSE(wxDirExists(RestoreStagingFolder(Data())));
}

// The document's flag, cleared by a restore, holds back the exit's save of options and tables.
TEST_F(AppRestoreTest, ExitAfterARestoreClearedTheFlagWritesNothing) {
    RunOnce();
    ASSERT_TRUE(Start());
    Idle();
    {
        BData hop(&App().document->GetDb(), App().document->GetDb().NewRecordById(HopsField::TypeId));
        hop.SetString(HopsField::Name, "Changed after the restore");
        Hops().TableAddItem(hop.GetId());
    }
    Hops().SetDirty(true);
    apptest::SetOption(8216, apptest::Option(8216) + 1);
    std::map<wxString, std::string> before = Files();
    before.erase("InUse.lck");
    App().document->ClearSaveFlag();
    CloseAndExit();
    EXPECT_TRUE(Files() == before);
}
}  // namespace
