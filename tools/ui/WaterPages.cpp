// The brewing-water calculators' pages: the water needed, and the water profile with its grid of
// ions, the salt fit and its exchange with the Water library.
#include <memory>
#include <wx/sizer.h>

#include "brewing/Kettlewise.h"
#include "brewing/WaterSchema.h"
#include "brewing_ui/PageParts.h"
#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/data/BField.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Failure.h"
#include "corekit/ui/SDialogTemplate.h"
#include "corekit/ui/SDocument.h"
#include "corekit/ui/SPanel.h"
#include "documents/InventoryMatching.h"
#include "tools/ToolIds.h"
#include "tools/WaterCalculators.h"
#include "tools/ui/ToolPages.h"

namespace {
constexpr int kWaterPicker = 7447;
constexpr int kNoTargetInLibrary = 7848;

// --- Water needed -----------------------------------------------------------------------------

std::unique_ptr<SGroup> Column(std::initializer_list<int> fields) {
    auto group = pages::Grid(0);
    for (int id : fields) {
        if (id)
            pages::AddFields(*group, {id});
        else
            group->AddSpacer();
    }
    return group;
}

void SideBySide(wxSizer* column, SPanel* pane, BData* record, int headingRid, std::unique_ptr<SGroup> left,
                std::unique_ptr<SGroup> right) {
    auto row = pages::List(headingRid, wxHORIZONTAL);
    // release() hands each column on to the row; the parameters would otherwise delete the groups
    // at the end of this function.
    row->AddGroup(left.release(), 0);
    row->AddGroup(right.release(), 0);
    pages::Place(column, *row, pane, record);
}

// 0 in a column list stands for a spacer, so a result stands beside the input it follows from.
wxSizer* WaterNeededLayout(SPanel* pane, BData* record, int) {
    using namespace WaterNeededField;
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto total = pages::Grid(7762);
    pages::AddFields(*total, {BrewType, Total});
    pages::Place(column, *total, pane, record);
    // The two lists are read in parallel and must stay equally long. Here Absorbed is second on
    // the right, beside Grain, and Sparge is fourth, beside ExtraMash.
    SideBySide(column, pane, record, 7763, Column({MashWater, Grain, TunLoss, ExtraMash}),
               Column({0, Absorbed, 0, Sparge}));
    // Seven entries on each side: BoilOffPercent stands beside BoilOff, Shrinkage beside
    // ShrinkPercent and AfterLoss beside FermenterLoss. Inserting a field on the left needs a
    // matching entry or 0 on the right.
    SideBySide(column, pane, record, 7764,
               Column({PreBoil, BoilOff, KettleLoss, ShrinkPercent, TopUp, Batch, FermenterLoss}),
               Column({0, BoilOffPercent, 0, Shrinkage, 0, 0, AfterLoss}));
    return column;
}

// An extract brew has no mash: its rows are shown but not edited.
void WaterNeededUpdate(SPanel* pane, BData* record, int) {
    using namespace WaterNeededField;
    if (!record || !record->IsValid()) return;
    const bool mashes = record->GetInt(BrewType) != Extract;
    // These are the six fields of the 7763 group above; a field added to that group belongs in
    // this list too. The loop runs on each update, whichever field changed.
    for (int id : {MashWater, Grain, Absorbed, TunLoss, ExtraMash, Sparge}) pages::Enable(pane, record, id, mashes);
}

// --- Water profile ----------------------------------------------------------------------------

using namespace WaterProfileField;
using namespace WaterProfileCommand;

constexpr int kIonControl = FieldNoLabel | FieldNoUnits;
// The order of the names is the ion index 0 to 5 used throughout the grid: by the ranges, by the
// consecutive field ids in IonRow and by the salt columns.
const wchar_t* const kIonNames[] = {L"Ca", L"Mg", L"Na", L"SO4", L"Cl", L"HCO3"};
const wchar_t* const kIonRanges[] = {L"(50-150)", L"(10-40)", L"(0-150)", L"(50-250)", L"(0-250)", L"(0-250)"};
// The ion column under which each salt's two contributions stand.
constexpr int kSaltIonColumns[6][2] = {{0, 3}, {2, 4}, {1, 3}, {0, 4}, {2, 5}, {0, 5}};

void Spacers(SGroup& grid, int count) {
    for (int i = 0; i < count; ++i) grid.AddItem(0, nullptr, 0, SGroup::Spacer, 0, nullptr, 0, 0);
}
void AddLabel(SGroup& grid, const wxString& text) {
    grid.AddItem(0, text.wc_str(), 0, SGroup::Label, 0, nullptr, 0, 0);
}
// Needs six consecutive field ids in the order of kIonNames; with first equal to Source, the SO4
// cell is Source + 3.
void IonRow(SGroup& grid, int first) {
    for (int ion = 0; ion < 6; ++ion) pages::AddFields(grid, {first + ion}, kIonControl);
}

// The 13 by 9 grid is filled row by row, so each row must add exactly nine items: three leading
// ones and six for the ions. The 13 rows are names, ranges, source, six salts, dilution, result,
// target and difference. One item too many or too few shifts everything after it.
std::unique_ptr<SGroup> ProfileGrid() {
    auto grid = std::make_unique<SGroup>(13, 9, ResourceText(7838).wc_str(), 0);
    Spacers(*grid, 2);
    AddLabel(*grid, ResourceText(9198));
    for (const wchar_t* name : kIonNames) AddLabel(*grid, name);
    Spacers(*grid, 2);
    AddLabel(*grid, ResourceText(9209));
    for (const wchar_t* range : kIonRanges) AddLabel(*grid, range);
    AddCommandItem(grid.get(), ChooseSource, 0);
    pages::AddFields(*grid, {SourceVolume});
    pages::AddFields(*grid, {SourceName}, FieldNoLabel);
    IonRow(*grid, Source);
    for (int salt = 0; salt < 6; ++salt) {
        // The sixth salt row has NoChalk in place of its second spacer, which keeps the row at
        // nine items: 1 + 1 + 1 + 6.
        if (salt == 5) {
            Spacers(*grid, 1);
            pages::AddFields(*grid, {NoChalk});
        } else {
            Spacers(*grid, 2);
        }
        pages::AddFields(*grid, {Salts + salt});
        for (int ion = 0; ion < 6; ++ion) {
            const int* columns = kSaltIonColumns[salt];
            // Each salt has two contribution ids, the second directly after the first. For salt 2
            // the pair is {1, 3}: ion 1 shows Contributions + 4, ion 3 shows Contributions + 5,
            // and the other four cells are spacers.
            if (ion == columns[0] || ion == columns[1])
                pages::AddFields(*grid, {Contributions + 2 * salt + (ion == columns[1])},
                                 kIonControl | pages::kReadOnly);
            else
                Spacers(*grid, 1);
        }
    }
    AddCommandItem(grid.get(), ChooseDilution, 0);
    pages::AddFields(*grid, {DilutionVolume});
    pages::AddFields(*grid, {DilutionName}, FieldNoLabel);
    IonRow(*grid, Dilution);
    Spacers(*grid, 2);
    AddLabel(*grid, ResourceText(7836));
    IonRow(*grid, Result);
    AddCommandItem(grid.get(), ChooseTarget, 0);
    Spacers(*grid, 1);
    pages::AddFields(*grid, {TargetName}, FieldNoLabel);
    IonRow(*grid, Target);
    Spacers(*grid, 2);
    AddLabel(*grid, ResourceText(7837));
    IonRow(*grid, Difference);
    return grid;
}

wxSizer* WaterProfileLayout(SPanel* pane, BData* record, int) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    pages::Place(column, *ProfileGrid(), pane, record);
    auto buttons = pages::List(0, wxHORIZONTAL);
    for (int command : {CalcAdditions, Reset, SaveResult, SaveSalts}) {
        if (command != CalcAdditions) Spacers(*buttons, 1);
        AddCommandItem(buttons.get(), command, 0);
    }
    pages::Place(column, *buttons, pane, record);
    pages::AddTitleBar(column, pane, ResourceText(9208), 0);
    auto figures = pages::List(0, wxHORIZONTAL);
    // Only the first entry names std::pair; the other brace lists take their type from it. Each
    // pair becomes a small grid of its own in the horizontal row.
    for (const auto& pair : {std::pair{Alkalinity, Hardness}, {ResidualAlkalinity, ColourRange}, {Ratio, RatioText}}) {
        auto group = pages::Grid(0);
        pages::AddFields(*group, {pair.first, pair.second});
        figures->AddGroup(group.release(), 0);
    }
    pages::Place(column, *figures, pane, record);
    return column;
}

// Chalk hardly dissolves without acid: leaving it out clears it and locks its field.
void WaterProfileUpdate(SPanel* pane, BData* record, int fieldId) {
    if (!record || !record->IsValid()) return;
    const bool chalkLeftOut = record->GetInt(NoChalk) != 0;
    // Chalk is cleared only when NoChalk itself has just been set, while the lock at the end is
    // renewed on each update.
    if (fieldId == NoChalk && chalkLeftOut) {
        pane->TransferData(true);  // what was typed elsewhere is kept
        // This must come after the transfer, which would put the amount still in the Chalk control
        // back into the record.
        record->SetDouble(Chalk, 0);
        pages::ShowValues(pane);
    }
    pages::Enable(pane, record, Chalk, !chalkLeftOut);
}

// A command that is neither ChooseSource nor ChooseDilution counts as the target, so a further
// water command needs a case here.
ProfileWater WhichWater(int commandId) {
    if (commandId == ChooseSource) return ProfileWater::Source;
    return commandId == ChooseDilution ? ProfileWater::Dilution : ProfileWater::Target;
}

// The picker fills a new Water record from the library; the profile copies it and the record
// goes. Cancel has freed the record already and changes nothing.
bool OnChooseToolWater(int commandId, SPanel* pane, BData* record) {
    if (!record || !record->IsValid()) return true;
    // The typed volume must be in the record before ProfileWaterVolume reads it, and the later
    // ShowValues would otherwise replace entries not yet transferred.
    pane->TransferData(true);
    const ProfileWater which = WhichWater(commandId);
    BDb* db = record->GetDb();
    BData fresh(db, db->NewRecordById(WaterField::Type));
    fresh.SetDouble(WaterField::Amount, ProfileWaterVolume(*record, which));
    BData library = RootTableOf(db, WaterField::Type);
    const int picked = Kettlewise::AddIngredientDialog(pane, &library, WaterField::Type, kWaterPicker,
                                                       ResourceText(commandId, Fid::ResShortName), fresh.GetId(),
                                                       fresh.GetDouble(WaterField::Amount), nullptr, true);
    if (picked <= 0) return true;
    BData water(db, picked);
    TakeWaterIntoProfile(*record, which, water);
    pages::ShowValues(pane);
    water.Delete();
    return true;
}

bool OnResetWaterProfile(int, SPanel* pane, BData* record) {
    if (!record || !record->IsValid()) return true;
    // fieldList ends with id 0. Only the fields in that list return to their defaults; without a
    // template or a list no field is changed and the values are just shown again.
    if (const SDialogTemplate* page = record->GetSchema()->GetDialogTemplate(ToolId::WaterProfile))
        for (const int* id = page->fieldList; id && *id; ++id) record->SetDefault(*id);
    pages::ShowValues(pane);
    return true;
}

bool WPCalcAdditions(int, SPanel* pane, BData* record) {
    if (!record || !record->IsValid()) return true;
    pane->TransferData(true);
    CalcWaterAdditions(*record);
    pages::ShowValues(pane);
    return true;
}

void LibraryChanged(BDb* db) {
    if (db->document) db->document->UpdateAllViews(nullptr);
}

// The library profile named like the target takes the salts as one logged edit, after the user
// has seen them on the Water page.
bool OnSaveSaltsToWater(int commandId, SPanel* pane, BData* record) {
    if (!record || !record->IsValid()) return true;
    pane->TransferData(true);
    BDb* db = record->GetDb();
    BData library = RootTableOf(db, WaterField::Type);
    // The lookup uses the name as typed, thanks to the transfer above; 0 means that no library
    // record was found.
    const int found = library.FindItemByName(record->GetStringValue(TargetName));
    if (!found) {
        CorekitError(ResourceText(kNoTargetInLibrary).wc_str(), nullptr);
        return true;
    }
    // The salts go into a duplicate, so cancelling the dialog leaves the library record as it was.
    BData edited(db, BData(db, found).Duplicate());
    PutSaltsIntoWater(edited, *record);
    if (edited.EditInDialog(pane, WaterField::Type, ResourceText(commandId, Fid::ResShortName), false)) {
        library.EditItem(found, edited.GetId());
        library.Touch();
        LibraryChanged(db);
    }
    edited.Delete();
    return true;
}

bool OnSaveResultAsWater(int commandId, SPanel* pane, BData* record) {
    if (!record || !record->IsValid()) return true;
    pane->TransferData(true);
    BDb* db = record->GetDb();
    BData water(db, db->NewRecordById(WaterField::Type));
    PutResultIntoWater(water, *record);
    if (!water.EditInDialog(pane, WaterField::Type, ResourceText(commandId, Fid::ResShortName), false)) {
        // A cancelled record is deleted here, as it was made only for this dialog. On confirmation
        // it is not deleted: its id goes into the library table.
        water.Delete();
        return true;
    }
    RootTableOf(db, WaterField::Type).TableAddItem(water.GetId());
    LibraryChanged(db);
    return true;
}
}  // namespace

void AttachWaterToolPages() {
    pages::AttachPage(ToolId::WaterNeeded, WaterNeededLayout, WaterNeededUpdate);
    pages::AttachPage(ToolId::WaterProfile, WaterProfileLayout, WaterProfileUpdate);
    // One handler serves the three buttons and tells them apart by the command id, through
    // WhichWater.
    for (int command : {ChooseSource, ChooseDilution, ChooseTarget})
        pages::AttachHandler(ToolId::WaterProfile, command, OnChooseToolWater);
    pages::AttachHandler(ToolId::WaterProfile, Reset, OnResetWaterProfile);
    pages::AttachHandler(ToolId::WaterProfile, CalcAdditions, WPCalcAdditions);
    pages::AttachHandler(ToolId::WaterProfile, SaveSalts, OnSaveSaltsToWater);
    pages::AttachHandler(ToolId::WaterProfile, SaveResult, OnSaveResultAsWater);
}
