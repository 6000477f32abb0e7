// The rules of Enter and Escape that more than the pane reads.
#include "corekit/ui/PaneKeys.h"

#include <wx/event.h>

#include "corekit/data/BData.h"
#include "corekit/services/Corekit.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SView.h"

bool HasNoModifiers(const wxKeyEvent& event) {
    return !event.ControlDown() && !event.RawControlDown() && !event.ShiftDown() && !event.AltDown() &&
           !event.MetaDown();
}

bool IgnoresEnterEscape(wxWindow* pane) {
    const SView* view = SPanel::GetParentView(pane);
    return view && view->openMode == SView::kInMainNotebook && !Corekit::Get().m_enterEscape;
}

void ApplyEnterEscapeOption(const BData& options) {
    Corekit::Get().m_enterEscape = options.GetInt(kOptionEnterEscape) != 0;
}
