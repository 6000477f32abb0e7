#pragma once
// Benchmarks of record types: the types take their field names from the shipped resources and
// the options are the shipped defaults. Settings go to a scratch folder, never the real home.
#include <cstdlib>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "corekit/services/Corekit.h"

inline void InitShippedResources() {
    setenv("KW_RESOURCES_DIR", KW_SOURCE_RESOURCES, 1);
    const wxString scratch = wxFileName::CreateTempFileName("kwbench");
    wxRemoveFile(scratch);
    setenv("KW_APPDATA_DIR", scratch.utf8_str(), 1);
    Corekit::Init("Kettlewise3");
}
