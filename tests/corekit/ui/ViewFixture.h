#pragma once
// Views on a small record type (a name, a count and a version number) under the shipped
// resources, with a document that records every call a view makes of it and stores records the
// way the application's document does: a new record is kept, an edit swaps the new data into the
// stored record and keeps the before-image in the command for undo.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>
#include <wx/app.h>
#include <wx/frame.h>

#include "corekit/data/BCommand.h"
#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/data/BSchema.h"
#include "corekit/data/SListColumns.h"
#include "corekit/services/BResource.h"
#include "corekit/services/MessageBox.h"
#include "corekit/ui/SDialogTemplate.h"
#include "corekit/ui/SDocument.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SNotebook.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SView.h"
#include "support/ShippedOptions.h"
#include "support/gui/ScriptedAnswers.h"

namespace views {
constexpr int kBrew = 9450;
constexpr int kName = 9451;
constexpr int kCount = 9452;
constexpr int kVersion = 9453;

struct Call {
    std::string what;  // "process", "submit", "cancel", "save file", "update ui"
    int commandId = 0;
    int opKind = 0;
    int currentItem = 0;
    int value = 0;
};

class RecordingDocument : public SDocument {
public:
    std::vector<Call> calls;
    bool takeCommands = false;   // ProcessCommand answers true (and keeps the command)
    bool refuseSubmits = false;  // ExecuteCommand fails
    std::set<int> disabledCommands;  // UpdateCommandUI disables them
    bool fileSaves = true;       // SaveFile answers this
    bool backInView = false;     // HandlesBackInView answers this
    int wentBack = 0;
    std::vector<std::unique_ptr<BCommand>> taken;

    bool ProcessCommand(BCommand* cmd) override {
        SDocument::ProcessCommand(cmd);
        Record("process", cmd);
        if (takeCommands) taken.emplace_back(cmd);
        return takeCommands;
    }
    void CancelCommand(BCommand* cmd) override { Record("cancel", cmd); }
    bool ExecuteCommand(BCommand* cmd) override {
        Record("submit", cmd);
        if (refuseSubmits) return false;
        if (cmd->opKind == SView::kEditStored) {
            // The new data goes into the stored record; the command keeps the before-image.
            BData stored(cmd->db, cmd->currentItem);
            BData data(cmd->db, cmd->value);
            BData before(cmd->db, stored.Duplicate());
            stored.CopyFromRecord(data);
            data.CopyFromRecord(before);
            before.Delete();
        }
        return true;
    }
    bool HandlesBackInView(SView*) override { return backInView; }
    void GoBackInView(SView*) override { ++wentBack; }
    bool UpdateCommandUI(BCommand* cmd, wxUpdateUIEvent& event) override {
        Record("update ui", cmd);
        if (disabledCommands.count(cmd->commandId)) event.Enable(false);
        return true;
    }
    bool SaveFile(BData& table, const wxString&) override {
        calls.push_back({"save file", 0, 0, table.GetId(), 0});
        return fileSaves;
    }

    // The calls but the update-UI queries of idle time.
    std::vector<std::string> What() const {
        std::vector<std::string> out;
        for (const Call& call : calls)
            if (call.what != "update ui") out.push_back(call.what);
        return out;
    }
    int Count(const std::string& what) const {
        int n = 0;
        for (const Call& call : calls) n += call.what == what;
        return n;
    }
    const Call* Last(const std::string& what) const {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->what == what) return &*it;
        return nullptr;
    }

private:
    void Record(const char* what, const BCommand* cmd) {
        calls.push_back({what, cmd->commandId, cmd->opKind, cmd->currentItem, cmd->value});
    }
};

// A list view over a table; the list views of the program fill the same list side.
class ListView : public SView {
public:
    ListView(wxWindow* parent, BDb* listDb, BData& table, SListColumns* columns) : SView(parent, wxID_ANY) {
        db = listDb;
        m_list = new SListCtrl(table, columns, this, wxID_ANY, wxPoint(0, 0), wxSize(300, 200));
    }
    SListCtrl* GetListCtrl() const override { return m_list; }
    int GetListTable() const override { return m_list->GetSourceTable(); }
    void ReloadList() override {
        ++reloads;
        SView::ReloadList();
    }
    int reloads = 0;

private:
    SListCtrl* m_list;
};

// A page of a view stack that may refuse to be left by Back or Forward.
class Page : public SView {
public:
    explicit Page(wxWindow* parent) : SView(parent, wxID_ANY) {}
    bool CanLeave() override { return leave; }
    bool leave = true;
};

inline SDialogTemplate& BrewTemplate() {
    static SDialogTemplate page(kBrew);
    static const int fields[] = {kName, kCount, kVersion, 0};
    page.fieldList = fields;
    return page;
}

// Windows go before the database: panes free their working copies in it.
class ViewTest : public testsupport::ShippedOptionsTest {
protected:
    void SetUp() override {
        ShippedOptionsTest::SetUp();
        auto* schema = new BSchema(&db, kBrew, "Brew");
        schema->AddString(kName, "name", 40, "");
        schema->AddInt(kCount, "count", 0, 0);
        schema->AddDouble(kVersion, "version", 0, 1.0);
        schema->versionField = kVersion;
        BrewTemplate().handlers.clear();
        schema->AddDialogTemplate(&BrewTemplate());
        stored = NewRecord("Pale Ale", 3);
        frame = new wxFrame(nullptr, wxID_ANY, "views", wxDefaultPosition, wxSize(640, 480));
        frame->Show();
        SView::SetCloseQuestion(GetResourceString(Corekit::GetResource(), 8024), false);
    }
    void TearDown() override {
        const std::vector<wxWindow*> windows(wxTopLevelWindows.begin(), wxTopLevelWindows.end());
        for (wxWindow* window : windows) delete window;
        RunPending();
        SView::SetCloseQuestion({}, false);
        ShippedOptionsTest::TearDown();
    }

    int NewRecord(const wxString& name, int count) {
        BData record(&db, db.FindSchema(kBrew));
        record.SetString(kName, name);
        record.SetInt(kCount, count);
        return record.GetId();
    }

    // The view notebook of the test's frame; its stacks page with kBack and kForward.
    static constexpr int kBack = 7378;
    static constexpr int kForward = 7379;
    SNotebook* NewNotebook() {
        auto* notebook = new SNotebook;
        notebook->Create(frame, wxID_ANY);
        notebook->SetSize(600, 400);
        return notebook;
    }

    // An editor opened by a command of that kind on the record, registered with the document.
    SView* Editor(int opKind, int record = 0, wxWindow* parent = nullptr, int commandId = SView::kOpen,
                  SGroup* titleCommands = nullptr) {
        auto* view = new SView(parent ? parent : frame, wxID_ANY);
        doc.AddWindow(view);
        auto* cmd = new BCommand;
        cmd->commandId = commandId;
        cmd->opKind = opKind;
        cmd->db = &db;
        cmd->currentItem = record ? record : stored;
        view->CreateEditorFromCommand(cmd, kBrew, cmd->currentItem, titleCommands);
        view->SetSize(400, 300);
        return view;
    }
    // As if typed: the value reaches the working copy and its control.
    static void Edit(SView* view, int count) {
        view->GetForm()->GetWorkingCopy().SetInt(kCount, count);
        view->GetForm()->TransferData(false);
    }
    static void EditVersion(SView* view, double version) {
        view->GetForm()->GetWorkingCopy().SetDouble(kVersion, version);
        view->GetForm()->TransferData(false);
    }
    static void Press(SView* view, int commandId) {
        wxCommandEvent event(wxEVT_MENU, commandId);
        event.SetEventObject(view);
        view->ProcessWindowEvent(event);
    }
    // Deletions and calls that wait for the current event to end.
    static void RunPending() {
        for (int i = 0; i < 3; ++i) {
            wxTheApp->ProcessPendingEvents();
            wxTheApp->ProcessIdle();
        }
    }
    static testsupport::ScriptedAnswers& Answers() { return testsupport::Answers(); }

    BDb db;
    RecordingDocument doc;
    int stored = 0;
    wxFrame* frame = nullptr;
};
}  // namespace views
