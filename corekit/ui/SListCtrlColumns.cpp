// The window half of the column set: filling a list control's columns and letting the user
// choose them.
#include <wx/listctrl.h>

#include "corekit/data/BSchema.h"
#include "corekit/data/SListColumns.h"
#include "corekit/ui/ModalRunner.h"
#include "corekit/ui/SFieldChooser.h"

void SListColumns::FillListCtrl(wxListCtrl* list) const {
    list->DeleteAllColumns();
    wxString title;
    for (int i = 0; i < GetCount(); ++i) {
        GetColumnTitle(i, title);
        list->InsertColumn(i, title, GetAlignment(i), GetWidth(i));
    }
}

bool SListColumns::Customize(wxWindow* parent, BSchema* schema) {
    std::vector<int> candidates;
    if (schema) schema->GetCompareFields(candidates);
    std::vector<int> shownIds;
    std::vector<int> shownWidths;
    GetColumns(shownIds, shownWidths);
    const int firstField = shownIds.empty() ? 0 : shownIds.front();
    const int firstWidth = shownWidths.empty() ? 0 : shownWidths.front();

    SFieldChooser chooser(parent, candidates, shownIds, kMaxChosenColumns);
    if (RunModal(chooser) != wxID_OK) return false;
    std::vector<int> chosen = chooser.GetDisplayed();
    std::vector<int> knownIds = shownIds;
    std::vector<int> knownWidths = shownWidths;
    // A list without columns could not be shown or sorted: the former first column stays.
    if (chosen.empty() && firstField) {
        chosen = {firstField};
        knownIds = {firstField};
        knownWidths = {firstWidth};
    }
    SetColumns(chosen, schema, knownIds, knownWidths);
    return true;
}
