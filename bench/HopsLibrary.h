#pragma once
// The ingredient-sized table the table-file benchmarks write and read: four names, twelve
// numbers and a notes text per record, in a scratch folder of their own.
#include <wx/filefn.h>
#include <wx/filename.h>

#include "corekit/data/BData.h"

namespace bench {
constexpr int kHops = 9000;

struct HopsLibrary {
    BDb db;
    BData hops;
    HopsLibrary() {
        auto* s = new BSchema(&db, kHops, "Hops");
        for (int i = 0; i < 4; ++i) s->AddString(9100 + i, wxString::Format("name_%d", i), 64, "Cascade");
        for (int i = 0; i < 12; ++i) s->AddDouble(9200 + i, wxString::Format("value_%d", i), 0, 4.5 + i);
        s->AddText(9300, "notes", "Floral, spicy and citrus.");
        hops = BData(&db, db.NewTable(kHops, kHops, L"Hops", true, 16));
    }
};

inline wxString ScratchFolder(const char* prefix) {
    wxString path = wxFileName::CreateTempFileName(prefix);
    wxRemoveFile(path);
    wxFileName::Mkdir(path, 0700, wxPATH_MKDIR_FULL);
    return path + "/";
}
}  // namespace bench
