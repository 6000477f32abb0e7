// The Mash record type's pages: the step dialog, the mash editor and the mash picker.
#include <wx/sizer.h>

#include "brewing/MashSchema.h"
#include "brewing_ui/PageParts.h"
#include "brewing_ui/ProfilePickers.h"
#include "brewing_ui/RecordPages.h"
#include "corekit/ui/SPanel.h"

namespace {
constexpr int kPicker = 7459, kNewMash = 9882, kAddOns = 9869;

wxSizer* PickerLayout(SPanel* pane, BData* mash, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    pages::AddProfilePickerButtons(box, pane, mash, {kNewMash, kAddOns});
    return box;
}

// Both handlers only supply the mash type to helpers shared by the profile pickers; the record
// they receive is not used.
bool OnNewMash(int, SPanel* pane, BData* mash) { return pages::NewProfileFromPicker(pane, MashField::TypeId); }
bool ShowMashAddOns(int, SPanel* pane, BData* mash) { return pages::ShowAddOnsAndReload(pane, MashField::TypeId); }
}  // namespace

// The handler ids must match those that PickerLayout gives its buttons. The picker has no update
// of its own: TakePickedProfile receives its changes.
void AttachMashPages() {
    AttachMashStepDialog();
    AttachMashEditor();
    pages::AttachPage(kPicker, PickerLayout, pages::TakePickedProfile);
    pages::AttachHandler(kPicker, kNewMash, OnNewMash);
    pages::AttachHandler(kPicker, kAddOns, ShowMashAddOns);
}
