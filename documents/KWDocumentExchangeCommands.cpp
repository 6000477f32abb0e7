// The two data-exchange commands: sharing one library record and the exchange dialog of a
// library list. Both reach the exchange service through the cloud layer; without it they do
// nothing (the commands are disabled then).
#include <algorithm>

#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "documents/DocumentCloud.h"
#include "documents/DocumentSchemas.h"
#include "documents/KWDocument.h"

namespace {
int ExchangeIndex(int typeId) {
    const std::vector<int>& types = ExchDataField::Types;
    const auto it = std::find(types.begin(), types.end(), typeId);
    return it == types.end() ? -1 : static_cast<int>(it - types.begin());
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
