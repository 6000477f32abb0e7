#include "brewing/IngredientColumns.h"

#include "brewing/GenericFieldIds.h"
#include "corekit/data/BData.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"

void GetDashText(BData& /*record*/, wxString& out) { out = "-"; }

int PhaseTextId(int phaseKey) {
    if (phaseKey <= 0) return 8997;
    if (phaseKey < 2000) return 8996;
    if (phaseKey < 3000) return 8997;
    if (phaseKey < 3500) return 8998;
    if (phaseKey < 4000) return 9517;
    if (phaseKey >= 11000) return 9006;
    return 8999 + phaseKey / 1000 - 4;  // 4000s 8999, 5000s 9000, ... 10000s 9005
}

void GetPhaseString(BData& record, wxString& out) {
    // A type without the key reads as key 0 (a foreign id would read the type's own id).
    const int key = record.HasField(GenericId::Phase) ? record.GetInt(GenericId::Phase) : 0;
    GetResourceText(PhaseTextId(key), Fid::ResValue, out);
}
