// The gravity calculators' pages: hydrometer, gravity adjustment, refractometer, dilution and
// boil-off. The refractometer and the dilution show some fields only for some choices, so a
// change of that choice rebuilds the pane.
#include <wx/sizer.h>

#include "brewing_ui/PageParts.h"
#include "brewing_ui/PageServices.h"
#include "corekit/data/BData.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/SPanel.h"
#include "tools/ToolIds.h"
#include "tools/ui/ToolPages.h"

namespace {
// The id handed to ShowOptions when the refractometer's options button is pressed.
constexpr int kRefractometerOptionsPage = 7973;

void AddNote(SGroup& group, int textRid) {
    group.AddItem(0, ResourceText(textRid).wc_str(), 0, SGroup::Label, 0, nullptr, 0, 0);
}

// Stacks three groups from top to bottom. Each group is a local that Place gets by reference, and
// it is destroyed when the layout returns, so nothing may keep a pointer to it.
wxSizer* HydrometerLayout(SPanel* pane, BData* record, int) {
    using namespace HydrometerField;
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto reading = pages::Grid(6510);
    pages::AddFields(*reading, {Reading, SampleTemp});
    pages::Place(column, *reading, pane, record);
    auto result = pages::Grid(6511);
    pages::AddFields(*result, {Corrected});
    pages::Place(column, *result, pane, record);
    auto calibration = pages::List(6512);
    pages::AddFields(*calibration, {CalibrationTemp});
    AddNote(*calibration, 9541);
    pages::Place(column, *calibration, pane, record);
    return column;
}

wxSizer* GravityAdjLayout(SPanel* pane, BData* record, int) {
    using namespace GravityAdjField;
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto wort = pages::Grid(8875);
    pages::AddFields(*wort, {Gravity, Volume, Target, ExtractKind});
    pages::Place(column, *wort, pane, record);
    auto result = pages::Grid(8876);
    pages::AddFields(*result, {Extract, Water});
    pages::Place(column, *result, pane, record);
    return column;
}

// Inside this namespace the plain name Calculation means this function, even under a
// using-directive for RefractometerField. The field id of the same name therefore has to be
// written RefractometerField::Calculation.
int Calculation(const BData* record) { return record->GetInt(RefractometerField::Calculation); }

wxSizer* RefractometerLayout(SPanel* pane, BData* record, int) {
    using namespace RefractometerField;
    auto* column = new wxBoxSizer(wxVERTICAL);
    const int calculation = Calculation(record);
    auto readings = pages::Grid(6609);
    pages::AddFields(*readings, {RefractometerField::Calculation, Brix});
    // At most one of the two gravity rows appears. A calculation that is neither OriginalGravity
    // nor CurrentGravity gets just the choice and Brix, and the alcohol group below is left out as
    // well.
    if (calculation == OriginalGravity) pages::AddFields(*readings, {OgAlias});
    if (calculation == CurrentGravity) pages::AddFields(*readings, {Gravity});
    pages::Place(column, *readings, pane, record);
    auto result = pages::Grid(6610);
    pages::AddFields(*result, {Corrected});
    pages::Place(column, *result, pane, record);
    if (calculation == CurrentGravity || calculation == OriginalGravity) {
        auto alcohol = pages::Grid(7778);
        pages::AddFields(*alcohol, {Abv, Abw});
        pages::Place(column, *alcohol, pane, record);
    }
    auto buttons = pages::List(0);
    AddCommandItem(buttons.get(), RefractometerCommand::Options, 0);
    pages::Place(column, *buttons, pane, record);
    return column;
}

void RefractometerUpdate(SPanel* pane, BData* record, int fieldId) {
    using namespace RefractometerField;
    if (!record || !record->IsValid()) return;
    // This only sets a flag, so the lines below still work on the pane as it was built for the
    // previous choice.
    if (fieldId == RefractometerField::Calculation) pane->rebuildRequested = true;
    const int calculation = Calculation(record);
    const bool fermenting = calculation == CurrentGravity || calculation == OriginalGravity;
    // The ids need not be on the pane: with OriginalGravity the layout adds Abv and Abw but no
    // Gravity, yet Gravity is enabled here too. The test for fermenting matches the one that adds
    // the alcohol group and should change with it.
    for (int id : {Gravity, Abw, Abv}) pages::Enable(pane, record, id, fermenting);
    // Only CurrentGravity replaces the caption with string 6611; any other calculation puts the
    // field's own label back.
    pages::SetFieldLabel(pane, Gravity,
                         calculation == CurrentGravity ? ResourceText(6611) : ResourceText(Gravity, Fid::ResLabel));
}

// The options page may change the offset and the factor the results use: the typed values go
// into the record first and the results are shown again afterwards.
bool OnRefractometerOptions(int, SPanel* pane, BData*) {
    pane->TransferData(true);
    GetPageServices().ShowOptions(kRefractometerOptionsPage);
    // Without the transfer before the options page, this one would overwrite typed values with the
    // record's older ones. It runs after each visit, since the outcome of ShowOptions is not
    // looked at.
    pane->TransferData(false);
    return true;
}

wxSizer* DilutionLayout(SPanel* pane, BData* record, int) {
    using namespace DilutionField;
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto wort = pages::Grid(6595);
    pages::AddFields(*wort, {Volume, Gravity});
    pages::Place(column, *wort, pane, record);
    auto addition = pages::Grid(6596);
    pages::AddFields(*addition, {Kind, Added});
    // Kind 1 alone gets the AddedGravity row; DilutionUpdate repeats this test, so the two must be
    // changed together.
    if (record->GetInt(Kind) == 1) pages::AddFields(*addition, {AddedGravity});
    pages::Place(column, *addition, pane, record);
    auto result = pages::Grid(6597);
    pages::AddFields(*result, {TotalVolume, Result});
    pages::Place(column, *result, pane, record);
    return column;
}

void DilutionUpdate(SPanel* pane, BData* record, int fieldId) {
    using namespace DilutionField;
    if (!record || !record->IsValid()) return;
    pages::Enable(pane, record, AddedGravity, record->GetInt(Kind) == 1);
    if (fieldId == Kind) pane->rebuildRequested = true;
}

wxSizer* BoilOffLayout(SPanel* pane, BData* record, int) {
    using namespace BoilOffField;
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto boil = pages::Grid(6586);
    pages::AddFields(*boil, {Volume, Gravity, RatePercent, PerHour, Minutes, BoiledOff});
    pages::Place(row, *boil, pane, record);
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto cooling = pages::Grid(6587);
    pages::AddFields(*cooling, {ShrinkPercent, CoolingLoss});
    pages::Place(column, *cooling, pane, record);
    auto result = pages::Grid(6588);
    pages::AddFields(*result, {Final, FinalGravity});
    pages::Place(column, *result, pane, record);
    // The row takes ownership of the nested column. Proportion 0 keeps the column at its own
    // width, and wxEXPAND stretches it to the height of the row.
    row->Add(column, 0, wxEXPAND);
    return row;
}
}  // namespace

// A null update rule goes with a page whose rows do not depend on a choice. The options command
// needs an attachment of its own, because the layout only puts the button on the page.
void AttachGravityPages() {
    pages::AttachPage(ToolId::Hydrometer, HydrometerLayout, nullptr);
    pages::AttachPage(ToolId::GravityAdj, GravityAdjLayout, nullptr);
    pages::AttachPage(ToolId::Refractometer, RefractometerLayout, RefractometerUpdate);
    pages::AttachHandler(ToolId::Refractometer, RefractometerCommand::Options, OnRefractometerOptions);
    pages::AttachPage(ToolId::Dilution, DilutionLayout, DilutionUpdate);
    pages::AttachPage(ToolId::BoilOff, BoilOffLayout, nullptr);
}
