// The window half of the column set: filling a list control's columns.
#include <wx/listctrl.h>

#include "corekit/data/SListColumns.h"

void SListColumns::FillListCtrl(wxListCtrl* list) const {
    list->DeleteAllColumns();
    wxString title;
    for (int i = 0; i < GetCount(); ++i) {
        GetColumnTitle(i, title);
        list->InsertColumn(i, title, GetAlignment(i), GetWidth(i));
    }
}
