#pragma once
// The dispatcher's library and frame with a folder of user files beside it; every message box is
// recorded with whether a progress dialog was still open when it came.
#include <string>
#include <vector>
#include <wx/filename.h>
#include <wx/progdlg.h>

#include "corekit/services/BResource.h"
#include "corekit/services/Folders.h"
#include "corekit/services/MessageBoxHook.h"
#include "support/ScratchFolder.h"
#include "support/TestSupport.h"
#include "tests/documents/dispatch/DispatchFixture.h"

namespace filestest {

struct Shown {
    wxString message;
    wxString caption;
    bool progressOpen;  // a progress dialog was still there when the box came
};

class FilesTest : public dispatchtest::DispatchTest {
protected:
    void SetUp() override {
        DispatchTest::SetUp();
        SetMessageBoxHook([this](const wxString& message, const wxString& caption, int) {
            messages.push_back({message, caption, ProgressDialogOpen()});
            return 4;
        });
        wxFileName::Mkdir(DocumentsFolder(), 0700, wxPATH_MKDIR_FULL);
    }
    void TearDown() override {
        SetMessageBoxHook(nullptr);
        DispatchTest::TearDown();
    }

    static bool ProgressDialogOpen() {
        for (wxWindow* window : wxTopLevelWindows)
            if (dynamic_cast<wxProgressDialog*>(window)) return true;
        return false;
    }
    static wxString DocumentsFolder() {
        wxString folder;
        GetUserDocumentsDir(folder);
        return folder;
    }

    // A list of the folder, as the folder tree opens it.
    SView* OpenFolderList(const BData& folder) {
        auto cmd = FrameCommand(folder.GetInt(Fid::TableType));
        cmd->tableHandle = folder.GetId();
        EXPECT_TRUE(Process(cmd));
        RunPending();
        return frame->GetActiveView();
    }
    BData NewHopsFolder(std::initializer_list<const char*> names) {
        BData folder(&Db(), Db().NewTable(100, HopsField::TypeId, L"Hops", true, 16));
        for (const char* name : names) folder.TableAppend(NewHop(name).GetId());
        return folder;
    }

    // Opens the file through the open dialog; the view it placed, null when none.
    SView* OpenThroughDialog(const wxString& path) {
        const size_t placed = frame->placements.size();
        testsupport::Answers().Choose(QuestionKind::OpenFile, path);
        EXPECT_TRUE(Process(FrameCommand(7362)));
        RunPending();
        return frame->placements.size() > placed ? frame->GetActiveView() : nullptr;
    }
    // Exports the list (7364) or its selection (7369) through the export dialog.
    void ExportThroughDialog(SView* list, int command, const wxString& path, int filterIndex) {
        testsupport::Answers().ChooseFiltered(QuestionKind::SaveFile, path, filterIndex);
        EXPECT_TRUE(Process(ViewCommand(command, list)));
        RunPending();
    }

    static std::vector<wxString> Names(const BData& folder) {
        std::vector<wxString> names;
        for (int item : folder.TableItems()) names.push_back(BData(folder.GetDb(), item).GetName());
        return names;
    }
    BData ListFolder(SView* view) { return BData(&Db(), view->GetListTable()); }

    testsupport::ScratchFolder files{"kwuserfiles"};
    std::vector<Shown> messages;
};

}  // namespace filestest
