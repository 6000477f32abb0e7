#pragma once
// A pane on the field sample: one template over a few fields of each kind, a shown frame to
// hold the pane, and helpers that drive the toolkit the way a user and the event loop would
// (typing, keys, idle time, posted events) without waiting for anything.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include "FieldFixture.h"
#include "corekit/ui/SDialogTemplate.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SView.h"

namespace ui {
constexpr int kPaneTemplate = 7101;

// What the template's callbacks saw; every test starts from zero.
struct TemplateCalls {
    int inits = 0;
    int updates = 0;
    std::vector<int> updatedFields;
};
inline TemplateCalls& Calls() {
    static TemplateCalls calls;
    return calls;
}

// The template lives as long as the process, as real templates do; each test resets its slots.
inline SDialogTemplate& PaneTemplate() {
    static SDialogTemplate dialogTemplate(kPaneTemplate);
    return dialogTemplate;
}

// A view that records the titles it is given.
class TitleView : public SView {
public:
    explicit TitleView(wxWindow* parent) : SView(parent, wxID_ANY, sample::kRecord) {}
    void SetTitlePath(const wxString& name, bool updateHost) override {
        titles.push_back(name);
        hostUpdated = updateHost;
    }
    std::vector<wxString> titles;
    bool hostUpdated = false;
};

class PaneTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        static const int fields[] = {sample::kName, sample::kCount, sample::kGravity, kStyle, kDone, kMeasured,
                                     sample::kNotes, sample::kDoubleCount, 0};
        SDialogTemplate& dialogTemplate = PaneTemplate();
        dialogTemplate.fieldList = fields;
        dialogTemplate.layoutCallback = nullptr;
        dialogTemplate.initCallback = [](SPanel*, BData*) { ++Calls().inits; };
        dialogTemplate.updateCallback = [](SPanel*, BData*, int fieldId) {
            ++Calls().updates;
            Calls().updatedFields.push_back(fieldId);
        };
        dialogTemplate.uiUpdateCallback = nullptr;
        dialogTemplate.handlers.clear();
        dialogTemplate.SetKeyHandler(nullptr);
        m_db.FindSchema(sample::kRecord)->AddDialogTemplate(&dialogTemplate);
        m_stored = BData(&m_db, m_db.FindSchema(sample::kRecord));
        Calls() = TemplateCalls();
        m_savedEnterEscape = Corekit::Get().m_enterEscape;
    }
    void TearDown() override {
        Corekit::Get().m_enterEscape = m_savedEnterEscape;
        m_sizers.clear();
        FieldTipSwitches() = m_tips;
        // Panes free their working copies in the database, so they go before it does.
        const std::vector<wxWindow*> windows(wxTopLevelWindows.begin(), wxTopLevelWindows.end());
        for (wxWindow* window : windows) window->Destroy();
        DeletePending();
    }

    // A pane on the stored record, in the fixture's frame unless a parent is given.
    SPanel* NewPane(wxWindow* parent = nullptr, int editHandle = 0, BCommand* command = nullptr) {
        auto* pane = new SPanel(parent ? parent : m_frame, wxID_ANY);
        pane->SetData(&m_db, m_stored.GetId(), kPaneTemplate, command, editHandle);
        pane->SetSize(400, 400);
        return pane;
    }
    wxTextCtrl* Text(SPanel* pane, int id) { return dynamic_cast<wxTextCtrl*>(SPanel::FindControl(pane, id)); }

    static wxString StringOf(const BData& record, int id) {
        wxString text;
        record.GetString(id, text);
        return text;
    }

    // The user types the whole text into the control: one change event.
    static void Type(wxTextCtrl* text, const wxString& value) { text->SetValue(value); }

    // A key as it reaches the control's character handler.
    static bool Key(wxWindow* control, int keyCode, int modifiers = wxMOD_NONE) {
        wxKeyEvent key(wxEVT_CHAR);
        key.m_keyCode = keyCode;
        key.SetControlDown(modifiers & wxMOD_CONTROL);
        key.SetShiftDown(modifiers & wxMOD_SHIFT);
        key.SetAltDown(modifiers & wxMOD_ALT);
        key.SetId(control->GetId());
        key.SetEventObject(control);
        return control->GetEventHandler()->ProcessEvent(key);
    }

    // The focus moves to the control. The test display has no window manager to make the frame
    // active, so the toolkit sends no focus events itself: the child-focus notification it would
    // send goes up from the control here.
    static void Focus(wxWindow* control) {
        control->SetFocus();
        wxChildFocusEvent moved(control);
        control->GetEventHandler()->ProcessEvent(moved);
    }

    // One pass of idle time, as the event loop gives it when nothing else is waiting.
    static void Idle() {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }
    static void DeletePending() {
        for (int i = 0; i < 3; ++i) wxTheApp->ProcessIdle();
    }

    BData m_stored;
    bool m_savedEnterEscape = false;
};
}  // namespace ui
