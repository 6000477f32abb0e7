#pragma once
// Resource databases built in memory, one record at a time, and installing one as the
// library's resource database for the length of a test.
#include <initializer_list>
#include <utility>
#include <wx/string.h>

#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"

namespace resfixture {
using Texts = std::initializer_list<std::pair<int, const wchar_t*>>;

// Appends a record to one of the four tables with the RID and texts given; answers its handle.
inline int Add(BResource& res, int table, int rid, Texts texts = {}) {
    BData record(&res, res.FindSchema(table));
    record.SetInt(BResource::kRidField, rid);
    for (const auto& [field, text] : texts) {
        if (field == BResource::kOptionType)
            record.SetInt(field, wxAtoi(text));
        else
            record.SetString(field, text);
    }
    BData(&res, res.GetTable(table)).TableAppend(record.GetId());
    return record.GetId();
}

inline void RemapAll(BResource& res) {
    for (int table : {BResource::kStrings, BResource::kFields, BResource::kMenus, BResource::kOptions})
        res.RemapIds(table);
}

// Makes res the library's resource database until the end of the scope.
class Installed {
public:
    explicit Installed(BResource& res) : m_saved(Corekit::Get().m_resource) { Corekit::Get().m_resource = &res; }
    ~Installed() { Corekit::Get().m_resource = m_saved; }

private:
    BResource* m_saved;
};
}  // namespace resfixture
