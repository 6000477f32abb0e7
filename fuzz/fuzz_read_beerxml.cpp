// Arbitrary bytes read as a BeerXML file into a folder of the real record types: the read ends
// without a crash or sanitizer report, and a refused file leaves the folder empty with no
// further folder behind.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "corekit/data/BData.h"
#include "corekit/data/FieldIds.h"
#include "exchange/BeerXmlReader.h"
#include "fuzz/ShippedLibrary.h"

namespace {
void Check(bool condition) {
    if (!condition) std::abort();
}

struct Fixture {
    BDb db;
    wxString path;
    Fixture() {
        StartShippedLibrary(db);
        path = wxFileName::CreateTempFileName("kwfuzz") + ".xml";
    }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Fixture fixture;
    {
        wxFFile file(fixture.path, "wb");
        file.Write(data, size);
    }
    BData folder(&fixture.db, fixture.db.NewTable(100, 7362, L"Folder", true, 16));
    const BeerXmlRead read = ReadBeerXml(folder, fixture.path);
    if (!read.ok) Check(folder.TableSize() == 0 && read.moreFolders.empty() && !read.reason.empty());
    for (int more : read.moreFolders) BData(&fixture.db, more).Delete();
    folder.Delete();
    return 0;
}
