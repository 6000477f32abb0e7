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
#include "corekit/services/Corekit.h"
#include "corekit/services/Failure.h"
#include "exchange/KWImporter.h"
#include "tests/recipe/RegisterRecipeTypes.h"

namespace {
struct Fixture {
    BDb db;
    KWImporter importer;  // the map is read once; reading never changes it
    Fixture() {
        // The types take their field names from the shipped resources; settings go to a
        // scratch folder, never the real home.
        setenv("KW_RESOURCES_DIR", KW_SOURCE_RESOURCES, 1);
        const wxString scratch = wxFileName::CreateTempFileName("kwfuzz");
        wxRemoveFile(scratch);
        setenv("KW_APPDATA_DIR", scratch.utf8_str(), 1);
        SetFailureSink([](const FailureReport&) {});
        Corekit::Init("Kettlewise3");
        RegisterRecipeTypes(db);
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
