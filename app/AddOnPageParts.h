#pragma once
// Small pieces the add-on page and its lists share.
#include <wx/string.h>

#include "corekit/data/BData.h"

class SAnimation;
class SListCtrl;
class SPanel;

namespace addons {

constexpr int kBusyAnimation = 8720;

// The busy animation of the page runs while this lives or until Stop.
class Busy {
public:
    explicit Busy(SPanel* page);
    ~Busy() { Stop(); }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
    void Stop();

private:
    SAnimation* m_animation = nullptr;
};

// The table a list field of the working record links to (invalid when none).
BData Table(const BData& working, int fieldId);
SListCtrl* List(SPanel* page, int fieldId);
// The first add-on of the table with exactly that name; 0 for none.
int FindByName(const BData& table, const wxString& name);
// Shows both lists again: the installed add-ons, then the available ones.
void ReloadLists(SPanel* page);
// Columns after the first as wide as their title and texts, the first taking the rest of the
// list's width; the list keeps them so as it is resized.
void FitColumns(SListCtrl* list);
void KeepColumnsFitted(SListCtrl* list);

}  // namespace addons
