// The style-guide check boxes of the general page: one box per guide the library's styles name,
// the first meaning every guide; the ticked labels are kept as a comma-separated list.
#include <algorithm>
#include <wx/checkbox.h>
#include <wx/sizer.h>

#include "app/KWOptionsPairs.h"
#include "app/KWOptionsSchemas.h"
#include "app/OptionsPages.h"
#include "brewing/Kettlewise.h"
#include "corekit/data/BData.h"
#include "corekit/ui/SPanel.h"

namespace optionspages {
namespace {
constexpr int kBorder = 2;

wxCheckBox* GuideBox(wxWindow* pane, int index) {
    return dynamic_cast<wxCheckBox*>(pane->FindWindow(kFirstGuideBox + index));
}

void OnStyleGuideCheck(wxCommandEvent& event) {
    auto* box = dynamic_cast<wxWindow*>(event.GetEventObject());
    auto* pane = box ? dynamic_cast<SPanel*>(box->GetParent()) : nullptr;
    if (!pane) return;
    if (event.GetId() == kFirstGuideBox && event.IsChecked())
        for (int i = 1; i < kMaxGuideBoxes; ++i)
            if (wxCheckBox* guide = GuideBox(pane, i)) guide->SetValue(true);
    wxString guides;
    wxCheckBox* all = GuideBox(pane, 0);
    if (!all || !all->GetValue()) {
        for (int i = 1; i < kMaxGuideBoxes; ++i) {
            wxCheckBox* guide = GuideBox(pane, i);
            if (!guide || !guide->GetValue()) continue;
            if (!guides.empty()) guides << ",";
            guides << guide->GetLabel();
        }
    }
    pane->GetWorkingCopy().SetString(OptsField::StyleGuides, guides);
}
}  // namespace

void AddStyleGuideBoxes(wxSizer* box, SPanel* pane, BData* record) {
    const std::vector<wxString>& list = StyleGuideList();
    const int count = std::min(static_cast<int>(list.size()), kMaxGuideBoxes);
    const int leftCount = (static_cast<int>(list.size()) + 1) / 2;
    const wxString chosen = record->GetStringValue(OptsField::StyleGuides);
    // The style lists read "All" (the shipped default) as every guide, as they read the empty list.
    const bool allGuides = chosen.empty() || chosen == "All";
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    auto* right = new wxBoxSizer(wxVERTICAL);
    for (int i = 0; i < count; ++i) {
        auto* check = new wxCheckBox(pane, kFirstGuideBox + i, list[i], wxDefaultPosition, wxDefaultSize, 0,
                                     wxDefaultValidator, "check");
        check->SetValue(allGuides ? i == 0 : Kettlewise::ListContainsWord(list[i], chosen));
        (i < leftCount ? left : right)->Add(check, 0, wxEXPAND | wxALL, kBorder);
    }
    columns->Add(left, 0, wxEXPAND | wxALL, kBorder);
    columns->Add(right, 0, wxEXPAND | wxALL, kBorder);
    box->Add(columns, 0, wxEXPAND | wxALL, kBorder);
    // A rebuilt page must not handle each click twice.
    pane->Unbind(wxEVT_CHECKBOX, OnStyleGuideCheck, kFirstGuideBox, kLastGuideEventId);
    pane->Bind(wxEVT_CHECKBOX, OnStyleGuideCheck, kFirstGuideBox, kLastGuideEventId);
}
}  // namespace optionspages
