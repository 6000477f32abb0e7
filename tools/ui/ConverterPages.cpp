// The unit converters' pages. Four show their fields in the template's one group; the volume
// converter, with nineteen units, groups them by measuring system side by side.
#include <wx/sizer.h>

#include "brewing_ui/PageParts.h"
#include "corekit/ui/SPanel.h"
#include "tools/ToolIds.h"
#include "tools/ui/ToolPages.h"

using namespace ConverterField;

namespace {
constexpr int kUsHeading = 6583;
constexpr int kMetricHeading = 6584;
constexpr int kImperialHeading = 6585;
constexpr int kBottlesHeading = 9493;

wxSizer* VolumeLayout(SPanel* pane, BData* record, int) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto us = pages::Grid(kUsHeading);
    pages::AddFields(*us, {Teaspoons, Tablespoons, FluidOunces, Cups, Pints, Quarts, Gallons, Barrels});
    pages::Place(row, *us, pane, record);

    auto* column = new wxBoxSizer(wxVERTICAL);
    auto metric = pages::Grid(kMetricHeading);
    pages::AddFields(*metric, {Millilitres, Litres});
    pages::Place(column, *metric, pane, record);
    auto imperial = pages::Grid(kImperialHeading);
    pages::AddFields(*imperial, {ImpOunces, ImpPints, ImpQuarts, ImpGallons, ImpBarrels});
    pages::Place(column, *imperial, pane, record);
    row->Add(column, 0, wxEXPAND);

    auto bottles = pages::Grid(kBottlesHeading);
    pages::AddFields(*bottles, {Can12Oz, Bottle22Oz, Bottle375Ml, Bottle750Ml});
    pages::Place(row, *bottles, pane, record);
    return row;
}
}  // namespace

void AttachConverterPages() { pages::AttachPage(ToolId::Volume, VolumeLayout, nullptr); }
