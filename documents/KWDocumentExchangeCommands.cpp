// The two data-exchange commands: sharing one library record and the exchange dialog of a
// library list. Both reach the exchange service through the cloud layer; without it they do
// nothing (the commands are disabled then).
#include <iterator>

#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "documents/DocumentCloud.h"
#include "documents/DocumentSchemas.h"
#include "documents/KWDocument.h"

namespace {
// The record types of the exchange, by their index in field 10198.
constexpr int kExchangeTypes[] = {7403, 7406, 7426, 7421, 7423, 7430, 7434, 7478, 7482};

int ExchangeIndex(int typeId) {
    for (size_t i = 0; i < std::size(kExchangeTypes); ++i)
        if (kExchangeTypes[i] == typeId) return static_cast<int>(i);
    return -1;
}
}  // namespace

bool KWDocument::SendExchangeRecord(BCommand* cmd) {
    if (!m_cloud || !cmd || cmd->selectionCount > 1 || !cmd->currentItem) return false;
    BData record(cmd->db ? cmd->db : &m_db, cmd->currentItem);
    if (!record.IsValid()) return false;
    return m_cloud->PutExchangeData(cmd, record, 0, false);
}

void KWDocument::ExchangeDataDialog(wxWindow* parent, int viewType) {
    const int index = ExchangeIndex(viewType);
    if (!m_cloud || index < 0 || !parent) return;
    BData exchange(&m_db, m_db.NewRecordById(ExchDataField::TypeId));
    if (!exchange.IsValid()) return;
    exchange.SetInt(ExchDataField::ExchType, index);
    wxString title;
    GetResourceText(ExchDataField::TypeId, Fid::ResShortName, title);
    exchange.EditInDialog(parent, ExchDataField::TypeId, title, true);
    exchange.Delete();
    RefreshViews(static_cast<BCommand*>(nullptr));
}
