#pragma once
#include <unordered_map>
#include <wx/string.h>

#include "corekit/data/BDb.h"

// The resource database: texts, field definitions, menus and option definitions, all
// addressed by one id space (RID). Read from "Res.xml", with "Lang.xml" laid over it.
class BResource : public BDb {
public:
    static constexpr int kFirstRid = 6499;
    static constexpr int kStrings = 3505;
    static constexpr int kFields = 3506;
    static constexpr int kMenus = 3507;
    static constexpr int kOptions = 3508;
    static constexpr int kRidField = 3565;
    static constexpr int kDescription = 3522;
    static constexpr int kOptionName = 3516;
    static constexpr int kOptionDefault = 3517;
    static constexpr int kOptionType = 3518;

    BResource();

    // Reads Res.xml of the resources folder, renumbers, lays that folder's Lang.xml over it
    // and finds the sort-marker menus. Problems are reported and loading goes on.
    void LoadResources();
    // Enters one table into the RID map, renumbering zero and taken RIDs; true when any was.
    bool RemapIds(int tableId);
    // Lays folder + "Lang.xml" over the resources when that file exists (folder ends with '/').
    void LoadLanguage(const wxString& folder);
    // A translation changes display texts only, never names, icons, types, defaults or ids.
    void MergeLanguageTable(BResource& source, int tableId);

    int FindRecord(int rid) const;
    // One field of a resource as text; false and empty when the RID or the field is missing.
    bool GetText(int rid, int fieldId, wxString& out) const;
    // The Tip with its first "Ctrl-" read as "Command-".
    bool GetMenuTip(int rid, wxString& out) const;
    int FindMenuByShortName(const wxString& shortName) const;
    void FindUpDownMenus();
    int GetUpRid() const { return m_upRid; }
    int GetDownRid() const { return m_downRid; }
    int GetNextFreeRid() const { return m_nextFreeRid; }

private:
    std::unordered_map<int, int> m_ridMap;
    int m_nextFreeRid = kFirstRid;
    int m_upRid = -1;
    int m_downRid = -1;
};

// The library's resource database lookups (false or empty before it exists).
bool GetResourceText(int rid, int fieldId, wxString& out);
wxString GetResourceString(BResource* resources, int rid);
// One field of a resource as text, its Value and its menu name ("&Recipes"); empty when missing.
wxString ResourceText(int rid, int fieldId);
wxString ResourceText(int rid);
wxString ResourceMenuName(int rid);
wxString ResourceShortName(int rid);
