// The pane run as a modal dialog on a duplicate of its record, and the fitting of windows to
// the display.
#include <algorithm>
#include <memory>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/sizer.h>

#include "corekit/data/BDb.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Failure.h"
#include "corekit/ui/BResourceIcons.h"
#include "corekit/ui/ModalRunner.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/STheme.h"

namespace {
constexpr long kUpdateIntervalMs = 200;
constexpr int kDialogMargin = 20;
constexpr int kMinDialogSide = 30;

// The update interval of the toolkit's user-interface events while a dialog runs.
class UpdateInterval {
public:
    explicit UpdateInterval(long ms) : m_saved(wxUpdateUIEvent::GetUpdateInterval()) {
        wxUpdateUIEvent::SetUpdateInterval(ms);
    }
    ~UpdateInterval() { wxUpdateUIEvent::SetUpdateInterval(m_saved); }

private:
    long m_saved;
};

wxRect WorkArea(wxWindow* parent) {
    wxWindow* main = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    int index = main ? wxDisplay::GetFromWindow(main) : wxNOT_FOUND;
    if (index == wxNOT_FOUND && parent) index = wxDisplay::GetFromWindow(parent);
    if (index == wxNOT_FOUND) index = 0;
    return wxDisplay(static_cast<unsigned>(index)).GetClientArea();
}

// The size the user left a dialog at, kept in two options of the options record; false when
// they keep none. Dialogs of different layouts share the options, so a remembered size never
// makes this one smaller than its layout needs: its buttons stay inside.
bool RestoreDialogSize(wxDialog& dialog, int widthOption, int heightOption) {
    if (!widthOption || !heightOption) return false;
    const int width = Corekit::GetOptions().GetInt(widthOption);
    const int height = Corekit::GetOptions().GetInt(heightOption);
    if (width <= 0 || height <= 0) return false;
    const wxSize needed = dialog.GetSize();
    dialog.SetSize(std::max(width, needed.x), std::max(height, needed.y));
    return true;
}

// A picker stands in the middle of the display whatever window asked for it.
void CentreOnDisplay(wxDialog& dialog, wxWindow* parent) {
    wxPoint pos;
    wxSize size = dialog.GetSize();
    SPanel::FitToDisplay(parent, pos, size, true);
    dialog.SetSize(wxRect(pos, size));
}

void StoreDialogSize(const wxDialog& dialog, int widthOption, int heightOption) {
    if (!widthOption || !heightOption) return;
    const wxSize size = dialog.GetSize();
    Corekit::GetOptions().SetInt(widthOption, size.x);
    Corekit::GetOptions().SetInt(heightOption, size.y);
}
}  // namespace

bool SPanel::FitToArea(const wxRect& area, wxPoint& pos, wxSize& size, bool centre) {
    const wxSize wanted = size;
    size.x = std::min(size.x, area.width);
    size.y = std::min(size.y, area.height);
    if (centre) {
        pos = area.GetPosition() + wxPoint((area.width - size.x) / 2, (area.height - size.y) / 2);
    } else {
        pos.x = std::max(area.x, std::min(pos.x, area.GetRight() + 1 - size.x));
        pos.y = std::max(area.y, std::min(pos.y, area.GetBottom() + 1 - size.y));
    }
    return size.x < wanted.x || size.y < wanted.y;
}

bool SPanel::FitToDisplay(wxWindow* parent, wxPoint& pos, wxSize& size, bool centre) {
    return FitToArea(WorkArea(parent), pos, size, centre);
}

int SPanel::ShowModal(wxWindow* parent, BDb* db, int recordHandle, int templateId, const wxString& title,
                      BData* list, bool onlyClose, BFilter* filter) {
    if (recordHandle) m_record.Attach(db, recordHandle);
    closeOnly = onlyClose;
    listData = list;
    themeStyle = 4;
    Theme().SetStyle(this, themeStyle);
    if (!m_record.IsValid()) {
        SAssert(false, "Corekit/SPanel", 1153, __DATE__);
        return kCancelId;
    }
    if (templateId == 0) return kCancelId;
    Hide();
    wxDialog dialog(parent, templateId, title, wxDefaultPosition, wxDefaultSize,
                    wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER, "dialog");
    if (std::unique_ptr<wxIconBundle> icons = ResourceIcons().GetIconBundle(templateId)) dialog.SetIcons(*icons);
    wxWindow* formerParent = GetParent();
    Reparent(&dialog);
    buttonBar = true;
    // The working copy is a fresh duplicate; the controls are built on it, in the dialog.
    SetData(db, m_record.GetId(), templateId, GetCommand());
    SListCtrl* pickList = GetPickList();
    if (!pickList) {
        wxPoint pos;
        wxSize size = GetBestSize() + wxSize(kDialogMargin, kDialogMargin);
        if (!FitToDisplay(parent, pos, size, true))
            dialog.SetWindowStyleFlag(dialog.GetWindowStyleFlag() & ~wxRESIZE_BORDER);
    }
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(this, 1, wxEXPAND, 0);
    // SetData has shown the values; only a caller's filter can change the pick since.
    if (pickList && filter) {
        pickList->AddFilter(filter);
        PickFirstRow();
        UpdateDisplay();
    }
    // Shown before the dialog is sized: a sizer leaves hidden windows out of its minimum, and
    // the dialog is not on screen yet.
    Show();
    dialog.SetSizer(sizer);
    dialog.SetClientSize(GetSizer() ? GetSizer()->GetMinSize() : GetBestSize());
    dialog.Layout();
    if (!pickList) {
        wxPoint pos;
        wxSize size = dialog.GetBestSize() + wxSize(kDialogMargin, kDialogMargin);
        size.IncTo(wxSize(kMinDialogSide, kMinDialogSide));
        if (FitToDisplay(parent, pos, size, true)) {
            SetWindowStyleFlag(GetWindowStyleFlag() | wxHSCROLL | wxVSCROLL);
            SetScrollRate(10, 10);
        }
        dialog.SetSize(wxRect(pos, size));
    }
    const bool sizeRestored = RestoreDialogSize(dialog, sizeWidthOptionId, sizeHeightOptionId);
    if (pickList)
        CentreOnDisplay(dialog, parent);
    else if (sizeRestored)
        dialog.Centre(wxBOTH);
    TransferData(false);
    UpdateControls(0);
    // The user starts in the picker's search field or the first field, never on the pane.
    if (pickList)
        pendingFocusId = kSearchId;
    else
        FocusFirst(false);
    int result = kCancelId;
    {
        UpdateInterval interval(kUpdateIntervalMs);
        result = RunModal(dialog);
    }
    StoreDialogSize(dialog, sizeWidthOptionId, sizeHeightOptionId);
    if (result == kOkId) m_record.CopyFrom(m_workingCopy.GetId());
    Hide();
    dialog.SetSizer(nullptr);
    // The controls end with the dialog: moving them back under a window on screen would make
    // the toolkit restyle each of them only for the caller to destroy the pane.
    if (embeddedWindow && IsDescendant(embeddedWindow)) embeddedWindow = nullptr;
    if (activeChild && IsDescendant(activeChild)) activeChild = nullptr;
    SetSizer(nullptr);
    DestroyChildren();
    Reparent(formerParent);
    return result;
}
