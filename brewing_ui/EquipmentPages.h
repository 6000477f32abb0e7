#pragma once

class BData;
class SGroup;
class SPanel;
class wxSizer;

// What the equipment editor page, the three set-up pages and the picker share. The set-up pages
// are templates the one pane switches between, inside a view or a dialog.
namespace equipment {

// Templates of the Equipment record type.
constexpr int kMainPage = 7430, kSetupPage1 = 9035, kSetupPage2 = 9036, kSetupPage3 = 9041, kPicker = 7458;
// The buttons that move between the pages, and Finish.
constexpr int kToPage1 = 9035, kNextToPage2 = 9036, kBackToPage1 = 9037, kBackToPage2 = 9040, kNextToPage3 = 9041,
              kToMainPage = 9043, kFinish = 7393;

// An all-purpose, partial-mash or all-grain profile has a mash tun; an extract one and the
// fermented-only kinds (cider, mead, wine) do not.
bool HasMashTun(const BData& equipment);
// The fermented-only kinds show the boil and volume details only when asked to.
bool ShowsBoil(const BData& equipment);

// A page change: the template the pane switches to and the main frame's command group that the
// view's title shows with it.
struct PageChange {
    int templateId;
    int groupId;
};
// The change a page button asks for; templateId 0 for any other control.
PageChange PageChangeFor(int controlId, const BData& equipment);
// The command group of set-up page 1 for this profile.
int Page1Group(const BData& equipment);
// Inside a view: the main frame's command group of that id in the view's title.
void ShowGroupInViewTitle(SPanel* pane, int groupId);

// The update rule of all four pages: a computed boil size is shown read-only and kept current;
// a new type (or details switch) lays the page out again.
void OnEquipmentChanged(SPanel* pane, BData* equipment, int fieldId);

// The layouts of the set-up pages and their page and Finish handlers (EquipmentSetupPages.cpp,
// EquipmentPageChanges.cpp).
wxSizer* SetupPage1Layout(SPanel* pane, BData* equipment, int flags);
wxSizer* SetupPage2Layout(SPanel* pane, BData* equipment, int flags);
wxSizer* SetupPage3Layout(SPanel* pane, BData* equipment, int flags);
bool OnPageButton(int controlId, SPanel* pane, BData* equipment);
bool OnFinish(int controlId, SPanel* pane, BData* equipment);

// Pieces of the pages: a text label item; the row that leads back to the main page.
void AddLabel(SGroup& group, int stringRid);
void AddMainPageRow(wxSizer* box, SPanel* pane, BData* equipment);

}  // namespace equipment
