// Arbitrary bytes as the list-column file (KWCols.BX2 and the older KWCols.BXX): reading must
// end without a crash, whatever counts, widths or damage the file holds.
#include <array>
#include <cstddef>
#include <cstdint>
#include <wx/mstream.h>

#include "corekit/data/BDb.h"
#include "corekit/data/BStream.h"
#include "corekit/data/SListColumns.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (bool withSortKeys : {true, false}) {
        BDb db;
        std::array<SListColumns, 3> sets;
        const int types[] = {7391, 8518, 9057};
        for (size_t i = 0; i < sets.size(); ++i) {
            sets[i].AddColumn(types[i] + 1, 10, 0, nullptr);
            db.SetColumns(types[i], &sets[i]);
        }
        wxMemoryInputStream input(data, size);
        BStream stream;
        stream.AttachInput(&input, BStream::FormatText);
        db.SerializeColumns(stream, withSortKeys);
        for (SListColumns& set : sets) set.UpdateSortOrder();
    }
    return 0;
}
