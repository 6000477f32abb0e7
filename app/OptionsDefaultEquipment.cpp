// The default equipment of the general page: picked from the library's equipment or edited in
// place. The working record keeps a copy of its own, so the library's profile stays as it is.
#include "app/KWOptionsData.h"
#include "app/KWOptionsPairs.h"
#include "app/OptionsPages.h"
#include "brewing/EquipmentSchema.h"
#include "brewing/Kettlewise.h"
#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/SPanel.h"

namespace optionspages {
namespace {
constexpr int kEquipmentPicker = 7458;
constexpr double kPickerAmount = 640;
}  // namespace

bool OnPickDefaultEquipment(int, SPanel* pane, BData* record) {
    pane->TransferData(true);
    BDb* library = KWOptionsData::s_documentDb;
    if (!library) return true;
    BData equipment(library, library->GetTable(EquipmentField::TypeId));
    if (!equipment.IsTable()) return true;
    const int picked = Kettlewise::AddIngredientDialog(
        pane, &equipment, EquipmentField::TypeId, kEquipmentPicker, ResourceText(kEquipmentPicker, Fid::ResShortName),
        library->NewRecordById(EquipmentField::TypeId), kPickerAmount, nullptr, false);
    if (picked > 0) {
        BData chosen(library, picked);
        BData own(record->GetDb(), record->GetLink(OptsField::Equipment));
        if (own.IsValid()) own.CopyFromRecord(chosen);
        chosen.Delete();
        pane->TransferData(false);
    }
    return true;
}

bool OnEditDefaultEquipment(int, SPanel* pane, BData* record) {
    BData own(record->GetDb(), record->GetLink(OptsField::Equipment));
    if (!own.IsValid()) return false;
    pane->TransferData(true);
    if (own.EditInDialog(pane, own.GetSchemaId(), ResourceText(OptsField::TypeId, Fid::ResShortName), false))
        pane->TransferData(false);
    return true;
}
}  // namespace optionspages
