#pragma once
#include <cstdlib>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "corekit/data/BDb.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Failure.h"
#include "tests/recipe/RegisterRecipeTypes.h"

// The library as a fuzz run over the real record types needs it: the types take their field
// names from the shipped resources, settings go to a scratch folder (never the real home),
// reported failures are dropped, and the recipe types are registered in the database.
inline void StartShippedLibrary(BDb& db) {
    setenv("KW_RESOURCES_DIR", KW_SOURCE_RESOURCES, 1);
    const wxString scratch = wxFileName::CreateTempFileName("kwfuzz");
    wxRemoveFile(scratch);
    setenv("KW_APPDATA_DIR", scratch.utf8_str(), 1);
    SetFailureSink([](const FailureReport&) {});
    Corekit::Init("Kettlewise3");
    RegisterRecipeTypes(db);
}
