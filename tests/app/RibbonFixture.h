#pragma once
// The ribbon as the user sees it: the buttons of a command page read back from its windows, in
// the notation of fixtures/ribbon.txt, and the ribbon's parts found by what they are.
#include <string>
#include <vector>
#include <wx/app.h>
#include <wx/sizer.h>

#include "app/KWFrame.h"
#include "corekit/services/IconFiles.h"
#include "corekit/ui/NotebookKit.h"
#include "corekit/ui/SButton.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SStaticLine.h"
#include "tests/app/ShellFixture.h"

namespace ribbontest {

// The icon size every button of a page takes: one size for all, or 0 for each kind its own.
inline int OwnSize(const SButton& button) {
    if (button.GetButtonStyle() & SBUTTON_LABEL_BELOW) return 32;
    return button.GetLabel().empty() ? 24 : GetIconSize();
}

inline std::string DescribeButton(const SButton& button, int size) {
    std::string out = std::to_string(button.GetId());
    if (button.GetLabel().empty())
        out += "g";
    else if (!(button.GetButtonStyle() & SBUTTON_LABEL_BELOW))
        out += "p";
    const int expected = size ? size : OwnSize(button);
    if (button.bitmapNormal.GetWidth() != expected) out += "?size" + std::to_string(button.bitmapNormal.GetWidth());
    return out;
}

inline void DescribeSizer(const wxSizer* sizer, int size, std::vector<std::string>& out);

inline std::string DescribeStack(const wxSizer* grid, int size) {
    std::vector<std::string> inner;
    DescribeSizer(grid, size, inner);
    std::string out = "[";
    for (const std::string& item : inner) out += (out.size() > 1 ? "/" : "") + item;
    return out + "]";
}

// Box sizers are the row's own; a grid is a stack of buttons.
inline void DescribeSizer(const wxSizer* sizer, int size, std::vector<std::string>& out) {
    for (const wxSizerItem* item : sizer->GetChildren()) {
        if (const wxWindow* window = item->GetWindow()) {
            if (const auto* button = dynamic_cast<const SButton*>(window))
                out.push_back(DescribeButton(*button, size));
            else if (dynamic_cast<const SStaticLine*>(window))
                out.push_back("|");
            else
                out.push_back("?" + wxString(window->GetClassInfo()->GetClassName()).ToStdString());
        } else if (const wxSizer* inner = item->GetSizer()) {
            if (dynamic_cast<const wxGridSizer*>(inner))
                out.push_back(DescribeStack(inner, size));
            else
                DescribeSizer(inner, size, out);
        }
    }
}

// The buttons a command page shows, left to right; size is the icon size every button must
// have, 0 for each kind its own.
inline std::string DescribePage(const wxWindow* page, int size = 0) {
    std::vector<std::string> items;
    if (page && page->GetSizer()) DescribeSizer(page->GetSizer(), size, items);
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : ", ") + item;
    return out;
}

// The shown button with that id below the window (the group panel keeps the buttons of the group
// it showed before, hidden, until the current event is over).
inline SButton* FindShownButton(wxWindow* root, int id) {
    for (wxWindow* child : root->GetChildren()) {
        if (!child->IsShown()) continue;
        if (auto* button = dynamic_cast<SButton*>(child); button && button->GetId() == id) return button;
        if (SButton* found = FindShownButton(child, id)) return found;
    }
    return nullptr;
}

inline NotebookKit* RibbonTabs(const KWFrame* frame) { return dynamic_cast<NotebookKit*>(frame->GetRibbonNotebook()); }

// What the ribbon panel holds from top to bottom: "tabs", "group" (the group panel) and
// "navigation".
inline std::string RibbonStack(const KWFrame* frame) {
    std::string out;
    for (const wxSizerItem* item : frame->GetRibbonPanel()->GetSizer()->GetChildren()) {
        const wxWindow* window = item->GetWindow();
        const char* part = window == frame->GetRibbonNotebook() ? "tabs"
                           : window == frame->GetGroupPanel()   ? "group"
                                                                : "navigation";
        out += (out.empty() ? "" : " ") + std::string(part);
    }
    return out;
}

// The panels the frame holds directly: the ribbon and, while an old one waits to go, its
// predecessors.
inline int RibbonPanelCount(const KWFrame* frame) {
    int count = 0;
    for (const wxWindow* child : frame->GetChildren())
        if (dynamic_cast<const SPanel*>(child)) ++count;
    return count;
}

class RibbonTest : public shelltest::ShellTest {
protected:
    // A main frame whose ribbon is built with these options.
    shelltest::ShellFrame* RibbonFrame(bool variant, bool tabs, bool navigation) {
        shelltest::SetOption(8628, variant ? 1 : 0);
        shelltest::SetOption(8951, tabs ? 1 : 0);
        shelltest::SetOption(9853, navigation ? 1 : 0);
        return NewMainFrame();
    }
    // A click on the shown button, as the button sends it after the mouse is released.
    static bool Click(wxWindow* root, int id) {
        SButton* button = FindShownButton(root, id);
        if (!button) return false;
        button->SendClick();
        return true;
    }
    static void RunIdle() {
        wxTheApp->ProcessPendingEvents();
        for (int i = 0; i < 3; ++i) wxTheApp->ProcessIdle();
    }
};

}  // namespace ribbontest
