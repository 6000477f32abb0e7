#pragma once
// Compares two records in the fields their BeerXML template writes (an alias compared in the
// field it stands for, a field read through a link in the linked record), then their linked
// records and tables at any depth. Doubles compare to a relative tolerance.
#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "corekit/data/BData.h"
#include "corekit/data/BField.h"
#include "corekit/data/BSchema.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/Folders.h"
#include "corekit/services/Units.h"
#include "support/ScratchFolder.h"

namespace exchangetest {

// Within the relative tolerance, or within the absolute one (numbers in files carry seven
// decimals, so a value read from another program's file may move by that much on export).
inline bool SameDouble(double a, double b, double tolerance, double absolute) {
    if (a == b) return true;
    const double difference = std::fabs(a - b);
    return difference <= tolerance * std::max(std::fabs(a), std::fabs(b)) || difference <= absolute;
}

// The fields a type's shipped template names, each as the field that holds the value.
inline const std::vector<int>& TemplateFields(const BSchema* type) {
    static std::map<const BSchema*, std::vector<int>> cache;
    auto found = cache.find(type);
    if (found != cache.end()) return found->second;
    std::vector<int>& ids = cache[type];
    const std::string text = testsupport::ReadBytes(GetResourcesFolder() + "Reports/" + type->GetName() + ".xml");
    const std::regex token(R"(\$([a-z_0-9]+))");
    std::set<int> seen;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), token); it != std::sregex_iterator(); ++it) {
        const BField* f = type->FieldByName(wxString::FromUTF8((*it)[1].str()));
        if (f && (f->flags & FieldAlias) && f->aliasSourceId) f = type->FieldById(f->aliasSourceId);
        if (!f || f->type == FieldLink || (f->IsVirtual() && !f->IsIndirect())) continue;
        if (seen.insert(f->id).second) ids.push_back(f->id);
    }
    return ids;
}

// The specified conversions are not exact inverses: a weight through kilograms and back moves
// by up to 1e-6 of itself (1 lb = 0.453592 kg but 1 kg = 2.204623 lb, 1 oz = 28.349523125 g),
// a misc volume through litres by up to 2e-4 (the one direct fl oz -> ml factor is 29.5737).
// A mash step's infusion temperature is calculated from the exchanged temperatures, amounts and
// weights, whose seven decimals move it by up to 1e-7 of itself.
inline double ConversionAllowance(const BSchema* type, const BField* f) {
    const int unit = f->storedUnit;
    if (unit == Unit::Oz || unit == Unit::Lb || unit == Unit::Kg || unit == Unit::G) return 1e-6;
    if (type->GetId() == 7421 && f->name == "F_M_AMOUNT") return 2e-4;
    if (type->GetId() == 7432 && f->name == "F_MS_INFUSE_TEMP") return 1e-7;
    return 0;
}

// The items in a fixed order: by type, then by the text of every field the template writes.
inline std::vector<int> Ordered(const BData& table) {
    std::vector<std::pair<std::string, int>> keyed;
    for (int handle : table.TableItems()) {
        const BData item(table.GetDb(), handle);
        std::string key = std::to_string(item.GetSchemaId()) + "|" + item.GetName().utf8_string();
        if (item.IsValid() && !item.IsTable()) {
            for (int id : TemplateFields(item.GetSchema())) {
                wxString text;
                item.ToString(id, text, 0);
                key += "|" + text.utf8_string();
            }
        }
        keyed.emplace_back(key, handle);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<int> items;
    for (const auto& entry : keyed) items.push_back(entry.second);
    return items;
}

// Each difference as "path.field: a != b".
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
        // A recipe's ingredients are written group by group: items compare by type and name.
        const std::vector<int> itemsA = Ordered(a), itemsB = Ordered(b);
        for (size_t i = 0; i < itemsA.size(); ++i)
            CompareRecords(BData(a.GetDb(), itemsA[i]), BData(b.GetDb(), itemsB[i]),
                           path + "[" + std::to_string(i) + "]", out, tolerance, absolute, depth + 1);
        return;
    }
    const BSchema* type = a.GetSchema();
    for (int id : TemplateFields(type)) {
        const BField* f = type->FieldById(id);
        const std::string where = path + "." + f->name.utf8_string();
        if (f->type == FieldDouble) {
            const double allowed = std::max(tolerance, ConversionAllowance(type, f));
            if (!SameDouble(a.GetDouble(id), b.GetDouble(id), allowed, absolute))
                out.push_back(where + ": " + std::to_string(a.GetDouble(id)) + " != " + std::to_string(b.GetDouble(id)));
            continue;
        }
        wxString ta, tb;
        a.ToString(id, ta, TextStored);
        b.ToString(id, tb, TextStored);
        if (ta != tb) out.push_back(where + ": '" + ta.utf8_string() + "' != '" + tb.utf8_string() + "'");
    }
    for (int i = BSchema::kReservedFieldCount; i < type->GetFieldCount(); ++i) {
        const BField* f = type->FieldAt(i);
        if (f->type == FieldLink && !f->IsVirtual())
            CompareRecords(BData(a.GetDb(), a.GetLink(f->id)), BData(b.GetDb(), b.GetLink(f->id)),
                           path + "." + f->name.utf8_string(), out, tolerance, absolute, depth + 1);
    }
}

}  // namespace exchangetest
