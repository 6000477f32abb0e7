// The pages of the Carbonation record type: the editor and the picker of the recipe's
// carbonation profile.
#include <wx/sizer.h>

#include "brewing/CarbonationSchema.h"
#include "brewing_ui/PageParts.h"
#include "brewing_ui/ProfilePickers.h"
#include "brewing_ui/RecordPages.h"
#include "corekit/data/BData.h"
#include "corekit/ui/CommandButtons.h"
#include "corekit/ui/SPanel.h"

using namespace CarbonationField;

namespace {
constexpr int kHeading = 6766;
constexpr int kEditor = 7478, kPicker = 7479;
constexpr int kNewProfile = 9881, kAddOns = 9870;

// The fields go into the sizer that IconRow returns, not into box, so they share a row with the
// icon. That row has proportion 1 and takes the page's spare height.
wxSizer* EditorLayout(SPanel* pane, BData* profile, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    wxSizer* top = pages::IconRow(pane, Type);
    auto fields = pages::Grid(kHeading);
    pages::AddFields(*fields, {Name, Kind, Temperature, PrimerName, Rate, Notes});
    pages::Place(top, *fields, pane, profile, 1);
    box->Add(top, 1, wxEXPAND, 0);
    return box;
}

// A keg carbonated by pressure takes no primer: its rate and primer name do not apply.
void EditorUpdate(SPanel* pane, BData* profile, int) {
    // Both fields are set with true as well as false, so a change back to a kind that uses primer
    // enables them again.
    const bool primer = CarbonationUsesPrimer(*profile);
    pages::Enable(pane, profile, Rate, primer);
    pages::Enable(pane, profile, PrimerName, primer);
}

// The stretch spacer takes the spare height and keeps the two buttons at the bottom of the page.
wxSizer* PickerLayout(SPanel* pane, BData* profile, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    box->AddStretchSpacer(1);
    auto buttons = pages::List(0, wxHORIZONTAL);
    for (int command : {kNewProfile, kAddOns}) AddPageButton(buttons.get(), command, 0);
    pages::Place(box, *buttons, pane, profile);
    return box;
}

// The new profile gets the editor's template, 7478, although the button sits on the picker, 7479.
bool OnNewProfile(int, SPanel* pane, BData*) {
    return pages::NewProfileFromPicker(pane, Type, kEditor, pages::LibraryName(pane, Type));
}

bool OnAddOns(int, SPanel* pane, BData*) { return pages::ShowAddOnsAndReload(pane, Type); }

}  // namespace

void AttachCarbonationPages() {
    pages::AttachPage(kEditor, EditorLayout, EditorUpdate);
    pages::AttachPage(kPicker, PickerLayout, pages::TakePickedProfile);
    // PickerLayout makes its buttons from these same ids, so a command added there needs its
    // handler attached here.
    pages::AttachHandler(kPicker, kNewProfile, OnNewProfile);
    pages::AttachHandler(kPicker, kAddOns, OnAddOns);
}
