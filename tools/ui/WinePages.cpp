// The pages of the backsweetening, sulfite and mead calculators. The backsweetening page shows
// the agent's volume or weight by the agent, the mead page the totals of its method: a change of
// either choice rebuilds the pane.
#include <wx/sizer.h>

#include "brewing_ui/PageParts.h"
#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/SDX.h"
#include "corekit/ui/SPanel.h"
#include "tools/WineCalculators.h"
#include "tools/ui/ToolPages.h"

namespace {
constexpr int kBatchHeading = 9847, kSweetenNote = 9850, kSweeteningHeading = 9848, kAgentHeading = 9849;
constexpr int kForPhHeading = 9659, kAdditionHeading = 9660;
constexpr int kMeadHeading = 9616, kRehydrationHeading = 9617, kNutrientHeading = 9621;
constexpr int kMeadNotes[] = {9627, 9628, 9629};

void AddNote(SGroup& group, int textRid) {
    group.AddItem(0, ResourceText(textRid).wc_str(), 0, SGroup::Label, 0, nullptr, 0, 0);
}

// --- Backsweetening ---------------------------------------------------------------------------

wxSizer* BacksweetenLayout(SPanel* pane, BData* record, int) {
    using namespace BacksweetenField;
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto batch = pages::Grid(kBatchHeading);
    pages::AddFields(*batch, {Volume, Current});
    pages::Place(column, *batch, pane, record);
    // The note stands in a separate list between the batch and the sweetening group, so it does
    // not take up a cell of either grid.
    auto note = pages::List(0);
    AddNote(*note, kSweetenNote);
    pages::Place(column, *note, pane, record);
    auto sweetening = pages::Grid(kSweeteningHeading);
    pages::AddFields(*sweetening, {Target, Agent, Content});
    pages::Place(column, *sweetening, pane, record);
    const int agent = record->GetInt(Agent);
    auto result = pages::Grid(kAgentHeading);
    // Agents 3 and 4 get no volume row and kVolumeOnlyAgent gets no weight row; any other agent
    // shows both. The agent is the one in the record, so the rows change only when the pane is
    // built again.
    if (agent != 3 && agent != 4) pages::AddFields(*result, {AgentVolume});
    if (agent != kVolumeOnlyAgent) pages::AddFields(*result, {AgentWeight});
    pages::Place(column, *result, pane, record);
    return column;
}

// A new agent brings its sugar content, shown at once, and its own result rows.
void BacksweetenUpdate(SPanel* pane, BData* record, int fieldId) {
    using namespace BacksweetenField;
    // A change of any other field returns here, so a sugar content typed by hand stays until the
    // agent changes.
    if (!record || !record->IsValid() || fieldId != Agent) return;
    record->SetDouble(Content, BacksweetenAgentContent(record->GetInt(Agent)));
    SDX to(pane);
    // Only Content is sent to the window, so what stands in the other controls is not overwritten
    // by this transfer.
    record->TransferToWindow(&to, Content);
    pane->rebuildRequested = true;
}

// --- Sulfite ----------------------------------------------------------------------------------

wxSizer* SulfiteLayout(SPanel* pane, BData* record, int) {
    using namespace SulfiteField;
    // Both groups are the same for any input, which is why the page is attached without an update
    // rule.
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto forPh = pages::Grid(kForPhHeading);
    pages::AddFields(*forPh, {Volume, Ph, PhFreeSo2});
    pages::Place(column, *forPh, pane, record);
    auto addition = pages::Grid(kAdditionHeading);
    pages::AddFields(*addition, {FreeSo2, TargetSo2, SulfiteGrams, SorbateGrams});
    pages::Place(column, *addition, pane, record);
    return column;
}

// --- Mead -------------------------------------------------------------------------------------

wxSizer* MeadLayout(SPanel* pane, BData* record, int) {
    using namespace MeadField;
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto mead = pages::Grid(kMeadHeading);
    pages::AddFields(*mead, {Method, Og, SharePct, Volume, DryYeastNeeded, DryYeast, YeastFactor});
    pages::Place(column, *mead, pane, record);
    // The notes form a list of their own between the inputs and the rehydration figures, in the
    // order of kMeadNotes.
    auto notes = pages::List(0);
    for (int note : kMeadNotes) AddNote(*notes, note);
    pages::Place(column, *notes, pane, record);
    auto rehydration = pages::Grid(kRehydrationHeading);
    pages::AddFields(*rehydration, {RehydrationNutrient, RehydrationWater});
    pages::Place(column, *rehydration, pane, record);
    auto rehydrationText = pages::List(0);
    pages::AddFields(*rehydrationText, {RehydrationText});
    pages::Place(column, *rehydrationText, pane, record);
    auto nutrients = pages::Grid(kNutrientHeading);
    // Method 1 has its own pair of result fields; any other value falls to the Method0 pair, so a
    // third method would show that pair until a case is added here.
    if (record->GetInt(Method) == 1)
        pages::AddFields(*nutrients, {TotalMethod1, AdditionMethod1});
    else
        pages::AddFields(*nutrients, {TotalMethod0, AdditionMethod0});
    pages::Place(column, *nutrients, pane, record);
    auto nutrientText = pages::List(0);
    pages::AddFields(*nutrientText, {NutrientText});
    pages::Place(column, *nutrientText, pane, record);
    return column;
}

void MeadUpdate(SPanel* pane, BData* record, int fieldId) {
    // The tests run from left to right, so a null record is never asked anything. The flag is set
    // but not reset here: a later change of another field leaves a pending rebuild in place.
    if (record && record->IsValid() && fieldId == MeadField::Method) pane->rebuildRequested = true;
}
}  // namespace

// These pages are attached under the TypeId of each field namespace, not under a ToolId. Layout
// and update rule must go with the type whose fields they read.
void AttachWinePages() {
    pages::AttachPage(BacksweetenField::TypeId, BacksweetenLayout, BacksweetenUpdate);
    pages::AttachPage(SulfiteField::TypeId, SulfiteLayout, nullptr);
    pages::AttachPage(MeadField::TypeId, MeadLayout, MeadUpdate);
}
