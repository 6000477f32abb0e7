// Override companions: a measured value that the user typed over its computed estimate keeps
// a boolean beside it, so the estimate no longer replaces it.
#include "corekit/data/BData.h"

int BData::GetOverrideFieldId(int fieldId) const {
    if (!HasField(fieldId)) return 0;
    const int flagId = m_schema->FieldById(fieldId)->overrideFieldId;
    return flagId > 0 && m_schema->HasField(flagId) ? flagId : 0;
}

void SetFieldOverride(BData* record, int fieldId, bool on) {
    if (!record) return;
    const int flagId = record->GetOverrideFieldId(fieldId);
    if (flagId > 0) record->SetInt(flagId, on ? 1 : 0);
}
