#include "corekit/services/BResource.h"

#include "corekit/data/BData.h"
#include "corekit/services/Corekit.h"

namespace {
void AddRid(BSchema* s) { s->AddInt(BResource::kRidField, "RID", 0, 0); }
}  // namespace

BResource::BResource() {
    SetFirstRecordHandle(kFirstRid);

    auto* text = new BSchema(this, kStrings, "String");
    text->AddString(Fid::ResName, "Name", 64, "S_");
    text->AddText(Fid::ResValue, "Value", "");
    text->AddString(3522, "Description", 80, "");
    AddRid(text);

    auto* field = new BSchema(this, kFields, "Field");
    field->AddString(Fid::ResName, "Name", 64, "F_");
    field->AddString(3522, "Description", 80, "");
    field->AddString(Fid::ResLabel, "Label", 48, "");
    field->AddString(Fid::ResColumnName, "Column Name", 48, "");
    field->AddString(Fid::ResUnits, "Units", 32, "");
    field->AddText(Fid::ResTip, "Tip", "");
    AddRid(field);

    auto* menu = new BSchema(this, kMenus, "Menu");
    menu->AddString(Fid::ResName, "Name", 64, "M_");
    menu->AddString(Fid::ResShortName, "Short Name", 32, "");
    menu->AddString(Fid::ResMenuName, "Menu Name", 64, "");
    menu->AddString(Fid::ResIconFile, "Icon File", 64, "");
    menu->AddString(3522, "Description", 80, "");
    menu->AddString(Fid::ResHelpName, "Help Name", 32, "");
    menu->AddText(Fid::ResTip, "Tip", "");
    AddRid(menu);

    auto* option = new BSchema(this, kOptions, "Option");
    option->AddString(Fid::ResName, "Res Name", 64, "O_");
    option->AddString(3516, "Option Name", 64, "");
    option->AddString(3517, "Default", 32, "");
    option->AddChoice(3518, "Type", {"String", "Integer", "Double", "Date"}, 0);
    option->AddString(3522, "Description", 64, "");
    AddRid(option);

    for (auto [id, name] : {std::pair{kStrings, L"Strings"}, {kFields, L"Fields"}, {kMenus, L"Menus"},
                            {kOptions, L"Options"}})
        RegisterTable(NewTable(id, id, name, true, 16), false);
}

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
                rid = m_nextFreeRid++;
            } while (m_ridMap.count(rid));
            item.SetInt(kRidField, rid);
            renumbered = true;
        }
        m_ridMap[rid] = item.GetId();
        highest = std::max(highest, rid);
    }
    m_nextFreeRid = highest + 1;
    return renumbered;
}

int BResource::FindRecord(int rid) const {
    auto it = m_ridMap.find(rid);
    return it == m_ridMap.end() ? 0 : it->second;
}

bool GetResourceText(int rid, int fieldId, wxString& out) {
    out.clear();
    BResource* resources = Corekit::GetResource();
    if (!resources) return false;
    const int handle = resources->FindRecord(rid);
    if (handle < 1) return false;
    BData record(resources, handle);
    if (!record.HasField(fieldId)) return false;
    if (record.IsTextField(fieldId))
        record.GetString(fieldId, out);
    else
        out << record.GetInt(fieldId);
    return true;
}

wxString GetResourceString(BResource* resources, int rid) {
    BData record(resources, resources ? resources->FindRecord(rid) : 0);
    return record.GetStringValue(Fid::ResValue);
}
