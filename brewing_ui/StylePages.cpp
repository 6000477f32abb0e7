// The Style record type's pages: the style editor with its ranges and colour swatch, and the
// picker of the recipe's style chooser.
#include "brewing_ui/StylePages.h"

#include <wx/sizer.h>

#include "brewing/StyleSchema.h"
#include "brewing_ui/ColorIndexChooser.h"
#include "brewing_ui/PageParts.h"
#include "brewing_ui/PageServices.h"
#include "brewing_ui/ProfilePickers.h"
#include "brewing_ui/RecordPages.h"
#include "brewing_ui/SwatchBitmaps.h"
#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/CommandButtons.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SStaticBitmap.h"

using namespace StyleField;

namespace {
constexpr int kNameHeading = 6679, kNumberHeading = 6676, kGravityHeading = 6674, kBitternessHeading = 6673,
              kColorHeading = 6675, kAlcoholHeading = 6677, kTextsHeading = 6678, kMinimumText = 6680,
              kMaximumText = 6681;
// AddSwatchColumn gives the swatch control this id and UpdateStyleSwatch finds the control again
// by it, so both have to use the same number.
constexpr int kSwatch = 9948, kChooseColor = 9951;
constexpr int kPicker = 7457, kAddOns = 9868, kOptions = 9878, kStyleOptionsPage = 7876;
// The colour chooser is a template of the fermentation reading, whose colour code it sets.
constexpr int kMinLabelParameter = 512, kMinFieldParameter = 0x8080;
// Must not be negative: SwatchOf reads a negative code as "no colour chosen" and falls back to the
// colour range.
constexpr int kChosenColorPreset = 200;

// Mead, cider and the seventh type carry a chosen colour instead of a colour range.
bool HasChosenColor(const BData& style) {
    // The types count from 0, so the seventh type is 6.
    const int type = style.GetInt(StyleType);
    return type == 3 || type == 4 || type == 6;
}

// A code of 0 or more is a chosen colour and wins over the range; a negative one shows the middle
// of the range, so 4 to 10 shows the swatch for 7. The result may be null when the picture did not
// load, and callers check for that.
const wxBitmap* SwatchOf(const BData& style) {
    const int code = style.GetInt(ColorCode);
    if (code >= 0) return GetColorChoiceBitmap(code);
    return GetSrmBitmap((style.GetDouble(ColorMin) + style.GetDouble(ColorMax)) / 2);
}

// Holds the field ids of the two ends, not their values.
struct Range {
    int minId, maxId;
};

// A table of minimum and maximum columns: one row per range under the two column texts.
SGroup* RangeTable(BData& style, int headingRid, std::initializer_list<Range> ranges) {
    // The caller owns the returned table and deletes it, as LeftColumn does.
    auto* table = new SGroup(0, 3, ResourceText(headingRid).wc_str(), 0);
    // Each row has three cells. This blank one fills the corner above the row labels, so the two
    // column texts stand over their own columns.
    table->AddItem(0, nullptr, 0, SGroup::Spacer, 0, nullptr, 0, 0);
    for (int text : {kMinimumText, kMaximumText})
        table->AddItem(0, ResourceText(text).wc_str(), 0, SGroup::Label, 0, nullptr, 0, 0);
    for (const Range& range : ranges) {
        wxString label;
        // The minimum field's label names the whole row; both data fields are added with an empty
        // text of their own.
        style.GetFieldLabel(range.minId, label);
        table->AddItem(0, label.wc_str(), 0, SGroup::Label, kMinLabelParameter, nullptr, 0, 0);
        table->AddItem(range.minId, L"", 0, SGroup::DataField, kMinFieldParameter, nullptr, 0, 0);
        table->AddItem(range.maxId, L"", 0, SGroup::DataField, 0, nullptr, 0, 0);
    }
    return table;
}

wxSizer* LeftColumn(SPanel* pane, BData* style) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* names = new wxBoxSizer(wxHORIZONTAL);
    auto name = pages::Grid(kNameHeading);
    pages::AddFields(*name, {Name, Category, Guide});
    pages::Place(names, *name, pane, style);
    auto number = pages::Grid(kNumberHeading);
    pages::AddFields(*number, {CategoryNumber, StyleType});
    pages::Place(names, *number, pane, style);
    column->Add(names, 0, wxEXPAND, 0);

    auto* ranges = new wxFlexGridSizer(2, 2, 2, 2);
    const SGroup* tables[] = {
        RangeTable(*style, kGravityHeading, {{OgMin, OgMax}, {FgMin, FgMax}}),
        RangeTable(*style, kBitternessHeading, {{IbuMin, IbuMax}, {CarbMin, CarbMax}}),
        RangeTable(*style, kColorHeading, {{ColorMin, ColorMax}}),
        RangeTable(*style, kAlcoholHeading, {{AbvMin, AbvMax}}),
    };
    // Place takes the table by reference and the table is deleted straight after, so it serves
    // only while the controls are being built.
    for (const SGroup* table : tables) {
        pages::Place(ranges, *table, pane, style);
        delete table;
    }
    column->Add(ranges, 0, wxEXPAND, 0);
    return column;
}

// The swatch and, for the types that choose a colour, the button that chooses it; nothing
// without a bitmap to show.
void AddSwatchColumn(wxSizer* row, SPanel* pane, BData* style) {
    const wxBitmap* swatch = SwatchOf(*style);
    if (!swatch) return;
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new SStaticBitmap(pane, kSwatch, *swatch), 0, wxALL, 2);
    column->AddSpacer(2);
    // Whether the button exists is settled here, while the page is built. That is why
    // OnStyleTypeChanged asks for a new layout when the type changes instead of only enabling or
    // disabling controls.
    if (HasChosenColor(*style)) {
        auto button = pages::List(0);
        AddCommandItem(button.get(), kChooseColor, 0);
        pages::Place(column, *button, pane, style);
    }
    row->Add(column, 0, wxEXPAND, 0);
}

wxSizer* StyleLayout(SPanel* pane, BData* style, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(LeftColumn(pane, style), 0, wxEXPAND, 0);
    AddSwatchColumn(row, pane, style);
    box->Add(row, 0, wxEXPAND, 0);
    auto texts = pages::List(kTextsHeading);
    pages::AddFields(*texts, {Notes, Profile, Ingredients, Examples, Comments}, pages::kStretch);
    pages::Place(box, *texts, pane, style, 1);
    return box;
}

wxSizer* PickerLayout(SPanel* pane, BData* style, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    pages::AddProfilePickerButtons(box, pane, style, {kAddOns, kOptions});
    return box;
}

// Passes on the result of the shared helper; the style itself is not needed.
bool ShowStyleAddOns(int, SPanel* pane, BData* style) { return pages::ShowAddOnsAndReload(pane, TypeId); }

bool ShowStyleOptions(int, SPanel* pane, BData*) {
    GetPageServices().ShowOptions(kStyleOptionsPage);
    // The list is reloaded after the options call without asking whether anything was changed
    // there.
    pages::ReloadPickList(pane);
    return true;
}
}  // namespace

void UpdateStyleSwatch(wxWindow* pane, BData& style) {
    // A page built without a swatch has no such control. The cast then gives null, SwatchOf is not
    // asked, and the function returns without touching anything.
    auto* swatch = dynamic_cast<SStaticBitmap*>(SPanel::FindControl(pane, kSwatch));
    const wxBitmap* bitmap = swatch ? SwatchOf(style) : nullptr;
    if (!bitmap) return;
    swatch->SetBitmap(*bitmap);
    swatch->Refresh();
}

// Runs for a change of any field. Only a change of StyleType resets the colour code, but the two
// range fields are enabled or disabled on every call, so they match the type whichever field
// changed.
void OnStyleTypeChanged(SPanel* pane, BData* style, int fieldId) {
    const bool chosen = HasChosenColor(*style);
    if (fieldId == StyleType) {
        // Going from type 0 to 3 stores 200, and going on from 3 to 4 stores 200 again, over a
        // colour picked in between. Any other type stores -1, which sends SwatchOf back to the
        // range. The code is set before the new layout is built, because that layout chooses its
        // swatch from it.
        style->SetInt(ColorCode, chosen ? kChosenColorPreset : -1);
        pane->relayoutRequested = true;
    }
    // The swatch follows the range it shows.
    if (fieldId == ColorMin || fieldId == ColorMax) UpdateStyleSwatch(pane, *style);
    pages::Enable(pane, style, ColorMin, !chosen);
    pages::Enable(pane, style, ColorMax, !chosen);
}

bool OnChooseStyleColor(int, SPanel* pane, BData* style) {
    // False means there was no pane or no valid style to work on; closing the chooser without a
    // choice still returns true and leaves the style as it was.
    if (!pane || !style || !style->IsValid()) return false;
    int color = style->GetInt(ColorCode);
    if (ChooseColorIndex(pane, style->GetDb(), color)) {
        style->SetInt(ColorCode, color);
        UpdateStyleSwatch(pane, *style);
    }
    return true;
}

// Two templates are served: the style record's own page and the picker. Each button handler is
// attached to the template whose layout creates that button, since control ids are looked up per
// template.
void AttachStylePages() {
    pages::AttachPage(TypeId, StyleLayout, OnStyleTypeChanged);
    pages::AttachHandler(TypeId, kChooseColor, OnChooseStyleColor);
    pages::AttachPage(kPicker, PickerLayout, pages::TakePickedProfile);
    pages::AttachHandler(kPicker, kAddOns, ShowStyleAddOns);
    pages::AttachHandler(kPicker, kOptions, ShowStyleOptions);
}
