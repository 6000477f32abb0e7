// The layouts of the options pages: groups of the working record's fields under their headings.
#include <initializer_list>
#include <memory>
#include <wx/sizer.h>

#include "app/OptionsPages.h"
#include "app/KWOptionsPairs.h"
#include "cloud/CloudWebPages.h"
#include "brewing/DeclaredTemplates.h"
#include "brewing/RecordTypeText.h"
#include "corekit/data/BDb.h"
#include "corekit/data/BSchema.h"
#include "corekit/data/BData.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/CommandButtons.h"
#include "corekit/ui/SDialogTemplate.h"
#include "corekit/ui/SGroup.h"
#include "corekit/ui/SPanel.h"

namespace optionspages {
namespace {
// Builds the pages of the options dialog from groups of field ids and ties them to their
// templates. A layout function fills groups with items, has Place turn each group into a sizer of
// controls for the pane and record, and returns one outer box. RegisterOptionsPages stores these
// functions as callbacks and adds the button handlers, so it lays nothing out itself. Handlers are
// found by the ids the layouts give their buttons, so an id changed in a layout has to change in
// the registration too.
constexpr int kBorder = 2;

// Item parameters of field items.
constexpr int kReadOnly = 0x800;
constexpr int kButtonWithArrow = 0x30000;
constexpr int kAlignRight = 0x80000;
constexpr int kCentred = 0x100000;
// For fields whose name is shown elsewhere, as in the units table, where a label of their own
// would repeat the column heading.
constexpr int kNoLabel = 0x8000;
constexpr int kPassword = 0x2000000;

// The leading 0 means the group has no id of its own. The style decides between a plain stack or
// row (0) and the two-column grid.
std::unique_ptr<SGroup> Group(const wxString& heading, int style, int orientation = wxVERTICAL) {
    return std::make_unique<SGroup>(0, heading.wc_str(), orientation, kBorder, style);
}
// A two-column grid of label and control.
std::unique_ptr<SGroup> Grid(const wxString& heading) { return Group(heading, SGroup::TwoColumns); }
std::unique_ptr<SGroup> Plain(const wxString& heading, int orientation = wxVERTICAL) {
    return Group(heading, 0, orientation);
}

// Adds the fields in the order of the list, which is their order on the page. The parameter
// applies to the whole list, so a field that needs another flag takes a call of its own, as 7958
// does on the general page.
void Fields(SGroup& group, std::initializer_list<int> ids, int parameter = 0) {
    for (int id : ids) group.AddItem(id, L"", 0, SGroup::DataField, parameter, nullptr, 0, 0);
}
void Label(SGroup& group, int stringRid, int parameter = 0) {
    group.AddItem(0, ResourceText(stringRid).wc_str(), 0, SGroup::Label, parameter, nullptr, 0, 0);
}
// For a spacer the first argument of AddItem is the size in pixels, not an id.
void Spacer(SGroup& group, int pixels) { group.AddItem(pixels, nullptr, 0, SGroup::Spacer, 0, nullptr, 0, 0); }

// Creates the group's controls on the pane and adds their sizer to box, which owns it from then
// on. The group is only a description: the layouts drop it when they return, while the sizer and
// the controls stay. Groups appear in the order of the Place calls.
void Place(wxSizer* box, const SGroup& group, SPanel* pane, BData* record, int proportion = 0,
           int flags = wxEXPAND | wxALL) {
    box->Add(group.CreateSizer(pane, record, 0), proportion, flags, kBorder);
}
// The usual case of one headed grid of fields without item flags. The heading is a string
// resource, so its id also belongs in the list in AppendOptionsPagesResourceUses.
void PlaceGrid(wxSizer* box, SPanel* pane, BData* record, int headingRid, std::initializer_list<int> ids) {
    auto grid = Grid(ResourceText(headingRid));
    Fields(*grid, ids);
    Place(box, *grid, pane, record);
}
}  // namespace


// The language section depends on the record at the moment the page is built. A file chosen while
// the page is open fills field 10147, but the layout is not run again by that, so the button for
// removing it is not added then.
wxSizer* LayoutGeneralPage(SPanel* pane, BData* record, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    auto brewer = Grid(ResourceMenuName(kGeneralPage));
    Fields(*brewer, {7955, 7956});
    // The button's event is handled by OnPickDefaultEquipment, registered under this same field
    // id.
    Fields(*brewer, {7958}, kButtonWithArrow);
    Place(box, *brewer, pane, record);
    // A group without items, there for its heading alone: the style-guide boxes that belong under
    // it are added straight to box by the next call.
    Place(box, *Plain(ResourceText(9877)), pane, record);
    AddStyleGuideBoxes(box, pane, record);
    PlaceGrid(box, pane, record, 7960, {7951, 7952, 7954, 7953});
    PlaceGrid(box, pane, record, 8507, {8500, 8501});
    auto language = Plain(ResourceText(10149));
    // Read-only because the name only reports which file was copied. OnChooseLanguageFile and
    // OnRemoveLanguageFile set it; a name typed here would install nothing.
    Fields(*language, {10147}, kReadOnly);
    AddCommandItem(language.get(), 10150, 0);
    // Removing makes sense only for a file the page started with.
    if (!record->GetStringValue(10147).empty()) AddCommandItem(language.get(), 10151, 0);
    Place(box, *language, pane, record);
    return box;
}

wxSizer* LayoutBitternessPage(SPanel* pane, BData* record, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    auto formula = Grid(ResourceMenuName(kBitternessPage));
    Fields(*formula, {7880, 7881, 7882});
    Place(box, *formula, pane, record);
    PlaceGrid(box, pane, record, 7887, {7883, 7885, 7886, 7884});
    return box;
}

wxSizer* LayoutBrewingPage(SPanel* pane, BData* record, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    PlaceGrid(box, pane, record, 8240, {7892, 8199, 7893, 7895, 7894});
    PlaceGrid(box, pane, record, 8239, {8236, 8237, 8238});
    PlaceGrid(box, pane, record, 7900, {7896});
    PlaceGrid(box, pane, record, 8799, {8797, 9453});
    PlaceGrid(box, pane, record, 9092, {9087, 9088, 9090, 9094, 9089});
    return box;
}

// Shows a table of units with one row per quantity, then two switches, the preset buttons and the
// number and date formats. The three preset buttons share the handler OnUnitPreset.
wxSizer* LayoutUnitsPage(SPanel* pane, BData* record, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    // 13 rows of 4 columns: one row of headings and the twelve entries of rows. The items fill the
    // cells in order, 4 + 12 * 4 = 52 of them, so a new entry in rows needs a higher row count
    // here.
    auto units = std::make_unique<SGroup>(13, 4, ResourceMenuName(kUnitsPage).wc_str(), 0);
    units->itemBorder = kBorder;
    // Fills the corner cell above the first column, so that the three headings stand over columns
    // two to four.
    Spacer(*units, 1);
    for (int heading : {7940, 7941, 8615}) Label(*units, heading, kCentred);
    // Unit, decimals, spin step (0: none), default amount (0: none).
    const int rows[][4] = {{7912, 7926, 7936, 0}, {7913, 7927, 7937, 8617}, {7915, 7928, 7938, 8616},
                           {8601, 8602, 0, 0},    {7914, 7929, 7939, 0},    {7916, 7930, 0, 0},
                           {7917, 7931, 0, 0},    {7918, 7932, 0, 0},       {7919, 7933, 0, 0},
                           {7920, 7934, 0, 0},    {7921, 7935, 0, 0},       {9804, 9805, 0, 0}};
    for (const auto& row : rows) {
        Fields(*units, {row[0]}, kAlignRight);
        // The column headings name the other three.
        Fields(*units, {row[1]}, kNoLabel);
        // A 0 still has to fill its cell, or the following items would move up into it. The row
        // {8601, 8602, 0, 0} gives two fields and two spacers, and {7913, 7927, 7937, 8617} four
        // fields.
        for (int id : {row[2], row[3]}) {
            if (id)
                Fields(*units, {id}, kNoLabel);
            else
                Spacer(*units, 1);
        }
    }
    Place(box, *units, pane, record);
    auto switches = Plain(wxString());
    Fields(*switches, {7922, 8620});
    // Proportion 1 gives this group the spare height of the page; the other groups keep their
    // natural height.
    Place(box, *switches, pane, record, 1);
    auto presets = Plain(wxString(), wxHORIZONTAL);
    AddCommandItem(presets.get(), 7949, 0);
    Spacer(*presets, 10);
    AddCommandItem(presets.get(), 7948, 0);
    Spacer(*presets, 10);
    AddCommandItem(presets.get(), 7950, 0);
    // Leaves out wxEXPAND, since a row stretched to the full width could not be centred.
    Place(box, *presets, pane, record, 0, wxALIGN_CENTER_HORIZONTAL | wxALL);
    auto numbers = Plain(ResourceText(8429), wxHORIZONTAL);
    Fields(*numbers, {8422});
    Spacer(*numbers, 5);
    Fields(*numbers, {8423});
    Spacer(*numbers, 5);
    Fields(*numbers, {8424});
    Place(box, *numbers, pane, record, 0, wxALIGN_CENTER_HORIZONTAL | wxALL);
    auto dates = Plain(wxString(), wxHORIZONTAL);
    Fields(*dates, {9317, 9110});
    Place(box, *dates, pane, record);
    return box;
}

// Both sections have the same form: a heading, an explaining label and a grid of fields. The
// arrays run in parallel: pass 0 takes heading 7974, label 7976 and field 7969; pass 1 takes 7975,
// 7977 and the three other fields.
wxSizer* LayoutRefractometerPage(SPanel* pane, BData* record, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    const std::pair<int, int> texts[] = {{7974, 7976}, {7975, 7977}};
    const std::initializer_list<int> fields[] = {{7969}, {7971, 7970, 7972}};
    for (int i = 0; i < 2; ++i) {
        auto group = Plain(ResourceText(texts[i].first));
        Label(*group, texts[i].second);
        auto grid = Grid(wxString());
        Fields(*grid, fields[i]);
        // The grid is handed over to the outer group. Without release the unique_ptr would destroy
        // it at the end of this pass while the group still refers to it.
        group->AddGroup(grid.release(), 0);
        Place(box, *group, pane, record);
    }
    return box;
}

// Two columns of grids side by side. They sit in an outer vertical box with proportion 0, so they
// share the width but keep their natural height when the pane is taller.
wxSizer* LayoutYeastPage(SPanel* pane, BData* record, int) {
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    PlaceGrid(left, pane, record, 7999, {7985, 7987, 7986});
    PlaceGrid(left, pane, record, 8000, {7992, 7993});
    PlaceGrid(left, pane, record, 8001, {7982, 7981});
    auto* right = new wxBoxSizer(wxVERTICAL);
    PlaceGrid(right, pane, record, 8002, {7995, 7994, 7984, 7983, 7989, 7988});
    PlaceGrid(right, pane, record, 8003, {7990, 7991});
    columns->Add(left, 0, wxEXPAND | wxALL, kBorder);
    columns->Add(right, 0, wxEXPAND | wxALL, kBorder);
    auto* box = new wxBoxSizer(wxVERTICAL);
    box->Add(columns, 0, wxEXPAND, 0);
    return box;
}

wxSizer* LayoutAppearancePage(SPanel* pane, BData* record, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    PlaceGrid(box, pane, record, 8019, {8006, 9830, 10105, 10106, 9127, 9308});
    PlaceGrid(box, pane, record, 8020, {8007, 8008, 8009, 8010, 8011});
    auto asking = Plain(ResourceText(8571));
    Fields(*asking, {8026, 8624, 8244});
    Place(box, *asking, pane, record);
    auto tips = Plain(ResourceText(8572));
    Fields(*tips, {8570, 8569, 8567});
    Label(*tips, 8573);
    Place(box, *tips, pane, record);
    return box;
}

// The list of formats is created straight from the record instead of through a group, so that it
// can stand beside its buttons and take all spare width and height. If the record gives no control
// for it, the row holds the buttons alone.
wxSizer* LayoutReportsPage(SPanel* pane, BData* record, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    auto grid = Grid(wxString());
    Fields(*grid, {9476});
    Place(box, *grid, pane, record);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    if (wxSizer* list = record->CreateFieldControl(pane, 8325, 0, nullptr)) row->Add(list, 1, wxEXPAND | wxALL, kBorder);
    auto buttons = Plain(wxString());
    for (int id : {8314, 8320, 8321}) AddPageButton(buttons.get(), id, 0);
    row->Add(buttons->CreateSizer(pane, record, 0), 0, wxALL, kBorder);
    box->Add(row, 1, wxEXPAND, 0);
    return box;
}

wxSizer* LayoutCloudPage(SPanel* pane, BData* record, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    auto account = Plain(ResourceMenuName(kCloudPage));
    Label(*account, 8656);
    Fields(*account, {8654});
    Fields(*account, {8655}, kPassword);
    // For a link item the text argument carries the address of the page to open.
    account->AddItem(8768, CloudWebPage("/lostpassword").wc_str(), 0, SGroup::Link, 0, nullptr, 0, 0);
    account->AddItem(8767, CloudWebPage("/newuser").wc_str(), 0, SGroup::Link, 0, nullptr, 0, 0);
    Fields(*account, {8798});
    Label(*account, 8843);
    Fields(*account, {8842, 8969, 8970});
    Place(box, *account, pane, record);
    return box;
}

// The record here is one report format, not the options record: EditFormat opens this template on
// a new format or on a copy of an existing one. Its import and export buttons therefore work on
// that format.
wxSizer* LayoutReportFormat(SPanel* pane, BData* record, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    auto format = Grid(ResourceMenuName(kReportsPage));
    Fields(*format, {8315, 8317});
    Fields(*format, {8318}, kReadOnly);
    Place(box, *format, pane, record);
    auto file = Plain(ResourceText(10143));
    Label(*file, 10141);
    AddCommandItem(file.get(), 8608, 0);
    // Only a file the format already names can be exported.
    if (!record->GetStringValue(8318).empty()) AddCommandItem(file.get(), 10144, 0);
    Place(box, *file, pane, record);
    return box;
}
}  // namespace optionspages

// Changes the shared static templates, so it has to run before an options page is opened. Without
// a database or without the schema of the options record only the wider displays are skipped;
// layouts and handlers are attached all the same.
void RegisterOptionsPages(BDb* optionsDb) {
    using namespace optionspages;
    // The view modes, the date formats and the grain figures with four decimals would show cut
    // off at the default width.
    if (BSchema* opts = optionsDb ? optionsDb->FindSchema(OptsField::TypeId) : nullptr) {
        // Relies on the five ids from 8007 to 8011 being consecutive; they are the fields of the
        // second grid on the appearance page.
        for (int id = 8007; id <= 8011; ++id) opts->SetDisplayWidth(id, CharsWide(16));
        opts->SetDisplayWidth(9110, CharsWide(14));
        for (int id : {7892, 8199, 7893, 7895, 8237, 8238}) opts->SetDisplayWidth(id, CharsWide(8));
    }
    // Each template id with the function that lays it out. A new page needs an entry here as well
    // as its constant in kPages.
    const std::pair<int, SDialogTemplate::LayoutCallback> layouts[] = {
        {kGeneralPage, LayoutGeneralPage},       {kBitternessPage, LayoutBitternessPage},
        {kBrewingPage, LayoutBrewingPage},       {kUnitsPage, LayoutUnitsPage},
        {kRefractometerPage, LayoutRefractometerPage}, {kYeastPage, LayoutYeastPage},
        {kAppearancePage, LayoutAppearancePage}, {kReportsPage, LayoutReportsPage},
        {kCloudPage, LayoutCloudPage},           {kReportFormat, LayoutReportFormat}};
    for (const auto& [id, layout] : layouts) StaticTemplate(id).layoutCallback = layout;
    const std::pair<int, SDialogTemplateFunc> general[] = {{7958, OnPickDefaultEquipment},
                                                           {7462, OnEditDefaultEquipment},
                                                           {10150, OnChooseLanguageFile},
                                                           {10151, OnRemoveLanguageFile}};
    for (const auto& [id, handler] : general) StaticTemplate(kGeneralPage).AddHandler(id, handler);
    for (int id : {7948, 7949, 7950}) StaticTemplate(kUnitsPage).AddHandler(id, OnUnitPreset);
    StaticTemplate(kReportsPage).AddHandler(8314, OnAddReport);
    StaticTemplate(kReportsPage).AddHandler(8320, OnEditReport);
    StaticTemplate(kReportsPage).AddHandler(8321, OnDeleteReport);
    // Registered on the format template and not on the reports page, so that the handlers receive
    // the format being edited as their record.
    StaticTemplate(kReportFormat).AddHandler(8608, OnImportReportTemplate);
    StaticTemplate(kReportFormat).AddHandler(10144, OnExportReportTemplate);
}
