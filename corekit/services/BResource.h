#pragma once
#include <unordered_map>
#include <wx/string.h>

#include "corekit/data/BDb.h"

// The resource database: texts, field definitions, menus and option definitions, all
// addressed by one id space (RID).
class BResource : public BDb {
public:
    static constexpr int kFirstRid = 6499;
    static constexpr int kStrings = 3505;
    static constexpr int kFields = 3506;
    static constexpr int kMenus = 3507;
    static constexpr int kOptions = 3508;
    static constexpr int kRidField = 3565;

    BResource();

    // Enters one table into the RID map, renumbering zero and taken RIDs; true when any was.
    bool RemapIds(int tableId);
    int FindRecord(int rid) const;
    int GetNextFreeRid() const { return m_nextFreeRid; }

private:
    std::unordered_map<int, int> m_ridMap;
    int m_nextFreeRid = kFirstRid;
};

bool GetResourceText(int rid, int fieldId, wxString& out);
wxString GetResourceString(BResource* resources, int rid);
