#include "documents/DocumentHelpers.h"

#include <wx/progdlg.h>

#include "corekit/data/BData.h"
#include "corekit/data/FieldIds.h"

namespace {
constexpr int kProgressRange = 1000;
}

bool IsTableDirty(const BData& record) { return record.IsTable() && record.GetInt(Fid::Dirty) != 0; }

void CloseProgressDialog(wxProgressDialog* dialog) {
    if (!dialog) return;
    dialog->Update(kProgressRange, wxString());
    delete dialog;  // destroys the window at once
}
