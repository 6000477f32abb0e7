#pragma once
// Compares two records field by field, their linked records and tables included: the stored
// fields only (what a file can carry), doubles to a relative tolerance.
#include <cmath>
#include <string>
#include <vector>

#include "corekit/data/BData.h"
#include "corekit/data/BField.h"
#include "corekit/data/BSchema.h"
#include "corekit/data/FieldIds.h"

namespace exchangetest {

// Within the relative tolerance, or within the absolute one (numbers in files carry seven
// decimals, so a value read from another program's file may move by that much on export).
inline bool SameDouble(double a, double b, double tolerance, double absolute) {
    if (a == b) return true;
    const double difference = std::fabs(a - b);
    return difference <= tolerance * std::max(std::fabs(a), std::fabs(b)) || difference <= absolute;
}

// Each difference as "path: field a != b".
inline void CompareRecords(const BData& a, const BData& b, const std::string& path, std::vector<std::string>& out,
                           double tolerance = 1e-9, double absolute = 0, int depth = 0) {
    if (depth > 8) return;
    if (a.GetSchemaId() != b.GetSchemaId()) {
        out.push_back(path + ": types " + std::to_string(a.GetSchemaId()) + " != " + std::to_string(b.GetSchemaId()));
        return;
    }
    if (!a.IsValid()) return;
    if (a.IsTable()) {
        if (a.TableSize() != b.TableSize()) {
            out.push_back(path + ": sizes " + std::to_string(a.TableSize()) + " != " + std::to_string(b.TableSize()));
            return;
        }
        for (int i = 0; i < a.TableSize(); ++i)
            CompareRecords(BData(a.GetDb(), a.TableGetAt(i)), BData(b.GetDb(), b.TableGetAt(i)),
                           path + "[" + std::to_string(i) + "]", out, tolerance, absolute, depth + 1);
        return;
    }
    const BSchema* type = a.GetSchema();
    for (int i = BSchema::kReservedFieldCount; i < type->GetFieldCount(); ++i) {
        const BField* f = type->FieldAt(i);
        if (f->IsVirtual() || f->id == Fid::Mod) continue;
        const std::string where = path + "." + f->name.utf8_string();
        switch (f->type) {
            case FieldLink:
                CompareRecords(BData(a.GetDb(), a.GetLink(f->id)), BData(b.GetDb(), b.GetLink(f->id)), where, out,
                               tolerance, absolute, depth + 1);
                break;
            case FieldDouble:
                if (!SameDouble(a.GetDouble(f->id), b.GetDouble(f->id), tolerance, absolute))
                    out.push_back(where + ": " + std::to_string(a.GetDouble(f->id)) + " != " +
                                  std::to_string(b.GetDouble(f->id)));
                break;
            default: {
                wxString ta, tb;
                a.ToString(f->id, ta, TextStored);
                b.ToString(f->id, tb, TextStored);
                if (ta != tb) out.push_back(where + ": '" + ta.utf8_string() + "' != '" + tb.utf8_string() + "'");
            }
        }
    }
}

}  // namespace exchangetest
