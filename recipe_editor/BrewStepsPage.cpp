/*
 * Lays out and drives two stopwatches with the step lists they belong to. The layout gives each
 * control the id of its recipe field or label, and all later code finds the controls again by
 * those ids, so the running state lives in the stopwatch controls and none is kept here. An update
 * first ties each watch to its count-down label, then moves the seconds into the recipe and the
 * lists back to the window. The button handlers turn the pressed id into one of the two Watch rows
 * and act on that row's control.
 */
#include "recipe_editor/BrewStepsPage.h"

#include <algorithm>
#include <climits>
#include <cwchar>
#include <vector>
#include <wx/html/htmlwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "brewing_ui/PageParts.h"
#include "corekit/services/BResource.h"
#include "corekit/services/TextUtils.h"
#include "corekit/ui/CommandButtons.h"
#include "corekit/ui/Questions.h"
#include "corekit/ui/SDX.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SStaticLine.h"
#include "corekit/ui/SStopWatch.h"
#include "recipe/RecipeSchema.h"

namespace brew_steps {
namespace {
namespace R = RecipeField;
constexpr int kCountdownCaption = 8857, kMashPrompt = 8850, kBoilPrompt = 8849, kCaption = 8246;
constexpr int kGap = 2;
constexpr int kListWidth = 600, kListHeight = 200;

// One stopwatch of the page: its field, the label counting down to its next step and its buttons.
struct Watch {
    // The start, pause, reset and set ids are buttons; prompt is the text resource OnSetTimer asks
    // with.
    int field, countdown, start, pause, reset, set, prompt;
};
// Filled by position, so the ids must stay in the order of Watch's members; all are ints, and a
// swapped pair would still compile.
constexpr Watch kMash{R::MashTimer, R::MashTimerTarget, kStartMash, kPauseMash, kResetMash, kSetMash, kMashPrompt};
constexpr Watch kBoil{R::BoilTimer, R::BoilTimerTarget, kStartBoil, kPauseBoil, kResetBoil, kSetBoil, kBoilPrompt};

// Null when the pane has no such control or it is not a stopwatch; callers test for that.
SStopWatch* FindWatch(SPanel* pane, const Watch& watch) {
    return dynamic_cast<SStopWatch*>(SPanel::FindControl(pane, watch.field));
}

wxSizer* WatchRow(SPanel* pane, BData* recipe, const Watch& watch) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    recipe->CreateFieldControl(pane, watch.field, FieldStopWatch, row);
    auto buttons = pages::List(0, wxHORIZONTAL);
    // The buttons carry the ids that WatchOf later maps back to this watch.
    for (int id : {watch.start, watch.pause, watch.reset, watch.set}) AddPageButton(buttons.get(), id, 0);
    row->Add(buttons->CreateSizer(pane, recipe, 0), 0, wxALIGN_CENTER_VERTICAL | wxALL, kGap);
    row->Add(new SStaticLine(pane, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL), 0, wxEXPAND | wxALL, kGap);
    row->Add(new wxStaticText(pane, wxID_ANY, ResourceText(kCountdownCaption)), 0, wxALIGN_CENTER_VERTICAL | wxALL, kGap);
    // Created with the count-down's own id so that BindCountdown can find it; the text is only
    // what shows until the watch takes the label over.
    row->Add(new wxStaticText(pane, watch.countdown, "00:00:00"), 0, wxALIGN_CENTER_VERTICAL | wxALL, kGap);
    return row;
}

void AddStepList(wxSizer* box, SPanel* pane, int fieldId) {
    // The window takes the field's id, which is what the update names when it transfers the step
    // list.
    auto* html = new wxHtmlWindow(pane, fieldId, wxDefaultPosition, wxSize(kListWidth, kListHeight),
                                  wxHW_SCROLLBAR_AUTO, "htmlWindow");
    box->Add(html, 1, wxEXPAND | wxALL, kGap);
}

// The count-down label becomes the watch's, once: half as large again, sunken and centred.
void BindCountdown(SPanel* pane, const Watch& watch) {
    SStopWatch* stopwatch = FindWatch(pane, watch);
    wxWindow* label = SPanel::FindControl(pane, watch.countdown);
    // The last test is what makes this happen once. Updates come again and again, and without it
    // the font would grow each time: 10 points, then 15, then 22.
    if (!stopwatch || !label || stopwatch->countdownLabel) return;
    stopwatch->countdownLabel = label;
    stopwatch->totalField = watch.countdown;
    wxFont font = label->GetFont();
    font.SetPointSize(font.GetPointSize() * 3 / 2);
    label->SetFont(font);
    label->SetWindowStyleFlag(label->GetWindowStyleFlag() | wxBORDER_SUNKEN | wxALIGN_CENTRE_HORIZONTAL |
                              wxALIGN_CENTRE_VERTICAL);
}

// An id outside the boil's four counts as the mash's, so a new boil button must be added to this
// list.
const Watch& WatchOf(int controlId) {
    for (int id : {kBoil.start, kBoil.pause, kBoil.reset, kBoil.set})
        if (id == controlId) return kBoil;
    return kMash;
}

}  // namespace

std::optional<long> ParseWatchTime(const wxString& text) {
    if (text.empty()) return std::nullopt;
    std::vector<wxString> pieces;
    const int count = SplitString(text, ':', pieces);
    if (count < 1 || count > 3) return std::nullopt;
    // Added up in floating point and held within what the recipe's seconds field can keep, so
    // that no typed number can overflow.
    double seconds = 0;
    // Each further piece moves the sum up one unit: "1:02:30" goes 1, then 1 * 60 + 2 = 62, then
    // 62 * 60 + 30 = 3750.
    for (const wxString& piece : pieces) seconds = seconds * 60 + static_cast<double>(std::wcstol(piece.wc_str(), nullptr, 10));
    return static_cast<long>(std::clamp(seconds, double{INT_MIN}, double{INT_MAX}));
}

wxSizer* BrewStepsPaneLayout(SPanel* pane, BData* recipe, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    box->Add(WatchRow(pane, recipe, kMash), 0, wxEXPAND, 0);
    AddStepList(box, pane, R::MashStepsHtml);
    auto steep = pages::List(0, wxHORIZONTAL);
    pages::AddFields(*steep, {R::SteepTemp, R::SteepTime});
    pages::Place(box, *steep, pane, recipe);
    box->Add(new SStaticLine(pane, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0, wxEXPAND | wxALL, kGap);
    box->Add(WatchRow(pane, recipe, kBoil), 0, wxEXPAND, 0);
    AddStepList(box, pane, R::BoilStepsHtml);
    return box;
}

// No edit lock here: the watches and their buttons work, and write their seconds, on a locked
// recipe too.
void BrewStepsPaneUpdate(SPanel* pane, BData* recipe, int) {
    // Bound before the lists are shown, because showing them sets the targets that the labels
    // count down to.
    for (const Watch& watch : {kMash, kBoil}) BindCountdown(pane, watch);
    SDX sdx(pane);
    sdx.fromWindow = true;
    // Seconds go in before the lists come out, since the lists are coloured by them. The flag must
    // match the direction of the calls that follow it.
    recipe->TransferFromWindow(&sdx, R::MashTimer);
    recipe->TransferFromWindow(&sdx, R::BoilTimer);
    sdx.fromWindow = false;
    recipe->TransferToWindow(&sdx, R::MashStepsHtml);
    recipe->TransferToWindow(&sdx, R::BoilStepsHtml);
    // The steeping fields can be edited for extract recipes only.
    const bool extract = recipe->GetInt(R::Type) == RecipeType::Extract;
    for (int id : {R::SteepTemp, R::SteepTime}) recipe->EnableFieldControls(pane, id, extract);
}

// Like the other three handlers, this returns true even when the watch is not on the pane.
bool OnStartTimer(int controlId, SPanel* pane, BData*) {
    if (SStopWatch* watch = FindWatch(pane, WatchOf(controlId))) watch->Start();
    return true;
}

bool OnPauseTimer(int controlId, SPanel* pane, BData*) {
    if (SStopWatch* watch = FindWatch(pane, WatchOf(controlId))) watch->Pause();
    return true;
}

bool OnResetTimer(int controlId, SPanel* pane, BData*) {
    if (SStopWatch* watch = FindWatch(pane, WatchOf(controlId))) watch->Reset();
    return true;
}

bool OnSetTimer(int controlId, SPanel* pane, BData*) {
    const Watch& kind = WatchOf(controlId);
    SStopWatch* watch = FindWatch(pane, kind);
    if (!watch) return true;
    // Confirming the offered text unchanged sets the watch to 0 seconds, while cancelling, or an
    // entry ParseWatchTime rejects, leaves it as it was.
    const std::optional<wxString> typed = AskText(ResourceText(kind.prompt), ResourceText(kCaption), "0:00:00", pane);
    if (!typed) return true;
    if (const std::optional<long> seconds = ParseWatchTime(*typed)) watch->SetTime(*seconds);
    return true;
}

}  // namespace brew_steps
