// The frame's ribbon: in the main frame a notebook of command tabs (or, without tabs, the group
// panel alone) with the navigation bar; in a detached frame the command group of its view.
#include <wx/sizer.h>

#include "app/KWFrame.h"
#include "app/KWRibbonTabs.h"
#include "app/KWRibbonWindows.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/ui/NotebookKit.h"
#include "corekit/ui/SGroup.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SView.h"

namespace {
constexpr int kOptionRibbonVariant = 8628;
constexpr int kOptionRibbonTabs = 8951;
constexpr int kOptionNavigationBar = 9853;

int Option(int id) { return Corekit::GetOptions().GetInt(id); }

wxString TabLabel(const RibbonTab& tab) {
    wxString text;
    GetResourceText(tab.labelId, tab.labelIsText ? Fid::ResValue : Fid::ResShortName, text);
    return text;
}

void AddToRibbon(wxSizer* sizer, wxWindow* window) { sizer->Add(window, 0, wxEXPAND | wxALL, 0); }
}  // namespace

bool KWFrame::OnInitRibbon() {
    if (Option(kOptionRibbonVariant) != 0) return OnInitRibbonVariant();
    BuildRibbon(false);
    return true;
}

bool KWFrame::OnInitRibbonVariant() {
    BuildRibbon(true);
    return true;
}

SPanel* KWFrame::CreateNavigationBar() { return ribbonwindows::NewNavigationBar(m_ribbonPanel); }

void KWFrame::BuildRibbon(bool variant) {
    using namespace ribbonwindows;
    const RibbonLook look = variant ? RibbonLook::Variant : RibbonLook::Standard;
    // The print button stands in until a group comes: large on tab 1, else as the look's buttons.
    const int fallbackSize = variant ? SGroup::MediumIcon : SGroup::LargeIcon;
    m_ribbonNotebook = nullptr;
    m_ribbonPanel = NewRibbonPanel(this);

    if (IsDetached()) {
        m_groupPanel = m_ribbonPanel;
        MakeCommandPage(m_groupPanel);
        // A view without a command group shows the print button, as does one whose group is
        // unknown (after the assertion).
        const int groupId = GetDetachedView()->groupId;
        if (SGroup* group = groupId ? GetGroup(groupId) : nullptr) {
            ShowGroup(group);
            return;
        }
        m_groupPanel->group = BuildRibbonPrintGroup(look, fallbackSize);
        m_groupPanel->CreateControls();
        return;
    }

    auto* box = new wxBoxSizer(wxVERTICAL);
    // The variant always has the navigation bar, below the rest; the standard look above it.
    const bool navigationAbove = !variant && Option(kOptionNavigationBar) != 0;
    if (Option(kOptionRibbonTabs) != 0) {
        SPanel* navigationBar = variant ? CreateNavigationBar() : nullptr;
        NotebookKit* notebook = NewRibbonNotebook(m_ribbonPanel);
        m_ribbonNotebook = notebook;
        const std::vector<RibbonTab>& tabs = RibbonTabs(look);
        m_groupPanel = NewCommandPage(notebook, BuildRibbonPrintGroup(look, SGroup::LargeIcon));
        AddRibbonTab(notebook, m_groupPanel, TabLabel(tabs[0]), tabs[0].iconId, true);
        for (int index = 1; index < kRibbonTabCount; ++index)
            AddRibbonTab(notebook, NewCommandPage(notebook, BuildRibbonTabGroup(look, index)), TabLabel(tabs[index]),
                         tabs[index].iconId, false);
        if (variant) {
            notebook->Layout();
            AddToRibbon(box, notebook);
            AddToRibbon(box, navigationBar);
        } else {
            if (navigationAbove) AddToRibbon(box, CreateNavigationBar());
            AddToRibbon(box, notebook);
        }
    } else {
        m_groupPanel = NewCommandPage(m_ribbonPanel, BuildRibbonPrintGroup(look, fallbackSize));
        if (variant) {
            AddToRibbon(box, m_groupPanel);
            AddToRibbon(box, CreateNavigationBar());
        } else {
            if (navigationAbove) AddToRibbon(box, CreateNavigationBar());
            AddToRibbon(box, m_groupPanel);
        }
    }
    m_ribbonPanel->SetSizer(box, true);
    m_ribbonPanel->Layout();
}
