// The main frame's end removes the temporary report pages: all of them in the data folder, only
// this run's in the shared temporary folder.
#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/filename.h>

#include "corekit/services/Folders.h"
#include "corekit/ui/TempPages.h"
#include "tests/app/FrameFixture.h"

namespace temp_pages_test {
using apptest::FrameTest;
using testsupport::WriteBytes;

class TempPagesTest : public FrameTest {
protected:
    void EndMainFrame() {
        MainFrame()->Destroy();
        for (int i = 0; i < 3; ++i) wxTheApp->ProcessIdle();
    }
};

TEST_F(TempPagesTest, DataFolderReportsLoseEveryPageSubfoldersIncluded) {
    ResetFolders();
    SetDataDir(m_doc->GetDataFolder());
    const wxString reports = m_doc->GetDataFolder() + "Reports/";
    ASSERT_TRUE(wxDirExists(reports));
    wxFileName::Mkdir(reports + "sub", 0755, wxPATH_MKDIR_FULL);
    const wxString pages[] = {reports + "kwxtmp_1.htm", reports + "sub/kwxtmp_2.htm"};
    const wxString kept[] = {reports + "kwxtmp_3.html", reports + "report.htm", m_doc->GetDataFolder() + "kwxtmp_4.htm"};
    for (const wxString& path : pages) WriteBytes(path, "page");
    for (const wxString& path : kept) WriteBytes(path, "not a page of the sweep");
    EndMainFrame();
    for (const wxString& path : pages) EXPECT_FALSE(wxFileExists(path)) << path;
    for (const wxString& path : kept) EXPECT_TRUE(wxFileExists(path)) << path;
}

// A detached frame going leaves the pages that the main window's previews may still show.
TEST_F(TempPagesTest, OnlyTheMainFrameSweeps) {
    ResetFolders();
    SetDataDir(m_doc->GetDataFolder());
    const wxString page = m_doc->GetDataFolder() + "Reports/kwxtmp_5.htm";
    WriteBytes(page, "page");
    apptest::TestFrame* main = MainFrame();
    DetachedFrame(main)->Destroy();
    for (int i = 0; i < 3; ++i) wxTheApp->ProcessIdle();
    EXPECT_TRUE(wxFileExists(page));
    main->Destroy();
    for (int i = 0; i < 3; ++i) wxTheApp->ProcessIdle();
    EXPECT_FALSE(wxFileExists(page));
}

// Without a data folder the pages lie in the system's temporary folder, which other programs
// share: their files stay, and so does everything below it.
TEST_F(TempPagesTest, SharedTemporaryFolderLosesOnlyThisRunsPages) {
    ResetFolders();
    SetDataDir(Home() + "no-such-folder/");
    const wxString temp = Home() + "tmp/";
    wxString reports;
    GetReportsDir(reports);
    ASSERT_EQ(reports, temp);
    wxFileName::Mkdir(temp + "other", 0755, wxPATH_MKDIR_FULL);
    const wxString ours = temp + "kwxtmp_101.htm";
    const wxString theirs[] = {temp + "kwxtmp_202.htm", temp + "other/kwxtmp_303.htm"};
    WriteBytes(ours, "ours");
    NoteTemporaryPage(ours);
    for (const wxString& path : theirs) WriteBytes(path, "another program's");
    EndMainFrame();
    EXPECT_FALSE(wxFileExists(ours));
    for (const wxString& path : theirs) EXPECT_TRUE(wxFileExists(path)) << path;
}
}  // namespace
