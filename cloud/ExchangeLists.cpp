/*
 * Fills, matches and redraws the exchange dialog's two tables, which the exchange record holds as
 * links. An arriving table moves into the cloud list, names are then matched across both tables,
 * and the controls reload last because the marks sit on the records, not on the rows. An upload
 * skips the matching and marks its record and the copy directly.
 */
#include "cloud/ExchangeLists.h"

#include <unordered_map>
#include <vector>

#include "cloud/ExchangeJson.h"
#include "corekit/data/BData.h"
#include "corekit/ui/SAnimation.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanel.h"
#include "documents/DocumentSchemas.h"

namespace E = ExchDataField;

int ExchangeRecordType(const BData& exchange) {
    const int index = exchange.GetInt(E::ExchType);
    return index >= 0 && index < static_cast<int>(E::Types.size()) ? E::Types[index] : 0;
}

void FillLocalExchangeList(BData& exchange, int recordType) {
    BDb* db = exchange.GetDb();
    BData local(db, exchange.GetLink(E::LocalTable));
    if (!local.IsTable()) return;
    // The handles appended below are the library's own records, so the table gives up ownership
    // before it is cleared and refilled.
    local.SetOwnData(false);
    local.ClearTable(true);
    const BData root(db, db->GetTable(recordType));
    for (int handle : root.TableItems())
        if (!BData(db, handle).IsTable()) local.TableAppend(handle);
}

bool ExchangeNameFilter(int record, void* exchange) {
    const auto* owner = static_cast<const BData*>(exchange);
    if (!owner || !owner->IsValid()) return true;
    wxString filter = owner->GetStringValue(E::Filter);
    // Leading blanks stay part of the filter: " ale" finds "Pale Ale" but not "Ale".
    filter.Trim(true);
    if (filter.empty()) return true;
    return BData(owner->GetDb(), record).GetName().Lower().Contains(filter.Lower());
}

void MatchExchangeLists(const BData& localTable, const BData& cloudTable) {
    BDb* db = localTable.GetDb();
    // Names may repeat, so each keeps all its handles: two local records and one cloud record
    // called "Cascade" end up with three marks.
    std::unordered_map<std::wstring, std::vector<int>> localByName;
    for (int handle : localTable.TableItems()) {
        BData local(db, handle);
        local.SetInt(Fid::Extra, 0);
        localByName[local.GetName().ToStdWstring()].push_back(handle);
    }
    for (int handle : cloudTable.TableItems()) {
        BData cloud(cloudTable.GetDb(), handle);
        const auto found = localByName.find(cloud.GetName().ToStdWstring());
        cloud.SetInt(Fid::Extra, found == localByName.end() ? 0 : 1);
        if (found == localByName.end()) continue;
        for (int local : found->second) BData(db, local).SetInt(Fid::Extra, 1);
    }
}

void ReloadExchangeLists(wxWindow* dialog) {
    for (int id : {E::CloudTable, E::LocalTable})
        if (auto* list = dynamic_cast<SListCtrl*>(SPanel::FindControl(dialog, id))) list->Reload();
}

void ShowCloudExchangeList(wxWindow* dialog, BData& exchange, int table) {
    BDb* db = exchange.GetDb();
    BData arrived(db, table);
    // The list control keeps its table: the records move into it.
    BData shown(db, exchange.GetLink(E::CloudTable));
    // The arrived table is deleted here even if nothing could move, so its handle must not be used
    // afterwards.
    ReplaceTableRecords(shown, arrived);
    if (auto* busy = dynamic_cast<SAnimation*>(SPanel::FindControl(dialog, ExchangeControl::BusyAnimation))) {
        busy->Stop();
        busy->Hide();
    }
    MatchExchangeLists(BData(db, exchange.GetLink(E::LocalTable)), shown);
    ReloadExchangeLists(dialog);
}

void ShowUploadedRecord(wxWindow* dialog, BData& exchange, BData& uploaded) {
    // The cloud list gets a duplicate with its own handle, so the library's record stays out of
    // that table.
    BData shown(uploaded.GetDb(), uploaded.Duplicate());
    shown.SetInt(Fid::Extra, 1);
    BData(exchange.GetDb(), exchange.GetLink(E::CloudTable)).TableAppend(shown.GetId());
    uploaded.SetInt(Fid::Extra, 1);
    ReloadExchangeLists(dialog);
}
