// Variable-length values: blobs and texts live in data blocks of the pool, named by
// {data handle, length} in the record.
#include <algorithm>
#include <cstring>

#include "corekit/data/BData.h"
#include "corekit/services/Failure.h"

namespace {
// Keeps blobs and texts outside the record, which holds only an 8-byte pair of block handle and
// length in bytes. Readers take the pair with ReadVar and ask the pool for the block; writers
// allocate a block, store the new pair and copy the bytes. The record owns these blocks, so the
// old one must be freed whenever its pair is replaced, except in ClearVarFields, which only
// forgets the pairs.
bool IsVarField(const BField* f) { return f->type == FieldBlob || f->type == FieldText; }
}  // namespace

// The handle lies in bytes 0 to 3 of the field and the length in bytes 4 to 7, the layout WriteVar
// uses.
void BData::ReadVar(const BField* f, int& handle, int& length) const {
    std::memcpy(&handle, At(f), sizeof handle);
    std::memcpy(&length, At(f) + 4, sizeof length);
}

// The view points straight into the record or the block, so it must not be used after either is
// changed or freed. A FieldString lies in the record itself: a width of 64 gives room for 16
// characters.
bool BData::StoredText(const BField* f, std::wstring_view& out) const {
    out = {};
    const unsigned char* units = At(f);
    int count = f->width / 4;
    if (f->type != FieldString) {
        int handle, length;
        ReadVar(f, handle, length);
        if (handle == 0 || length < 4) return false;
        units = static_cast<const unsigned char*>(m_db->Find(handle));
        if (!units) return false;
        count = length / 4;
    }
    // Field offsets and widths are multiples of 4 and blocks come from malloc, so the
    // characters are aligned where they lie.
    static_assert(sizeof(wchar_t) == 4, "stored characters are 4-byte wide characters");
    const auto* chars = reinterpret_cast<const wchar_t*>(units);
    // Stops at the first null, or at the full count when there is none. A length of 24 is 6
    // characters, but with a null in fourth place the view has 3.
    out = std::wstring_view(chars, std::find(chars, chars + count, L'\0') - chars);
    return true;
}

void BData::WriteVar(const BField* f, int handle, int length) {
    std::memcpy(At(f), &handle, sizeof handle);
    std::memcpy(At(f) + 4, &length, sizeof length);
}

// Counts bytes, not characters: five stored characters make 20.
int BData::GetVarSize(int id) const {
    if (!IsValid()) return 0;
    const BField* f = m_schema->FieldById(id);
    if (!IsVarField(f) || f->IsVirtual()) return 0;
    int handle, length;
    ReadVar(f, handle, length);
    return length;
}

int BData::GetVarHandle(int id) const {
    if (!IsValid()) return 0;
    const BField* f = m_schema->FieldById(id);
    if (!IsVarField(f) || f->IsVirtual()) return 0;
    int handle, length;
    ReadVar(f, handle, length);
    return handle;
}

// The pointer leads into the pool's own block and is good only while the field keeps that block.
const void* BData::GetVarBytes(int id) const {
    if (!IsValid()) return nullptr;
    const BField* f = m_schema->FieldById(id);
    if (!IsVarField(f) || f->IsVirtual()) return nullptr;
    int handle, length;
    ReadVar(f, handle, length);
    if (length == 0 || handle == 0) return nullptr;
    return m_db->Find(handle);
}

// Uses the handle the field holds now, so call it before the field is given another block.
void BData::ReleaseVar(int id) const {
    if (IsValid()) m_db->Unlock(GetVarHandle(id));
}

// A new block is made even when the size stays the same, so pointers from GetVarBytes are stale
// afterwards.
void BData::ResizeVar(int id, int size, bool keep) {
    if (!IsValid()) return;
    const BField* f = m_schema->FieldById(id);
    if (!IsVarField(f) || f->IsVirtual()) return;
    int oldHandle, oldLength;
    ReadVar(f, oldHandle, oldLength);
    // Shrinking from 100 to 40 bytes keeps 40, and growing from 40 to 100 also copies 40; the
    // other 60 are not set here.
    const int kept = std::min(oldLength, size);
    int handle = m_db->Alloc(size, BPool::kDataKind);
    void* block = m_db->Find(handle);
    if (kept > 0 && keep && block) {
        if (const void* old = m_db->Find(oldHandle)) std::memcpy(block, old, kept);
    }
    if (oldHandle != 0 && oldLength > 0) m_db->Free(oldHandle);
    WriteVar(f, handle, size);
}

// Zeroing the pair makes a second call harmless, as it finds no handle to free.
void BData::FreeVarField(int id) {
    if (!IsValid()) return;
    const BField* f = m_schema->FieldById(id);
    if (!IsVarField(f) || f->IsVirtual()) return;
    int handle, length;
    ReadVar(f, handle, length);
    if (handle != 0) m_db->Free(handle);
    WriteVar(f, 0, 0);
}

// Frees nothing, so it suits only a record whose blocks belong to someone else; otherwise they
// would be lost.
void BData::ClearVarFields() {
    if (!IsValid()) return;
    for (int i = BSchema::kReservedFieldCount; i < m_schema->GetFieldCount(); ++i) {
        const BField* f = m_schema->FieldAt(i);
        if (IsVarField(f) && !(f->flags & FieldAlias) && !f->IsIndirect() && !f->IsVirtual()) WriteVar(f, 0, 0);
    }
}

void BData::FreeVarFields() {
    if (!IsValid()) return;
    for (int i = BSchema::kReservedFieldCount; i < m_schema->GetFieldCount(); ++i) {
        const BField* f = m_schema->FieldAt(i);
        if (IsVarField(f) && !f->IsVirtual()) FreeVarField(f->id);
    }
}

void BData::FreeLinks() {
    if (!IsValid()) {
        SAssert(false, "Corekit/BData.cpp", 1877, __DATE__);
        return;
    }
    for (int i = BSchema::kReservedFieldCount; i < m_schema->GetFieldCount(); ++i) {
        const BField* f = m_schema->FieldAt(i);
        if (f->type != FieldLink || f->IsVirtual()) continue;
        int child = ReadInt(f);
        if (child == 0) continue;
        // Linked children belong to their owner: release them whole, with their own blocks.
        BData record(m_db, child);
        if (record.IsValid())
            record.Delete();
        else
            m_db->Free(child);
        // The zero keeps a later call from releasing the same child twice.
        WriteInt(f, 0);
    }
}

// Copies the caller's bytes. They must not lie in the field's own block when the length changes,
// because that block is freed before the copy.
void BData::SetBlob(int id, const void* bytes, int length) {
    if (!IsValid()) return;
    const BField* f = m_schema->FieldById(id);
    if (f->type != FieldBlob || f->IsVirtual()) return;
    int handle, stored;
    ReadVar(f, handle, stored);
    if (length <= 0 && stored == 0) return;
    if (handle != 0) {
        if (length <= 0) {
            m_db->Free(handle);
            WriteVar(f, 0, 0);
            return;
        }
        // With an equal length the block is overwritten in place and the handle stays valid.
        if (length == stored) {
            if (void* block = m_db->Find(handle)) std::memcpy(block, bytes, length);
            return;
        }
        m_db->Free(handle);
    }
    // Reached only when a length was stored without a block; the pair is set back to empty.
    if (length <= 0) {
        WriteVar(f, 0, 0);
        return;
    }
    handle = m_db->Alloc(length, BPool::kDataKind);
    WriteVar(f, handle, length);
    if (void* block = m_db->Find(handle); block && bytes) std::memcpy(block, bytes, length);
}
