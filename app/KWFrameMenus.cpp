// The frame's menu bar and the bindings that put every command on the command road.
#include "app/KWFrame.h"
#include "app/KWMenus.h"
#include "corekit/services/Corekit.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SMenu.h"

namespace {
constexpr int kOptionMenusRebuilt = 8636;

// The list control keeps the context menus by pointer, for every list of the process.
std::unique_ptr<SMenu>& RowMenu() {
    static std::unique_ptr<SMenu> menu;
    return menu;
}
std::unique_ptr<SMenu>& BackgroundMenu() {
    static std::unique_ptr<SMenu> menu;
    return menu;
}
}  // namespace

bool KWFrame::OnInitMenus() {
    // Bindings come before the static event table: every command meets the road first. A
    // rebuild binds again, so the former bindings go first.
    Unbind(wxEVT_MENU, &KWFrame::OnCommandEvent, this);
    Unbind(wxEVT_UPDATE_UI, &KWFrame::OnUpdateUI, this);
    Bind(wxEVT_MENU, &KWFrame::OnCommandEvent, this);
    Bind(wxEVT_UPDATE_UI, &KWFrame::OnUpdateUI, this);

    std::unique_ptr<wxMenuBar> bar = BuildFrameMenuBar();
    if (!IsDetached()) {
        auto row = NewMenuOf(ListRowMenuIds(), wxString());
        auto background = NewMenuOf(ListBackgroundMenuIds(), wxString());
        SListCtrl::SetItemMenu(row.get());
        SListCtrl::SetHeaderMenu(background.get());  // this library's name for the background menu
        RowMenu() = std::move(row);
        BackgroundMenu() = std::move(background);
    }
    // The frame deletes the bar it replaces. GTK has no menu bar shown without a frame.
    m_menuBar = bar.release();
    SetMenuBar(m_menuBar);
    return true;
}

void KWFrame::OnCommandEvent(wxCommandEvent& event) { OnCommand(event); }

void KWFrame::RebuildMenuBar() {
    Corekit::GetOptions().SetInt(kOptionMenusRebuilt, 1);
    OnInitMenus();
}
