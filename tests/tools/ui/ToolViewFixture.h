#pragma once
// The dispatcher tests' library and placing frame, on a document that registers the calculators
// and has their pages attached, as the program starts it.
#include <initializer_list>
#include <utility>
#include <vector>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include "brewing_ui/PageServices.h"
#include "corekit/data/BSchema.h"
#include "corekit/ui/SDialogTemplate.h"
#include "corekit/ui/SListCtrl.h"
#include "documents/RootTables.h"
#include "support/gui/WindowActions.h"
#include "tests/documents/dispatch/DispatchFixture.h"
#include "tools/ToolBuilders.h"
#include "tools/ui/ToolPages.h"

namespace tooltest {

// Records the options pages the calculators ask the program's services for.
class RecordingOptions : public PageServices {
public:
    bool ShowOptions(int pageId) override {
        pages.push_back(pageId);
        return true;
    }
    std::vector<int> pages;
};

// The calculators this build registers, in the document's order: the slots with a builder.
inline std::vector<int> RegisteredTools() {
    std::vector<int> ids;
    for (const ToolSlot& slot : ToolBuilders())
        if (slot.build) ids.push_back(slot.toolId);
    return ids;
}

class ToolViewTest : public dispatchtest::DispatchTest {
protected:
    void SetUp() override {
        DispatchTest::SetUp();
        Reopen();
    }
    void TearDown() override {
        CloseViews();
        DispatchTest::TearDown();
    }

    // A new document on the data folder: registered, attached and loaded as at a start.
    void Reopen() {
        CloseViews();
        doc->frame = nullptr;
        DocumentBuilders builders;
        AddToolBuilders(builders);
        recording = new dispatchtest::RecordingDocument(builders, DataFolder());
        doc.reset(recording);
        AttachToolPages();
        doc->LoadData();
        doc->frame = frame;
        frame->document = doc.get();
    }

    // The tool's command as the menus send it; the view it opened in a tab of its own.
    SView* Open(int toolId) {
        SetOption(7549, 1);
        EXPECT_TRUE(Process(FrameCommand(toolId))) << toolId;
        RunPending();
        const std::vector<SView*> views = Views(toolId);
        return views.empty() ? nullptr : views.back();
    }

    BData Tools() { return Root(*doc, kToolsTable); }
    int ToolRecordCount(int toolId) {
        int count = 0;
        for (int item : Tools().TableItems()) count += Record(item).GetSchemaId() == toolId;
        return count;
    }
    // The first number the template lists for typing: stored, not an alias of another field nor a choice.
    int FirstField(int toolId) {
        const BSchema* schema = Db().FindSchema(toolId);
        const SDialogTemplate* page = schema->GetDialogTemplate(toolId);
        for (const int* id = page ? page->fieldList : nullptr; id && *id; ++id) {
            const BField* field = schema->FindField(*id);
            if (field && field->type == FieldDouble && !(field->flags & (FieldComputed | FieldAlias | FieldChoice)))
                return *id;
        }
        return 0;
    }
    static wxTextCtrl* TextControl(SView* view, int fieldId) {
        return dynamic_cast<wxTextCtrl*>(SPanel::FindControl(view, fieldId));
    }
    // The user types into the field and leaves it.
    static void TypeInto(SView* view, int fieldId, const wxString& text) {
        wxTextCtrl* control = TextControl(view, fieldId);
        ASSERT_NE(control, nullptr) << fieldId;
        control->SetFocus();
        control->SetValue(text);
        wxFocusEvent leaving(wxEVT_KILL_FOCUS, control->GetId());
        leaving.SetEventObject(control);
        control->GetEventHandler()->ProcessEvent(leaving);
    }
    static wxString Shown(SView* view, int fieldId) {
        wxTextCtrl* control = TextControl(view, fieldId);
        return control ? control->GetValue() : wxString("(no control)");
    }
    // The user picks an entry of a choice; a rebuild it asks for runs at idle time.
    static void Choose(SView* view, int id, int selection) {
        testsupport::Choose(view, id, selection);
        RunPending();
    }
    // The user ticks or clears a check box.
    static void Tick(SView* view, int id, bool on) {
        testsupport::Check(view, id, on);
        RunPending();
    }
    static bool Has(SView* view, int id) { return SPanel::FindControl(view, id) != nullptr; }
    static bool Enabled(SView* view, int id) {
        wxWindow* control = SPanel::FindControl(view, id);
        return control && control->IsEnabled();
    }
    static wxString UnitsLabel(SView* view, int fieldId) {
        wxWindow* units = view->FindWindow(fieldId + 10000);
        return units ? units->GetLabel() : wxString("(no units)");
    }
    static BData& Copy(SView* view) { return view->GetForm()->GetWorkingCopy(); }
    // The command's library picker, answered with its first row: a copy of the record the
    // picker showed, for the caller to delete; none when the list was empty.
    BData PickFirst(SView* view, int commandId) {
        BData picked;
        testsupport::ScriptedRunner runner([&](wxDialog& dialog) {
            SPanel* pane = FindPane(&dialog);
            SListCtrl* list = pane ? pane->GetPickList() : nullptr;
            if (!list || list->GetItemCount() == 0) return static_cast<int>(SPanel::kCancelId);
            list->SelectItem(0, true);
            wxListEvent selected(wxEVT_LIST_ITEM_SELECTED, list->GetId());
            selected.m_itemIndex = 0;
            selected.SetEventObject(list);
            list->GetEventHandler()->ProcessEvent(selected);
            picked = BData(&Db(), pane->GetWorkingCopy().Duplicate());
            return static_cast<int>(SPanel::kOkId);
        });
        testsupport::Click(view, commandId);
        return picked;
    }
    // Each tool's view opened, pictured under the file name and closed.
    void SavePictures(std::initializer_list<std::pair<int, const char*>> views) {
        for (const auto& [tool, file] : views) {
            SView* view = Open(tool);
            ASSERT_NE(view, nullptr) << tool;
            EXPECT_TRUE(Has(view, FirstField(tool))) << tool;
            Save(file);
            CloseView(view);
        }
    }
    // The view's close box.
    void CloseView(SView* view) {
        wxCommandEvent close(wxEVT_MENU, SView::kClose);
        close.SetEventObject(view);
        view->ProcessWindowEvent(close);
        RunPending();
    }
};

}  // namespace tooltest
