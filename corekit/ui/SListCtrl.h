#pragma once
#include <vector>
#include <wx/listctrl.h>

// The list that shows a table through its column set. What commands and the document ask of
// it: the selected records and a rebuild after its columns changed.
class SListCtrl : public wxListCtrl {
public:
    using wxListCtrl::wxListCtrl;

    // Handles of the selected records in list order.
    virtual std::vector<int> GetSelectedRecords() const = 0;
    // Rebuilds the columns and reloads the rows.
    virtual void RefreshColumns() = 0;
};
