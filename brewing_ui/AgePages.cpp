// The Age record type's pages: the profile page with its temperature graph and one pair of
// rows per stage shown, and the picker of the recipe's age profile.
#include <wx/sizer.h>

#include "brewing/AgeSchema.h"
#include "brewing_ui/PageParts.h"
#include "brewing_ui/ProfileGraphs.h"
#include "brewing_ui/ProfilePickers.h"
#include "brewing_ui/RecordPages.h"
#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/ui/BResourceIcons.h"
#include "corekit/ui/SGraph.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SStaticBitmap.h"

using namespace AgeField;

namespace {
constexpr int kProfileHeading = 6771, kStagesHeading = 6772;
constexpr int kGraph = 8135;
constexpr int kGraphWidth = 375, kGraphHeight = 200, kGraphXStep = 20, kGraphYStep = 25;
constexpr int kPicker = 7483, kNewAge = 9880, kAddOns = 9871;
constexpr int kGap = 2;

struct Stage {
    int minCount, days, start, end;
};
// The stages in order; a stage shows when the stage count index reaches its minimum. The aging
// period always shows.
constexpr Stage kStages[] = {{0, PrimaryDays, PrimaryTemp, PrimaryEndTemp},
                             {1, SecondaryDays, SecondaryTemp, SecondaryEndTemp},
                             {2, TertiaryDays, TertiaryTemp, TertiaryEndTemp},
                             {3, FourthDays, FourthTemp, FourthEndTemp},
                             {0, AgeDays, AgeStartTemp, AgeEndTemp}};

wxSize GraphSize() {
    const int scale = Corekit::Get().m_scale;
    if (scale <= 1000) return {kGraphWidth, kGraphHeight};
    return {scale * kGraphWidth / 1000, scale / 5};
}

void AddPart(wxSizer* box, wxSizer* part) { box->Add(part, 0, wxEXPAND | wxALL, kGap); }

wxSizer* Header(SPanel* pane, BData* age) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    wxBitmap icon;
    if (ResourceIcons().GetLargeIcon(Type, icon)) {
        row->Add(new SStaticBitmap(pane, wxID_ANY, icon), 0, wxALIGN_CENTER_VERTICAL, 0);
        row->AddSpacer(kGap);
    }
    SGroup profile(0, ResourceText(kProfileHeading).wc_str(), wxVERTICAL, kGap,
                   SGroup::TwoColumns | SGroup::HeadingInBox);
    pages::AddFields(profile, {Name, StageCount});
    row->Add(profile.CreateSizer(pane, age, 0), 1, wxEXPAND, 0);
    return row;
}

// Four columns: days and start temperature on a stage's first row, its end temperature under
// the start on the second.
wxSizer* StageGrid(SPanel* pane, BData* age) {
    const int count = age->GetInt(StageCount);
    SGroup grid(2 * count + 4, 4, ResourceText(kStagesHeading).wc_str(), SGroup::TwoColumns | SGroup::HeadingInBox);
    for (const Stage& stage : kStages) {
        if (count < stage.minCount) continue;
        pages::AddFields(grid, {stage.days, stage.start});
        grid.AddSpacer();
        pages::AddFields(grid, {stage.end});
    }
    return grid.CreateSizer(pane, age, 0);
}

wxSizer* AgePageLayout(SPanel* pane, BData* age, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    AddPart(box, Header(pane, age));
    auto* graph = new SGraph(pane, kGraph, wxDefaultPosition, GraphSize());
    graph->xStep = kGraphXStep;
    graph->yStep = kGraphYStep;
    box->Add(graph, 0, wxEXPAND | wxALL, kGap);
    AddPart(box, StageGrid(pane, age));
    auto notes = pages::List(0);
    pages::AddFields(*notes, {Notes}, pages::kStretch);
    AddPart(box, notes->CreateSizer(pane, age, 0));
    return box;
}

void AgePageUpdate(SPanel* pane, BData* age, int fieldId) {
    // A new stage count needs other rows; the values of hidden stages stay stored.
    if (fieldId == StageCount) pane->relayoutRequested = true;
    if (auto* graph = dynamic_cast<SGraph*>(SPanel::FindControl(pane, kGraph))) FillAgeGraph(*age, *graph);
}

wxSizer* AgeListLayout(SPanel* pane, BData* age, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    pages::AddProfilePickerButtons(box, pane, age, {kNewAge, kAddOns});
    return box;
}

bool OnNewAge(int, SPanel* pane, BData* age) { return pages::NewProfileFromPicker(pane, Type); }
bool ShowAgeAddOns(int, SPanel* pane, BData* age) { return pages::ShowAddOnsAndReload(pane, Type); }
}  // namespace

void AttachAgePages() {
    pages::AttachPage(Type, AgePageLayout, AgePageUpdate);
    pages::AttachPage(kPicker, AgeListLayout, pages::TakePickedProfile);
    pages::AttachHandler(kPicker, kNewAge, OnNewAge);
    pages::AttachHandler(kPicker, kAddOns, ShowAgeAddOns);
}
