#pragma once
// A calculator row: inputs set in the record's internal units, options set for the row, and the
// results read back in internal units. Each row names where its expected values come from.
#include <gtest/gtest.h>

#include <vector>

#include "ConverterFixture.h"
#include "corekit/data/BField.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/Corekit.h"

namespace calcrows {
struct Value {
    int id;
    double value;
};
struct Expected {
    int id;
    double value;
    double tolerance;
};
struct Row {
    const char* what;  // the case and the source of its figures
    int toolId;
    std::vector<Value> inputs;
    std::vector<Expected> expected;
    std::vector<Value> options = {};
};

// Whole-number fields (choices, unit options) take the value as a whole number.
inline void Set(BData& record, int id, double value) {
    if (record.GetSchema()->FieldById(id)->type == FieldInt)
        record.SetInt(id, static_cast<int>(value));
    else
        record.SetDouble(id, value);
}
inline double Get(const BData& record, int id) {
    return record.GetSchema()->FieldById(id)->type == FieldInt ? record.GetInt(id) : record.GetDouble(id);
}

// Options a row sets are put back afterwards, so rows do not lean on each other.
inline void Check(BDb& db, const Row& row) {
    SCOPED_TRACE(row.what);
    BData& options = Corekit::GetOptions();
    std::vector<Value> saved;
    for (const Value& o : row.options) {
        saved.push_back({o.id, Get(options, o.id)});
        Set(options, o.id, o.value);
    }
    BData record(&db, db.NewRecordById(row.toolId));
    for (const Value& in : row.inputs) Set(record, in.id, in.value);
    for (const Expected& e : row.expected) EXPECT_NEAR(record.GetDouble(e.id), e.value, e.tolerance) << "field " << e.id;
    for (const Value& o : saved) Set(options, o.id, o.value);
}
}  // namespace calcrows
