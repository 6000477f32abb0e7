#include "corekit/ui/SView.h"

#include <wx/toplevel.h>

#include "corekit/data/BCommand.h"
#include "corekit/ui/SDocument.h"

SView::~SView() {
    if (document) document->RemoveWindow(windowId);
}

void SView::Update(BCommand*) { Refresh(); }

void SView::RefreshUnits(bool) { Update(nullptr); }

void SView::FillCommand(BCommand* command) {
    if (!command) return;
    command->db = db;
    command->document = document;
    command->frame = wxGetTopLevelParent(this);
    command->view = this;
    const wxWindow* focus = FindFocus();
    if (focus && IsDescendant(const_cast<wxWindow*>(focus))) command->focusId = focus->GetId();
}
