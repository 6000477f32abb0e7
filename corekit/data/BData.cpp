/*
 * Reads and writes the fields of one record in a database, held as a raw block whose layout its
 * schema describes. A BData gets its block from AllocRecord or Attach and is invalid without one;
 * most accessors then answer zero or do nothing. An access looks up the field by id and follows
 * where its value lives: in a linked record, behind a callback, in the source of an alias, or in
 * the block itself. Long texts sit in blocks of their own, reached through a handle. SetDefaults
 * and Reset return a record, and the children it links to, to their initial state.
 */
#include "corekit/data/BData.h"

#include <cstring>

#include "corekit/services/Clock.h"
#include "corekit/services/Failure.h"
#include "corekit/services/IsoDate.h"

namespace {
constexpr const char* kFile = "Corekit/BData.cpp";

// A link field stores its child's handle as an int, so the int accessors serve both types.
bool IsIntLike(const BField* f) { return f->type == FieldInt || f->type == FieldLink; }
bool ComputedOrCustom(const BField* f) { return f->flags & (FieldComputed | FieldCustom); }
}  // namespace

BData::BData(BDb* db, BSchema* schema) {
    if (db && schema) AllocRecord(db, schema);
}

void BData::AllocRecord(BDb* db, BSchema* schema) {
    int handle = db->Alloc(schema->GetRecordSize(), schema->GetId());
    auto* block = static_cast<unsigned char*>(db->Find(handle));
    // Without a block the members stay unset, and the object remains invalid.
    if (!block) return;
    // Bytes no step below writes (the spare reserved ints) must still hold defined values.
    std::memset(block, 0, schema->GetRecordSize());
    // The members are set before any field is written, because the steps below find the block, the
    // schema and the database through them.
    m_db = db;
    m_schema = schema;
    m_record = block;
    m_handle = handle;
    // The children come before the defaults: SetDefault reads a link's handle to reset the child
    // behind it.
    MakeLinkedRecords();
    WriteInt(StoredField(Fid::Schema), schema->GetId());
    WriteInt(StoredField(Fid::Id), handle);
    WriteInt(StoredField(Fid::PermId), 0);
    // A null date stores the current time, so a new record counts as modified now.
    SetDate(Fid::Mod, nullptr);
    ClearVarFields();
    SetDefaults();
    WriteInt(StoredField(Fid::Schema), schema->GetId());
}

// The records and tables a new record's link fields hold.
void BData::MakeLinkedRecords() {
    // The reserved fields lie before this index and are filled by AllocRecord itself.
    for (int i = BSchema::kReservedFieldCount; i < m_schema->GetFieldCount(); ++i) {
        const BField* f = m_schema->FieldAt(i);
        if (!f->IsVirtual() && f->type == FieldLink) MakeLinkedRecord(f);
    }
}

void BData::MakeLinkedRecord(const BField* f) {
    // Stays 0 when the link names neither a table nor a known record type, so the field then holds
    // no child.
    int child = 0;
    if (f->linkedTypeId == Sid::Table)
        child = m_db->NewTable(f->id, f->defaultInt, f->name.wc_str(), true, 16);
    else if (f->linkedType)
        child = m_db->NewRecord(f->linkedType);
    WriteInt(f, child);
}

void BData::Attach(BDb* db, int handle) {
    // The old record is let go before the new handle is checked, so a failed attach leaves the
    // object invalid instead of on its former record.
    if (IsValid()) Detach();
    if (!db || handle <= 0 || handle >= BPool::kDataHandleBase) return;
    auto* block = static_cast<unsigned char*>(db->Find(handle));
    if (!block) return;
    // A block starts with its record type's id, which is enough to find the schema that explains
    // the remaining bytes.
    int typeId;
    std::memcpy(&typeId, block, sizeof typeId);
    BSchema* schema = db->FindSchema(typeId);
    if (!schema) return;
    m_db = db;
    m_schema = schema;
    m_record = block;
    m_handle = handle;
}

void BData::Detach() {
    if (!IsValid()) return;
    m_db->Unlock(m_handle);
    m_db = nullptr;
    m_schema = nullptr;
    m_record = nullptr;
    m_handle = 0;
}

// The order matters: table contents, linked records and variable-length blocks are reached through
// the record's own fields, so its block is freed last. The members are then cleared directly, as
// there is no block left for Detach to unlock.
void BData::Delete() {
    if (!IsValid()) return;
    if (IsTable()) Reset();
    int handle = GetId();
    m_db->ClearUnloggedChange(handle);
    FreeLinks();
    FreeVarFields();
    m_db->Free(handle);
    m_db = nullptr;
    m_schema = nullptr;
    m_record = nullptr;
    m_handle = 0;
}

int BData::GetSubtypeField() const {
    if (!m_schema) {
        SAssert(false, kFile, 290, __DATE__);
        return 0;
    }
    return m_schema->subtypeField;
}

bool BData::IsTextField(int id) const {
    int type = GetFieldType(id);
    return type == FieldString || type == FieldText;
}

int BData::GetNameFieldId() const {
    if (!IsValid() || m_schema->GetFieldCount() <= BSchema::kReservedFieldCount) return 0;
    // The first field after the reserved ones serves as the record's name; a type without such a
    // field answers 0.
    return m_schema->FieldAt(BSchema::kReservedFieldCount)->id;
}

int BData::GetFieldIdAt(int index) const {
    if (!m_schema) {
        SAssert(false, kFile, 3844, __DATE__);
        return 0;
    }
    return m_schema->FieldAt(index)->id;
}

SDialogTemplate* BData::GetDialogTemplate(int templateId) const {
    if (!IsValid()) {
        SAssert(false, kFile, 3153, __DATE__);
        return nullptr;
    }
    return m_schema->GetDialogTemplate(templateId);
}

int BData::ReadInt(const BField* f) const {
    int value;
    // Copying the bytes works at whatever offset the field has, without asking for int alignment.
    std::memcpy(&value, At(f), sizeof value);
    return value;
}

void BData::WriteInt(const BField* f, int value) { std::memcpy(At(f), &value, sizeof value); }

// The link is read with GetInt, so a link that is itself indirect is followed in turn.
BData BData::Linked(const BField* f) const { return BData(m_db, GetInt(f->indirectLinkId)); }

int BData::GetInt(int id) const {
    if (!IsValid()) return 0;
    const BField* f = m_schema->FieldById(id);
    if (!IsIntLike(f)) return 0;
    if (f->IsIndirect()) return Linked(f).GetInt(f->indirectTargetId);
    if (!ComputedOrCustom(f)) return ReadInt(f);
    // A computed or custom field without a getter reads 0. The cast is needed because getters take
    // a non-const record.
    return f->intGetter ? f->intGetter(const_cast<BData&>(*this)) : 0;
}

void BData::SetInt(int id, int value) {
    if (IsValid()) SetFieldInt(m_schema->FieldById(id), value);
}

void BData::SetFieldInt(const BField* f, int value) {
    if (!IsIntLike(f)) return;
    if (f->IsIndirect()) {
        Linked(f).SetInt(f->indirectTargetId, value);
        return;
    }
    if (ComputedOrCustom(f)) return;
    // A record's type and handle never change; a foreign id resolves to _Schema_ and is refused here.
    if (f->id == Fid::Schema || f->id == Fid::Id) return;
    WriteInt(f, value);
}

double BData::GetDouble(int id) const {
    if (!IsValid()) return 0.0;
    const BField* f = m_schema->FieldById(id);
    if (f->type != FieldDouble) return 0.0;
    if (f->IsIndirect()) return Linked(f).GetDouble(f->indirectTargetId);
    // An alias has no value of its own: reading it reads the source field, as writing it writes
    // there.
    if (f->flags & FieldAlias) return GetDouble(f->aliasSourceId);
    if (!ComputedOrCustom(f)) {
        double value;
        std::memcpy(&value, At(f), sizeof value);
        return value;
    }
    auto& self = const_cast<BData&>(*this);
    if (f->doubleGetter) return f->doubleGetter(self);
    // This kind of getter also receives the field id, so one function can answer for several
    // fields.
    if (f->doubleGetterById) return f->doubleGetterById(self, id);
    return 0.0;
}

void BData::SetDouble(int id, double value) {
    if (IsValid()) SetFieldDouble(m_schema->FieldById(id), value);
}

void BData::SetFieldDouble(const BField* f, double value) {
    if (f->type != FieldDouble || ComputedOrCustom(f)) return;
    if (f->IsIndirect()) {
        Linked(f).SetDouble(f->indirectTargetId, value);
        return;
    }
    if (f->flags & FieldAlias) {
        SetDouble(f->aliasSourceId, value);
        return;
    }
    std::memcpy(At(f), &value, sizeof value);
}

void BData::GetString(int id, wxString& out) const {
    // On an invalid record or a field that isn't text, out keeps what the caller had in it.
    if (!IsValid()) return;
    const BField* f = m_schema->FieldById(id);
    if (f->type != FieldString && f->type != FieldText) return;
    if (f->IsIndirect()) {
        Linked(f).GetString(f->indirectTargetId, out);
        return;
    }
    auto& self = const_cast<BData&>(*this);
    if ((f->flags & FieldCustom) && f->stringAccessor) {
        // The last argument gives the direction: 1 fills the string from the record, 0 in
        // SetString stores the string into it.
        f->stringAccessor(self, out, 1);
        if (f->flags & FieldWithUnits) out << ' ' << f->unitsText;
        return;
    }
    if (ComputedOrCustom(f)) {
        if (f->stringGetter)
            f->stringGetter(self, out);
        else
            SAssert(false, kFile, 543, __DATE__);
        return;
    }
    std::wstring_view text;
    if (StoredText(f, text)) out.assign(text.data(), text.size());
}

wxString BData::GetStringValue(int id) const {
    // Starts empty, so a field that yields nothing gives an empty string.
    wxString text;
    GetString(id, text);
    return text;
}

void BData::SetString(int id, const wxString& text) {
    if (!IsValid()) return;
    const BField* f = m_schema->FieldById(id);
    if ((f->flags & FieldCustom) && f->stringAccessor) {
        // The accessor takes a string it may change, so it works on a copy and the caller's text
        // stays as it was.
        wxString copy = text;
        f->stringAccessor(*this, copy, 0);
        return;
    }
    StoreString(f, {text.wc_str(), text.length()});
}

// The characters of a string or text field that keeps them in the record; other fields are left alone.
void BData::StoreString(const BField* f, std::wstring_view text) {
    if (ComputedOrCustom(f) || f->IsVirtual()) return;
    if (f->type == FieldString)
        SetFixedString(f, text);
    else if (f->type == FieldText)
        SetVarText(f, text);
}

void BData::SetFixedString(const BField* f, std::wstring_view text) {
    // A character takes 4 bytes and the last place is kept for the closing zero: a width of 40
    // holds 10 characters, so a text of 12 is cut to its first 9.
    const int capacity = f->width / 4;
    if (capacity <= 0) return;
    const size_t count = std::min<size_t>(text.length(), capacity - 1);
    std::memcpy(At(f), text.data(), count * 4);
    const wchar_t zero = 0;
    std::memcpy(At(f) + count * 4, &zero, 4);
}

void BData::SetVarText(const BField* f, std::wstring_view text) {
    const int n = static_cast<int>(text.length());
    int handle, length;
    ReadVar(f, handle, length);
    // An empty text needs no block where none exists yet; an existing block is kept and gets a
    // zero at its start.
    if (n == 0 && handle == 0) return;
    // Five characters need 4 * 5 + 4 = 24 bytes, the last 4 for the closing zero. A block that is
    // already large enough is reused, so a shorter text does not shrink it.
    if (length < 4 * n + 4) {
        ResizeVar(f->id, 4 * n + 4, false);  // the whole text is written below
        // Read again because resizing can change both the handle and the length.
        ReadVar(f, handle, length);
    }
    auto* block = static_cast<unsigned char*>(m_db->Find(handle));
    if (!block) return;
    std::memcpy(block, text.data(), 4 * n);
    const wchar_t zero = 0;
    std::memcpy(block + 4 * n, &zero, 4);
}

void BData::GetDate(int id, int64_t& milliseconds) const {
    // Unlike the number getters, this asserts on a field the type lacks, and milliseconds keeps
    // the caller's value.
    if (!IsValid() || !m_schema->HasField(id)) {
        SAssert(false, kFile, 1897, __DATE__);
        return;
    }
    const BField* f = m_schema->FieldById(id);
    if (f->IsIndirect()) {
        Linked(f).GetDate(f->indirectTargetId, milliseconds);
        return;
    }
    if (ComputedOrCustom(f)) {
        milliseconds = f->dateGetter ? f->dateGetter(const_cast<BData&>(*this)) : NowMs();
        return;
    }
    // Only date storage holds eight bytes of seconds; other fields are left alone.
    if (f->type != FieldDate) return;
    int64_t seconds;
    std::memcpy(&seconds, At(f), sizeof seconds);
    // A stored -1 stands for the current time and is worked out anew at each read; other values
    // are seconds, so 90 reads as 90000.
    milliseconds = seconds == -1 ? NowMs() : seconds * 1000;
}

void BData::SetDate(int id, const int64_t* milliseconds) {
    if (IsValid()) SetFieldDate(m_schema->FieldById(id), milliseconds);
}

void BData::SetFieldDate(const BField* f, const int64_t* milliseconds) {
    if (f->type != FieldDate || ComputedOrCustom(f)) return;
    if (f->IsIndirect()) {
        Linked(f).SetDate(f->indirectTargetId, milliseconds);
        return;
    }
    StoreDate(f, milliseconds);
}

void BData::StoreDate(const BField* f, const int64_t* milliseconds) {
    int64_t seconds;
    // A missing, invalid, negative or too late date is replaced by the current time. Others lose
    // their fraction of a second: 1500 ms is stored as 1.
    if (!milliseconds || *milliseconds == kInvalidDateMs || *milliseconds < 0 ||
        *milliseconds / 1000 >= 2147483647)
        seconds = NowSeconds();
    else
        seconds = *milliseconds / 1000;
    std::memcpy(At(f), &seconds, sizeof seconds);
}

void BData::SetDefault(int id) {
    while (IsValid()) {
        // The fields that identify a record are refused here, so resetting it never changes what
        // it is.
        if (id == 0 || id == Fid::Id || id == Fid::Schema || id == Fid::PermId) return;
        if (id == Fid::ModText) {
            wxString now;
            FormatDateTime(now, NowMs(), ' ');
            SetString(id, now);
            return;
        }
        const BField* f = m_schema->FieldById(id);
        if (f->IsIndirect() || ComputedOrCustom(f)) return;
        if (f->flags & FieldAlias) {
            // The loop goes round with the source's id, so the source gets its own default and not
            // the alias's.
            id = f->aliasSourceId;
            continue;
        }
        switch (f->type) {
            case FieldInt: SetFieldInt(f, f->defaultInt); break;
            case FieldDouble:  // what SetFieldDouble does to a field that passed the tests above
                std::memcpy(At(f), &f->defaultDouble, sizeof f->defaultDouble);
                break;
            case FieldString:
            case FieldText: StoreString(f, {f->defaultText.wc_str(), f->defaultText.length()}); break;
            case FieldDate:
                // A default of 0 or -1 means the time of the reset, which a null date makes
                // SetFieldDate store.
                if (f->defaultDate == 0 || f->defaultDate == -1) {
                    SetFieldDate(f, nullptr);
                } else {
                    // Defaults are kept in seconds, while the setter takes milliseconds and
                    // divides them back.
                    const int64_t milliseconds = f->defaultDate * 1000;
                    SetFieldDate(f, &milliseconds);
                }
                break;
            case FieldBlob:
                if (f->defaultBlob)
                    SetBlob(id, f->defaultBlob, f->defaultBlobLength);
                else
                    FreeVarField(id);
                break;
            case FieldLink: {
                // The child is reset in place and its handle stays in the field; a child record
                // resets its own links the same way, down the whole tree.
                BData child(m_db, ReadInt(f));
                if (child.IsTable())
                    child.ClearTable(false);
                else if (child.IsValid())
                    child.SetDefaults();
                break;
            }
            default: break;
        }
        return;
    }
}

void BData::SetDefaults() {
    if (!IsValid()) return;
    // Reserved fields are passed over, so the record keeps its ids.
    for (int i = BSchema::kReservedFieldCount; i < m_schema->GetFieldCount(); ++i) {
        const BField* f = m_schema->FieldAt(i);
        if (!f->IsVirtual()) SetDefault(f->id);
    }
}

void BData::Reset() {
    // A table is reset by clearing its contents; its own fields don't go back to their defaults
    // here.
    if (IsTable())
        ClearTable(false);
    else
        SetDefaults();
}

void BData::FormatDateTime(wxString& out, int64_t milliseconds, wchar_t separator) {
    FormatIsoDate(out, milliseconds);
    wxString time;
    FormatIsoTime(time, milliseconds);
    // The caller chooses what stands between date and time; SetDefault passes a space.
    out << separator << time;
}
