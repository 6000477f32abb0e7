// Arbitrary bytes read as an older fixed-block record file into a folder of the real record
// types with the shipped field map: the read ends without a crash, a sanitizer report or an
// allocation sized by the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/mstream.h>

#include "corekit/data/BData.h"
#include "corekit/data/BStream.h"
#include "exchange/KWImporter.h"
#include "fuzz/ShippedLibrary.h"

namespace {
struct Fixture {
    BDb db;
    KWImporter importer;  // the map is read once; reading never changes it
    Fixture() {
        StartShippedLibrary(db);
        importer.LoadImportMap();
    }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Fixture fixture;
    wxMemoryInputStream input(data, size);
    BStream stream;
    stream.AttachInput(&input, BStream::FormatBytes);
    BData folder(&fixture.db, fixture.db.NewTable(100, 7362, L"Folder", true, 16));
    fixture.importer.ImportLegacy(folder, stream);
    folder.Delete();
    return 0;
}
