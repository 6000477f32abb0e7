// The rules of Enter and Escape that more than the pane reads.
#include "corekit/ui/PaneKeys.h"

#include <wx/bookctrl.h>
#include <wx/event.h>

#include "corekit/data/BData.h"
#include "corekit/services/Corekit.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SView.h"

bool HasNoModifiers(const wxKeyEvent& event) {
    return !event.ControlDown() && !event.RawControlDown() && !event.ShiftDown() && !event.AltDown() &&
           !event.MetaDown();
}

namespace {
// A view in a tab of a notebook (the main window's), not in a window of its own. Where it was
// placed is read from the windows: a view opened in the current tab was never told.
bool IsNotebookPage(const wxWindow* view) {
    for (const wxWindow* up = view->GetParent(); up && !up->IsTopLevel(); up = up->GetParent())
        if (dynamic_cast<const wxBookCtrlBase*>(up)) return true;
    return false;
}
}  // namespace

bool IgnoresEnterEscape(wxWindow* pane) {
    const SView* view = SPanel::GetParentView(pane);
    return view && IsNotebookPage(view) && !Corekit::Get().m_enterEscape;
}

void ApplyEnterEscapeOption(const BData& options) {
    Corekit::Get().m_enterEscape = options.GetInt(kOptionEnterEscape) != 0;
}
