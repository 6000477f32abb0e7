// Arbitrary bytes read as the exchange's JSON into records of the real types: the lists, a
// single record and a mash profile's steps read without a crash, a leak or a sanitizer report,
// and nothing is read from text beyond the bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "brewing/EquipmentSchema.h"
#include "brewing/HopsSchema.h"
#include "brewing/MashSchema.h"
#include "cloud/BoundedJson.h"
#include "cloud/ExchangeJson.h"
#include "corekit/data/BData.h"
#include "fuzz/ShippedLibrary.h"

namespace {
struct Fixture {
    BDb db;
    Fixture() { StartShippedLibrary(db); }
};

void ReadList(const rapidjson::Value& json, BDb& db, int type) {
    BData table(&db, JsonToRecords(json, db, type, true));
    if (json.IsArray() != table.IsTable()) std::abort();
    if (table.IsTable() && table.TableSize() > static_cast<int>(json.Size())) std::abort();
    table.Delete();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Fixture fixture;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    rapidjson::Document json;
    if (ParseBoundedJson(text, json)) {
        for (int type : {HopsField::TypeId, MashField::TypeId, EquipmentField::TypeId}) ReadList(json, fixture.db, type);
        BData mash(&fixture.db, fixture.db.NewRecordById(MashField::TypeId));
        JsonToRecord(json, mash, false);
        mash.Delete();
    } else if (!json.IsNull()) {
        std::abort();
    }
    BData mash(&fixture.db, fixture.db.NewRecordById(MashField::TypeId));
    JsonToMashSteps(mash, wxString::FromUTF8(text.data(), text.size()));
    mash.Delete();
    return 0;
}
