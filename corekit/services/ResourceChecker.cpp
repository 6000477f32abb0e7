/*
 * Checks resources and record types and answers one line of text per problem. CheckResources works
 * in two passes: the first checks each record by itself and notes which table holds each RID, and
 * the second looks up the program's uses in that map, so it has to come after. For a text it goes
 * back to the record and compares the argument letters of its value with those the caller passes.
 * CheckSchemaNames stands apart and looks only at the schemas of a database.
 */
#include "corekit/services/ResourceChecker.h"

#include <map>
#include <set>

#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "corekit/services/IconFiles.h"
#include "corekit/services/PrintfArgs.h"
#include <wx/filefn.h>

namespace {
// The order decides who keeps a RID found in two tables: the table that comes first here owns it,
// and the later record is reported.
constexpr int kTables[] = {BResource::kStrings, BResource::kFields, BResource::kMenus, BResource::kOptions};

// Names become element names with blanks written as '-', and '-' reads back as a blank.
bool IsElementName(const wxString& name) { return !name.empty() && !name.Contains("-") && !name.Contains(" "); }

wxString TableName(int table) {
    switch (table) {
        case BResource::kStrings: return "String";
        case BResource::kFields: return "Field";
        case BResource::kMenus: return "Menu";
        default: return "Option";
    }
}

// Reserved and library-made fields carry names of their own; only user fields are checked.
bool IsUserField(const BField& f) { return !f.name.StartsWith("_") && !(f.flags & (FieldComputed | FieldCustom)); }
// An icon is shipped at every size the program shows: 16, 24 and 32 pixels, and 48 for windows.
void CheckIconFiles(const BData& menu, const wxString& where, std::vector<wxString>& problems) {
    const wxString iconFile = menu.GetStringValue(Fid::ResIconFile);
    // A menu without an icon file is no problem.
    if (iconFile.empty()) return;
    // The name is tested before a path is built from it, and a refused name gets one line instead
    // of four about missing sizes.
    if (!IsSafeIconFileName(iconFile)) {
        problems.push_back(where + ": icon file \"" + iconFile + "\" is not a plain name");
        return;
    }
    for (int size : {16, 24, 32, 48}) {
        wxString path;
        GetIconPath(path, iconFile, size);
        if (!wxFileExists(path)) problems.push_back(where + ": no icon file " + wxFileNameFromPath(path));
    }
}
}  // namespace

std::vector<wxString> CheckResources(BResource& resources, const std::vector<ResourceUse>& uses) {
    std::vector<wxString> problems;
    // One map for the four tables, so a RID must be unique across them and not just within its
    // own.
    std::map<int, int> tableOfRid;
    std::set<wxString> optionNames;
    for (int table : kTables) {
        BData items(&resources, resources.GetTable(table));
        for (int i = 0; i < items.TableSize(); ++i) {
            BData item(&resources, items.TableGetAt(i));
            const int rid = item.GetInt(BResource::kRidField);
            const wxString name = item.GetStringValue(Fid::ResName);
            const wxString where = wxString::Format("%s %d (%s)", TableName(table), rid, name);
            if (rid == 0)
                problems.push_back(where + ": no RID");
            else if (!tableOfRid.emplace(rid, table).second)
                problems.push_back(where + ": RID already taken");
            if ((table == BResource::kFields || table == BResource::kOptions) && !IsElementName(name))
                problems.push_back(where + ": name is empty or holds '-' or a blank");
            // Empty names go into the set too, so a second option without a name gets both this
            // line and the one above.
            if (table == BResource::kOptions && !optionNames.insert(name).second)
                problems.push_back(where + ": another option has this name");
            if (table == BResource::kMenus) CheckIconFiles(item, where, problems);
        }
    }
    for (const ResourceUse& use : uses) {
        auto found = tableOfRid.find(use.rid);
        // A RID that exists in another table counts as missing, since the program would ask the
        // wrong table for it.
        if (found == tableOfRid.end() || found->second != use.table) {
            problems.push_back(wxString::Format("%s %d: used by the program but missing", TableName(use.table), use.rid));
            continue;
        }
        if (use.table != BResource::kStrings) continue;
        BData items(&resources, resources.GetTable(use.table));
        for (int i = 0; i < items.TableSize(); ++i) {
            BData item(&resources, items.TableGetAt(i));
            if (item.GetInt(BResource::kRidField) != use.rid) continue;
            const wxString kinds = PrintfArgumentKinds(item.GetStringValue(Fid::ResValue));
            // The letters must match in number and order: "%s: %d" gives "sd", which does not fit
            // a use declared "ds". A use that declares no letters demands a text without
            // conversions.
            if (kinds != use.argumentKinds)
                problems.push_back(wxString::Format("String %d: takes arguments \"%s\", the program passes \"%s\"",
                                                    use.rid, kinds, use.argumentKinds));
            break;  // the first record keeps the RID
        }
    }
    return problems;
}

std::vector<wxString> CheckSchemaNames(const BDb& db) {
    std::vector<wxString> problems;
    for (const auto& [id, schema] : db.GetSchemas()) {
        if (schema->GetName().Contains("-") || schema->GetName().Contains(" "))
            problems.push_back(wxString::Format("record type %d \"%s\": '-' or a blank in its name", id, schema->GetName()));
        // A fresh set for each record type, so two types may use the same field name.
        std::set<wxString> names;
        // Reserved fields hold the first positions and are skipped by index.
        for (int i = BSchema::kReservedFieldCount; i < schema->GetFieldCount(); ++i) {
            const BField& f = *schema->FieldAt(i);
            if (!IsUserField(f)) continue;
            // A malformed name is reported for its form only and never enters the set, so a second
            // copy of it is not reported as a duplicate.
            if (!IsElementName(f.name))
                problems.push_back(wxString::Format("%s field %d \"%s\": not an element name", schema->GetName(), f.id, f.name));
            else if (!names.insert(f.name).second)
                problems.push_back(wxString::Format("%s field %d: a second field named \"%s\"", schema->GetName(), f.id, f.name));
        }
    }
    return problems;
}
