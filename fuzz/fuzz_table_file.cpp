// Arbitrary bytes loaded as a table file, with its appended transactions replayed: the load
// must end without a crash or sanitizer report, whatever the file holds.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "corekit/data/BData.h"

namespace {
const std::string& Path() {
    static const std::string path = "/tmp/kw_fuzz_table_" + std::to_string(getpid()) + ".kwmx";
    return path;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (FILE* f = std::fopen(Path().c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    BDb db;
    auto* hop = new BSchema(&db, 9000, "Hops");
    hop->AddString(9001, "name", 64, "");
    hop->AddDouble(9002, "alpha", 0, 5.0);
    hop->AddTableLink(9003, "notes", 9000);
    BData table(&db, db.NewTable(9000, 9000, L"Hops", true, 16));
    db.RegisterTable(table.GetId(), true);
    // The log is read and applied; appends of this run go nowhere.
    table.LoadAndApply(wxString::FromUTF8(Path()));
    table.SetString(Fid::TxPath, "");
    if (table.TableSize() > 0) table.TableDelete(0);
    return 0;
}
