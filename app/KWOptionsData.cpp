/*
 * Creates the dialog's working record, loads it and deletes it again with its snapshot.
 */
#include "app/KWOptionsData.h"

#include "app/KWOptionsPairs.h"
#include "app/KWOptionsSchemas.h"
#include "corekit/data/BDb.h"

BDb* KWOptionsData::s_documentDb = nullptr;

KWOptionsData::KWOptionsData(BDb* documentDb, BDb* optionsDb) : m_documentDb(documentDb), m_optsDb(optionsDb) {
    s_documentDb = documentDb;
    RegisterSchemas(optionsDb);
    // The type must be registered before a record of it exists, and the copy follows the load to
    // hold loaded values.
    m_opts = BData(optionsDb, optionsDb ? optionsDb->NewRecordById(OptsField::TypeId) : 0);
    TransferOptions(false);
    m_snapshot = m_opts.Duplicate();
}

KWOptionsData::~KWOptionsData() {
    BData(m_optsDb, m_snapshot).Delete();
    m_opts.Delete();
}

void KWOptionsData::RegisterSchemas(BDb* optionsDb) { RegisterOptionsSchemas(optionsDb); }
