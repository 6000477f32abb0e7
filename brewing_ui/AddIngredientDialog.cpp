#include <wx/app.h>

#include "brewing/Kettlewise.h"
#include "corekit/data/BData.h"
#include "corekit/ui/SPanel.h"

namespace {
constexpr int kMiscType = 7421;
constexpr int kMiscAmount = 7254;
constexpr int kInventoryField = 7355;
constexpr int kFilterLabel = 8468;
constexpr int kWidthOption = 8516;
constexpr int kHeightOption = 8517;

// The option keeping the inventory filter's state per record type; 0: the type has no filter.
int InventoryFilterOption(int recordType) {
    switch (recordType) {
        case 7403: return 8469;  // Hops
        case 7406: return 8470;  // Grain
        case kMiscType: return 8471;
        case 7426: return 8472;  // Yeast
        default: return 0;
    }
}
}  // namespace

int Kettlewise::AddIngredientDialog(wxWindow* parent, BData* pickList, int recordType, int templateId,
                                    const wxString& title, int recordHandle, double amount, BFilter* filter,
                                    bool showFilter) {
    BDb* db = pickList ? pickList->GetDb() : nullptr;
    if (!parent) parent = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    BData record(db, recordHandle);
    if (!db || !record.IsValid()) return 0;
    if (!parent) {
        record.Delete();
        return 0;
    }
    auto* pane = new SPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0x80000, "SPanel");
    pane->RememberSizeIn(kWidthOption, kHeightOption);
    if (recordType == kMiscType) record.SetDouble(kMiscAmount, amount);
    const int filterOption = InventoryFilterOption(recordType);
    if (showFilter && filterOption) pane->SetNonZeroFilter(kFilterLabel, filterOption, kInventoryField);
    const int answer = pane->ShowModal(parent, db, recordHandle, templateId, title, pickList, false, filter);
    // The pane frees its working copy in the database: it goes before the record is answered.
    pane->Destroy();
    if (answer == SPanel::kOkId) return recordHandle;
    record.Delete();
    return 0;
}
