// The transaction log of logged tables.
#include "corekit/data/BData.h"

void BData::InitTxSchema(BDb* db) {
    if (!db || db->HasSchema(Sid::Tx)) return;
    auto* s = new BSchema(db, Sid::Tx, "Tx");
    s->AddInt(TxField::Type, "Type", 0, 0);
    s->AddInt(TxField::PermId, "PermId", 0, 0);
    s->AddInt(TxField::Id, "ID", 0, 0);
    s->AddInt(TxField::Object, "Object", 0, 0);
    s->AddInt(TxField::ObjType, "ObjType", 0, 0);
    s->AddInt(TxField::SubFolder, "SubFolder", 0, 0);
    s->AddText(TxField::Name, "Name", "");
}

bool BData::TLogDelete(int item, int subFolder) {
    // Appending deletions to the table file of a logged table comes with the table files.
    return false;
}
