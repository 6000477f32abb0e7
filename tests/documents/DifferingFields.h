#pragma once
// What tells two records of one type apart, for a failing check to name.
#include <string>
#include <wx/string.h>

#include "corekit/data/BData.h"
#include "corekit/data/BField.h"
#include "corekit/data/BSchema.h"

namespace documentstest {

// The fields in which two records of one type differ, as "id=value/value", and the items and
// fields that differ inside a nested table; empty when they are equal.
inline std::string DifferingFields(const BData& a, const BData& b) {
    std::string ids;
    for (int i = BSchema::kReservedFieldCount; i < a.GetSchema()->GetFieldCount(); ++i) {
        const BField* field = a.GetSchema()->FieldAt(i);
        if (field->IsVirtual() || a.CompareField(b, field->id) == 0) continue;
        ids += std::to_string(field->id);
        if (field->type != FieldLink) {
            wxString va, vb;
            a.ToString(field->id, va, 0);
            b.ToString(field->id, vb, 0);
            ids += "=" + va.ToStdString() + "/" + vb.ToStdString();
        }
        // A nested table names the item and fields that differ in it.
        const BData ta(a.GetDb(), a.GetInt(field->id)), tb(b.GetDb(), b.GetInt(field->id));
        if (field->type == FieldLink && ta.IsTable() && tb.IsTable() && ta.TableSize() == tb.TableSize()) {
            for (int item = 0; item < ta.TableSize(); ++item) {
                const BData ia(ta.GetDb(), ta.TableGetAt(item)), ib(tb.GetDb(), tb.TableGetAt(item));
                if (!ia.IsTable() && !ib.IsTable() && !ia.IsEqual(ib))
                    ids += "[" + std::to_string(item) + ": " + DifferingFields(ia, ib) + "]";
            }
        }
        ids += " ";
    }
    return ids;
}

}  // namespace documentstest
