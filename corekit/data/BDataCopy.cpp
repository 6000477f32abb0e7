// Field, record and deep copies. Records of one type id may come from two databases
// (the resources and their language overlay), so fields are matched by id, not by pointer.
#include <cstring>

#include "corekit/data/BData.h"
#include "corekit/services/Failure.h"

namespace {
constexpr const char* kFile = "Corekit/BData.cpp";
}

// Both field definitions are looked up because each record is read through its own schema. A
// mismatch of record types asserts, while a field that is virtual, missing on one side or of
// another type is skipped quietly.
void BData::CopyField(const BData& source, int id) {
    if (!IsValid() || !source.IsValid() || source.GetSchemaId() != GetSchemaId()) {
        SAssert(false, kFile, 3068, __DATE__);
        return;
    }
    if (!m_schema->HasField(id) || !source.m_schema->HasField(id)) return;
    const BField* f = m_schema->FieldById(id);
    const BField* from = source.m_schema->FieldById(id);
    if (f->IsVirtual() || from->IsVirtual() || f->type != from->type) return;
    switch (f->type) {
        case FieldInt:
        case FieldDouble:
        case FieldDate: std::memcpy(At(f), source.At(from), f->width); break;
        case FieldBlob: SetBlob(id, source.GetVarBytes(id), source.GetVarSize(id)); break;
        case FieldString:
        case FieldText: SetString(id, source.GetStringValue(id)); break;
        // The handle itself is not copied: the contents of the source's linked record go into the
        // record this one already links to, so the two never share one. If either link leads
        // nowhere, nothing changes.
        case FieldLink: {
            BData mine(m_db, ReadInt(f));
            BData theirs(source.m_db, source.ReadInt(from));
            if (mine.IsValid() && theirs.IsValid() && theirs.m_record != mine.m_record) mine.CopyFromRecord(theirs);
            break;
        }
        default: break;
    }
}

void BData::CopyFieldFrom(int handle, int id) {
    BData source(m_db, handle);
    if (!source.IsValid() || !source.HasField(id)) {
        SAssert(false, kFile, 2781, __DATE__);
        return;
    }
    CopyField(source, id);
}

void BData::CopyFromRecord(const BData& source) {
    if (!IsValid() || !source.IsValid() || source.GetSchemaId() != GetSchemaId() || source.m_record == m_record)
        return;
    if (IsTable()) {
        ClearTable(false);
        for (int id : {Fid::TableName, Fid::TableType, Fid::TExpanded, Fid::OwnData, Fid::TID}) CopyField(source, id);
        const int count = source.GetInt(Fid::Size);
        for (int i = 0; i < count; ++i) {
            BData item(source.m_db, source.TableGetAt(i));
            if (!item.IsValid()) continue;
            // Each item is created anew in this record's database and filled by recursion, so
            // nested tables are copied to their full depth. Invalid items are left out: five items
            // with one invalid give four.
            BData copy(m_db, m_db->NewRecordById(item.GetSchemaId()));
            copy.CopyFromRecord(item);
            TableAppend(copy.GetId());
        }
        return;
    }
    for (int i = BSchema::kReservedFieldCount; i < m_schema->GetFieldCount(); ++i) {
        const BField* f = m_schema->FieldAt(i);
        if (!f->IsVirtual()) CopyField(source, f->id);
    }
    // MergeTable compares this date. With it copied, merging the same source again no longer finds
    // this record older and leaves it alone.
    CopyField(source, Fid::Mod);
}

void BData::CopyFrom(int handle) {
    BData source(m_db, handle);
    if (!source.IsValid()) {
        SAssert(false, kFile, 3007, __DATE__);
        return;
    }
    CopyFromRecord(source);
}

int BData::NewSibling() const {
    if (!IsValid()) {
        SAssert(false, kFile, 3126, __DATE__);
        return 0;
    }
    return m_db->NewRecord(m_schema);
}

// The new record is in no table yet; the caller adds it, as MergeTable does. An invalid record
// gives 0.
int BData::Duplicate() const {
    const int copy = NewSibling();
    if (copy) BData(m_db, copy).CopyFrom(GetId());
    return copy;
}
