// Arbitrary bytes read as another program's XML list into a table, the way a BeerXML list is
// read: the read must end without a crash or sanitizer report, whatever the bytes hold.
#include <wx/mstream.h>

#include <cstddef>
#include <cstdint>

#include "corekit/data/BData.h"
#include "corekit/data/BStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    BDb db;
    auto* hop = new BSchema(&db, 9000, "Hops");
    hop->AddString(9001, "name", 64, "");
    hop->AddDouble(9002, "alpha", 0, 5.0);
    hop->AddTableLink(9003, "notes", 9000);
    db.AddSchemaName(hop, "HOP");
    wxMemoryInputStream input(data, size);
    BStream stream;
    stream.AttachInput(&input, BStream::FormatXml);
    stream.SetForeignXml(true);
    BData table(&db, db.NewTable(1, 9000, L"Import", true, 16));
    wxString name, value;
    if (stream.ReadToken(name, value) == BStream::TokenOpen) table.ReadRecordXml(stream, name);
    return 0;
}
