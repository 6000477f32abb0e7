#pragma once
// The loaded starter library with a frame that places views the way the application's frame
// does (a notebook of view stacks, frames of their own) and records every call the document
// makes of it; the pop-up menus, the browser and the questions answer from scripts.
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/filefn.h>

#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/ui/Browser.h"
#include "corekit/ui/ModalRunner.h"
#include "corekit/ui/NotebookKit.h"
#include "corekit/ui/SFrame.h"
#include "corekit/ui/SNotebook.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SView.h"
#include "corekit/ui/SViewList.h"
#include "documents/DispatchRules.h"
#include "documents/DocumentFrame.h"
#include "support/Screenshot.h"
#include "support/gui/ScriptedAnswers.h"
#include "tests/documents/CommandFixture.h"

namespace dispatchtest {

struct Popup {
    int command;
    std::vector<int> items;
    wxString title;
};

class PlacingFrame : public SFrame, public DocumentFrame {
public:
    explicit PlacingFrame(SDocument* doc) : SFrame(nullptr, "Kettlewise", doc) {
        notebook = new SNotebook;
        notebook->Create(this, wxID_ANY);
        notebook->SetSize(780, 560);
        Show();
    }

    SView* GetActiveView() override {
        if (SViewList* stack = GetCurrentViewList()) return dynamic_cast<SView*>(stack->TopPage());
        return nullptr;
    }
    SViewList* GetCurrentViewList() override { return dynamic_cast<SViewList*>(notebook->GetCurrentPage()); }
    SNotebook* GetNotebook() override { return notebook; }
    void AddViewPage(SView* view) override {
        placements.push_back("new tab");
        NewTab(view, view->openAfterCurrent);
    }
    void ShowView(SView* view) override {
        placements.push_back("same tab");
        if (SViewList* stack = GetCurrentViewList()) {
            document->AddWindow(view);
            stack->Push(view);
        } else {
            NewTab(view, false);
        }
    }
    void OpenViewInNewFrame(SView* view) override {
        placements.push_back("own window");
        auto* own = new SFrame(this, view->GetTitle(), nullptr);
        view->Reparent(own);
        own->view = view;
        document->AddWindow(view);
        own->Show();
    }
    bool ShowOptions(int page) override {
        optionPages.push_back(page);
        return true;
    }
    void EditFavorites(int id) override { favorites.push_back(id); }
    bool CheckCloudQuota(int) override { return cloudRoom; }

    SViewList* NewTab(SView* view, bool afterCurrent) {
        auto* stack = new SViewList;
        stack->Create(notebook->GetKit(), wxID_ANY, 7378, 7379);
        view->Reparent(stack);
        document->AddWindow(view);
        stack->Push(view);
        notebook->AddPage(stack, view->GetTitle().wc_str(), view->viewType, true, afterCurrent);
        return stack;
    }
    size_t TabCount() const { return notebook->GetKit()->GetPageCount(); }
    SView* TopOfTab(size_t index) const {
        auto* stack = dynamic_cast<SViewList*>(notebook->GetKit()->GetPage(index));
        return stack ? dynamic_cast<SView*>(stack->TopPage()) : nullptr;
    }
    int CurrentTab() const { return notebook->GetKit()->GetSelection(); }

    SNotebook* notebook = nullptr;
    std::vector<std::string> placements;
    std::vector<int> optionPages;
    std::vector<int> favorites;
    bool cloudRoom = true;
};

// The application's document, recording the commands that reach execution.
class RecordingDocument : public KWDocument {
public:
    using KWDocument::KWDocument;
    bool ExecuteCommand(BCommand* cmd) override {
        executed.push_back(cmd->commandId);
        return KWDocument::ExecuteCommand(cmd);
    }
    std::vector<int> executed;
};

class DispatchTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        doc.reset();
        recording = new RecordingDocument(DocumentBuilders{}, DataFolder());
        doc.reset(recording);
        doc->LoadData();
        frame = new PlacingFrame(doc.get());
        doc->frame = frame;
        m_previousShower = dispatch::SetPopupShower(
            [this](BCommand& cmd, const std::vector<int>& items, const wxString& title) {
                popups.push_back({cmd.commandId, items, title});
            });
        SetBrowserLauncher([this](const wxString& url) {
            urls.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        for (auto it = m_changedOptions.rbegin(); it != m_changedOptions.rend(); ++it)
            Corekit::GetOptions().SetInt(it->first, it->second);
        SetBrowserLauncher({});
        dispatch::SetPopupShower(m_previousShower);
        doc->frame = nullptr;
        frame->Destroy();
        RunPending();
        CommandTest::TearDown();
    }
    static void RunPending() {
        for (int i = 0; i < 3; ++i) {
            wxTheApp->ProcessPendingEvents();
            wxTheApp->ProcessIdle();
        }
    }
    // Set for this test only: the options record is shared by the tests of the program.
    void SetOption(int id, int value) {
        m_changedOptions.emplace_back(id, Corekit::GetOptions().GetInt(id));
        Corekit::GetOptions().SetInt(id, value);
    }

    // A command as the frame issues it, with nothing selected.
    std::unique_ptr<BCommand> FrameCommand(int id) {
        auto cmd = std::make_unique<BCommand>();
        cmd->commandId = id;
        cmd->frame = frame;
        cmd->db = &Db();
        return cmd;
    }
    // A command of the view, as the view fills it.
    std::unique_ptr<BCommand> ViewCommand(int id, SView* view) {
        auto cmd = FrameCommand(id);
        view->FillCommand(cmd.get());
        cmd->commandId = id;
        cmd->frame = frame;
        return cmd;
    }
    // Dispatches; answering true the document owns the command, else it stays the test's.
    bool Process(std::unique_ptr<BCommand>& cmd) {
        if (!doc->ProcessCommand(cmd.get())) return false;
        cmd.release();
        return true;
    }
    bool Process(std::unique_ptr<BCommand>&& cmd) { return Process(cmd); }

    // Opens the list of a root table through the dispatcher; the view it placed.
    SView* OpenList(int table) {
        EXPECT_TRUE(Process(FrameCommand(table))) << table;
        RunPending();
        return frame->GetActiveView();
    }
    std::unique_ptr<BCommand> OpenCommand(int id, const BData& record) {
        auto cmd = FrameCommand(id);
        cmd->currentItem = record.GetId();
        cmd->selectionCount = 1;
        return cmd;
    }
    BData FirstRecipe() {
        for (int item : Recipes().TableItems())
            if (!Record(item).IsTable()) return Record(item);
        return BData();
    }
    // Runs modal dialogs with the answer; `edit` changes the dialog's record first.
    static ModalRunner Modal(int answer, std::function<void(SPanel&)> edit = {}) {
        return SetModalRunner([answer, edit](wxDialog& dialog) {
            if (edit)
                if (SPanel* pane = FindPane(&dialog)) edit(*pane);
            return answer;
        });
    }
    static SPanel* FindPane(wxWindow* window) {
        for (wxWindow* child : window->GetChildren()) {
            if (auto* pane = dynamic_cast<SPanel*>(child); pane && pane->HasData()) return pane;
            if (SPanel* inner = FindPane(child)) return inner;
        }
        return nullptr;
    }
    // A picture of the frame as laid out now, in the tests' screenshots folder.
    void Save(const char* name) {
        RunPending();
        frame->Layout();
        RunPending();
        const wxString file = wxGetCwd() + "/screenshots/" + name;
        EXPECT_TRUE(testsupport::SaveScreenshot(frame, file)) << file;
    }
    // Closes every view opened so far.
    void CloseViews() {
        while (frame->TabCount() > 0) frame->notebook->DestroyPage(frame->notebook->GetKit()->GetPage(0));
        for (wxWindow* child : frame->GetChildren())
            if (auto* own = dynamic_cast<SFrame*>(child)) own->Destroy();
        RunPending();
    }
    // The registered views of the document, of every kind.
    std::vector<SView*> Views(int viewType) {
        std::vector<SView*> found;
        for (wxWindow* window : wxTopLevelWindows) Collect(window, viewType, found);
        return found;
    }

    RecordingDocument* recording = nullptr;  // the document, owned by doc
    PlacingFrame* frame = nullptr;
    std::vector<Popup> popups;
    std::vector<wxString> urls;

private:
    void Collect(wxWindow* window, int viewType, std::vector<SView*>& found) {
        if (auto* view = dynamic_cast<SView*>(window))
            if (view->GetViewType() == viewType && doc->IsWindowOpen(view)) found.push_back(view);
        // A frame of its own is a child of the main frame and a top-level window: visited once.
        for (wxWindow* child : window->GetChildren())
            if (!child->IsTopLevel()) Collect(child, viewType, found);
    }
    dispatch::PopupShower m_previousShower;
    std::vector<std::pair<int, int>> m_changedOptions;
};
}  // namespace dispatchtest
