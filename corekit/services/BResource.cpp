/*
 * Builds the database of strings, fields, menus and options, and answers lookups in it by RID. The
 * constructor makes the four schemas, their editing panes and empty tables; RemapIds then enters
 * each loaded record into m_ridMap, which leads from a RID to a record handle. Lookups by RID go
 * through that map, so they find nothing until RemapIds has run, and a translation can only be
 * merged after it. The free functions at the end wrap GetText, most of them on the library's own
 * resource database, and give empty text when something is missing.
 */
#include "corekit/services/BResource.h"

#include "corekit/data/BData.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/PrintfArgs.h"
#include "corekit/ui/SDialogTemplate.h"

namespace {
// What a translation may replace: texts people read. Names, short names, option names in
// files, icon files, help pages, types and defaults stay as the program's own resources say.
constexpr int kTranslatableTexts[] = {Fid::ResValue,   Fid::ResLabel, Fid::ResColumnName,         Fid::ResUnits,
                                      Fid::ResTip,     Fid::ResMenuName, BResource::kOptionName, BResource::kDescription};

void AddRid(BSchema* s) { s->AddInt(BResource::kRidField, "RID", 0, 0); }

// Display sizes are given in characters and lines and turned into pixels with the factors Corekit
// holds at that moment. The BResource constructor calls this, so those factors must be set before
// a BResource is built.
int Chars(int count) { return count * Corekit::Get().m_xpix; }
int Lines(int count) { return count * Corekit::Get().m_ypix; }

// The editing pane of each kind of resource: one template per record type, keyed by its id.
constexpr int kStringFields[] = {Fid::ResName, Fid::ResValue, BResource::kDescription, BResource::kRidField, 0};
constexpr int kFieldFields[] = {Fid::ResName,  Fid::ResLabel, Fid::ResColumnName,    Fid::ResUnits,
                                BResource::kDescription, Fid::ResTip, BResource::kRidField, 0};
constexpr int kMenuFields[] = {Fid::ResName,     Fid::ResShortName,       Fid::ResMenuName, Fid::ResIconFile,
                               Fid::ResHelpName, BResource::kDescription, Fid::ResTip,      BResource::kRidField,
                               0};
constexpr int kOptionFields[] = {Fid::ResName,           BResource::kOptionName, BResource::kOptionType,
                                 BResource::kOptionDefault, BResource::kDescription, BResource::kRidField, 0};
SDialogTemplate stringTemplate(BResource::kStrings);
SDialogTemplate fieldTemplate(BResource::kFields);
SDialogTemplate menuTemplate(BResource::kMenus);
SDialogTemplate optionTemplate(BResource::kOptions);

// The template is handed over by address. It and its field list live at file level, so both
// outlast the constructor, and every BResource built, a language overlay included, uses the same
// four. Each field list ends with 0, which therefore cannot serve as a field id.
void AddTemplate(BSchema* schema, SDialogTemplate& dialogTemplate, const int* fields) {
    dialogTemplate.fieldList = fields;
    schema->AddDialogTemplate(&dialogTemplate);
}
}  // namespace

BResource::BResource() {
    SetFirstRecordHandle(kFirstRid);

    auto* text = new BSchema(this, kStrings, "String");
    text->AddString(Fid::ResName, "Name", 64, "S_");
    text->AddText(Fid::ResValue, "Value", "");
    text->AddString(kDescription, "Description", 80, "");
    AddRid(text);
    text->SetDisplayWidth(Fid::ResValue, Chars(40));

    auto* field = new BSchema(this, kFields, "Field");
    field->AddString(Fid::ResName, "Name", 64, "F_");
    field->AddString(kDescription, "Description", 80, "");
    field->AddString(Fid::ResLabel, "Label", 48, "");
    field->AddString(Fid::ResColumnName, "Column Name", 48, "");
    field->AddString(Fid::ResUnits, "Units", 32, "");
    field->AddText(Fid::ResTip, "Tip", "");
    AddRid(field);
    field->SetDisplayWidth(Fid::ResTip, Chars(32), Lines(5));

    auto* menu = new BSchema(this, kMenus, "Menu");
    menu->AddString(Fid::ResName, "Name", 64, "M_");
    menu->AddString(Fid::ResShortName, "Short Name", 32, "");
    menu->AddString(Fid::ResMenuName, "Menu Name", 64, "");
    menu->AddString(Fid::ResIconFile, "Icon File", 64, "");
    menu->AddString(kDescription, "Description", 80, "");
    menu->AddString(Fid::ResHelpName, "Help Name", 32, "");
    menu->AddText(Fid::ResTip, "Tip", "");
    AddRid(menu);
    menu->SetDisplayWidth(Fid::ResTip, Chars(32), Lines(5));

    auto* option = new BSchema(this, kOptions, "Option");
    option->AddString(Fid::ResName, "Res Name", 64, "O_");
    option->AddString(kOptionName, "Option Name", 64, "");
    option->AddString(kOptionDefault, "Default", 32, "");
    option->AddChoice(kOptionType, "Type", {"String", "Integer", "Double", "Date"}, 0);
    option->AddString(kDescription, "Description", 64, "");
    AddRid(option);

    AddTemplate(text, stringTemplate, kStringFields);
    AddTemplate(field, fieldTemplate, kFieldFields);
    AddTemplate(menu, menuTemplate, kMenuFields);
    AddTemplate(option, optionTemplate, kOptionFields);

    // Each id names both the schema made above and its table, which is why GetTable can be called
    // with the same constants.
    for (auto [id, name] : {std::pair{kStrings, L"Strings"}, {kFields, L"Fields"}, {kMenus, L"Menus"},
                            {kOptions, L"Options"}})
        RegisterTable(NewTable(id, id, name, true, 16), false);
}

// All tables share m_ridMap, so a RID is unique across the four of them and the record met first
// keeps it. A later record with the same RID, or one with RID 0, gets the next free number. For
// example, with 6499 free and two records of RIDs 6499 and 0, the first stays; the second tries
// 6499, finds it taken and becomes 6500, and the next free RID is then 6501. Running it twice on
// one table would renumber its records, as their RIDs are already in the map.
bool BResource::RemapIds(int tableId) {
    int highest = m_nextFreeRid;
    bool renumbered = false;
    BData table(this, GetTable(tableId));
    const int count = table.TableSize();
    for (int i = 0; i < count; ++i) {
        BData item(this, table.TableGetAt(i));
        if (!item.HasField(kRidField)) continue;
        int rid = item.GetInt(kRidField);
        if (rid == 0 || m_ridMap.count(rid)) {
            do {
                // The counter can meet numbers that the file itself uses, so it steps on until one
                // is not in the map.
                rid = m_nextFreeRid++;
            } while (m_ridMap.count(rid));
            item.SetInt(kRidField, rid);
            renumbered = true;
        }
        m_ridMap[rid] = item.GetId();
        highest = std::max(highest, rid);
    }
    // Going past the highest RID seen keeps later numbers clear of those read from the file, not
    // just of those handed out here.
    m_nextFreeRid = highest + 1;
    return renumbered;
}

// Copies texts from the source's table into the records of this database that have the same RID.
// Nothing is added: a translated record without a counterpart here is passed over.
void BResource::MergeLanguageTable(BResource& source, int tableId) {
    BData table(&source, source.GetTable(tableId));
    const int count = table.TableSize();
    for (int i = 0; i < count; ++i) {
        BData translated(&source, table.TableGetAt(i));
        if (!translated.HasField(kRidField)) continue;
        const int rid = translated.GetInt(kRidField);
        BData resource(this, FindRecord(rid));
        // The schema must match too, so that a translated string cannot land on a menu or field
        // that happens to have its RID.
        if (!resource.IsValid() || resource.GetInt(kRidField) != rid ||
            resource.GetSchemaId() != translated.GetSchemaId())
            continue;
        for (int id : kTranslatableTexts) {
            if (!resource.HasField(id)) continue;
            const wxString text = translated.GetStringValue(id);
            // An empty translation counts as not translated and leaves the present text.
            if (text.empty()) continue;
            // Messages are formatted with the arguments the program passes for the English text.
            if (PrintfArgumentKinds(text) != PrintfArgumentKinds(resource.GetStringValue(id))) continue;
            resource.SetString(id, text);
        }
    }
}

// Returns the record handle, not the RID; 0 means that the RID is unknown.
int BResource::FindRecord(int rid) const {
    auto it = m_ridMap.find(rid);
    return it == m_ridMap.end() ? 0 : it->second;
}

bool BResource::GetText(int rid, int fieldId, wxString& out) const {
    // Cleared before any check, so callers such as ResourceText can ignore the result and still
    // get empty text on failure.
    out.clear();
    const int handle = FindRecord(rid);
    if (handle < 1) return false;
    BData record(const_cast<BResource*>(this), handle);
    if (!record.HasField(fieldId)) return false;
    // Fields that do not hold text are read as integers and written out in decimal.
    if (record.IsTextField(fieldId))
        record.GetString(fieldId, out);
    else
        out << record.GetInt(fieldId);
    return true;
}

bool BResource::GetMenuTip(int rid, wxString& out) const {
    if (!GetText(rid, Fid::ResTip, out)) return false;
    out.Replace("Ctrl-", "Command-", false);
    return true;
}

// Scans the table in order and returns the RID of the first match, not its record handle. The
// comparison is exact, case included, and 0 means none.
int BResource::FindMenuByShortName(const wxString& shortName) const {
    BData table(const_cast<BResource*>(this), GetTable(kMenus));
    const int count = table.TableSize();
    for (int i = 0; i < count; ++i) {
        BData menu(table.GetDb(), table.TableGetAt(i));
        if (menu.GetStringValue(Fid::ResShortName) == shortName) return menu.GetInt(kRidField);
    }
    return 0;
}

// A marker menu that is not found is stored as -1, the value both members have before loading, and
// not as the 0 that the search returns. Run it after RemapIds, since it stores RIDs that
// renumbering could still change.
void BResource::FindUpDownMenus() {
    m_upRid = FindMenuByShortName("Up");
    m_downRid = FindMenuByShortName("Down");
    if (m_upRid == 0) m_upRid = -1;
    if (m_downRid == 0) m_downRid = -1;
}

bool GetResourceText(int rid, int fieldId, wxString& out) {
    const BResource* resources = Corekit::GetResource();
    if (resources) return resources->GetText(rid, fieldId, out);
    out.clear();
    return false;
}

// Reads from the database passed in, where ResourceText reads from the library's own; a null
// pointer gives empty text.
wxString GetResourceString(BResource* resources, int rid) {
    wxString text;
    if (resources) resources->GetText(rid, Fid::ResValue, text);
    return text;
}

wxString ResourceText(int rid, int fieldId) {
    wxString text;
    GetResourceText(rid, fieldId, text);
    return text;
}

wxString ResourceText(int rid) { return ResourceText(rid, Fid::ResValue); }

wxString ResourceMenuName(int rid) { return ResourceText(rid, Fid::ResMenuName); }

wxString ResourceShortName(int rid) { return ResourceText(rid, Fid::ResShortName); }
