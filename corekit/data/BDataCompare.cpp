// Comparing records field by field, sorting tables, and finding items in nested tables.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

#include "corekit/data/BData.h"
#include "corekit/data/BFilter.h"
#include "corekit/services/Failure.h"
#include "corekit/services/MessageBox.h"
#include "corekit/services/NumberFormat.h"
#include "corekit/services/Translate.h"

namespace {
constexpr const char* kFile = "Corekit/BData.cpp";

// The bound is absolute and exclusive: 0.00005 counts as zero, 0.0001 does not, and neither does
// NaN.
bool NearZero(double x) { return std::fabs(x) < 0.0001; }

// NaN fails both tests and gives 0, so a comparison through this function takes it as equal.
int Sign(double x) { return x < 0 ? -1 : (x > 0 ? 1 : 0); }

// Case-sensitive. The result is exactly -1, 0 or 1, so callers can multiply it by a direction.
int CompareTexts(const wxString& a, const wxString& b) { return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1); }

bool IsText(int type) { return type == FieldString || type == FieldText; }
}  // namespace

// A negative id asks for descending order: its absolute value names the field, and s turns the
// result round. A field that either record lacks compares as equal, so this alone can't tell a
// missing value from a matching one.
int BData::CompareField(const BData& other, int id) const {
    const int s = id < 0 ? -1 : 1;
    int f = std::abs(id);
    // A table comes before a plain record when ascending and after it when descending. The sort
    // functions below differ here: they put folders first in both directions.
    if (IsTable() != other.IsTable()) return IsTable() ? -s : s;
    // Between two tables the requested field is ignored, and whatever id is passed, their names
    // are compared.
    if (IsTable()) f = Fid::TableName;
    if (!HasField(f) || !other.HasField(f)) return 0;
    const BField* mine = m_schema->FieldById(f);
    const BField* theirs = other.m_schema->FieldById(f);
    const bool choice = (mine->flags & FieldChoice) || (theirs->flags & FieldChoice);
    if (mine->type != theirs->type) {
        // A choice stores an index while the other side holds text, so both are rendered with
        // ToString to get comparable values.
        if (choice && (IsText(mine->type) || IsText(theirs->type))) return s * CompareDisplayTexts(other, f);
        if (IsText(mine->type) && IsText(theirs->type))
            return s * CompareTexts(GetStringValue(f), other.GetStringValue(f));
        if (mine->type == FieldString && theirs->type == FieldDouble) return static_cast<int>(-other.GetDouble(f) * s);
        if (mine->type == FieldDouble && theirs->type == FieldString) return static_cast<int>(GetDouble(f) * s);
        return 0;
    }
    // Two choices are ordered by the text the user sees, not by the stored index. When just one
    // side is a choice and the types match, the stored values are compared below.
    if ((mine->flags & FieldChoice) && (theirs->flags & FieldChoice)) return s * CompareDisplayTexts(other, f);
    switch (mine->type) {
        case FieldInt: return s * (GetInt(f) - other.GetInt(f));
        case FieldDouble: {
            const double a = GetDouble(f);
            const double d = a - other.GetDouble(f);
            // The tolerance is relative to this record's value, so large numbers may differ by
            // more: 100 against 100.005 gives d / a = -0.00005, which is equal. When a itself is
            // near zero, the division would blow up or fail, so the plain difference is tested
            // instead.
            const double test = NearZero(a) ? d : d / a;
            return NearZero(test) ? 0 : s * Sign(d);
        }
        case FieldDate: {
            int64_t a = 0, b = 0;
            GetDate(f, a);
            other.GetDate(f, b);
            // Compared rather than subtracted, because a difference involving kInvalidDateMs could
            // overflow 64 bits.
            return a == b ? 0 : (a < b ? -s : s);
        }
        case FieldBlob: {
            const int a = GetVarSize(f), b = other.GetVarSize(f);
            // Length decides first, so memcmp below runs only on blocks of equal, non-zero size.
            if (a != b) return s * (a - b);
            if (a == 0) return 0;
            return s * Sign(std::memcmp(GetVarBytes(f), other.GetVarBytes(f), a));
        }
        // Links are followed and their targets compared by content, so two different handles can
        // be equal. Unequal content answers 1 whatever the direction; only a difference in table
        // size is ordered.
        case FieldLink: {
            BData left(m_db, GetInt(f)), right(other.m_db, other.GetInt(f));
            if (mine->linkedTypeId != Sid::Table) return left.IsEqual(right) ? 0 : 1;
            const int a = left.TableSize(), b = right.TableSize();
            if (a != b) return s * (a - b);
            // Items are paired by position, so the same items in another order count as different.
            for (int i = 0; i < a; ++i)
                if (!BData(m_db, left.TableGetAt(i)).IsEqual(BData(other.m_db, right.TableGetAt(i)))) return 1;
            return 0;
        }
        case FieldString:
        case FieldText: return s * CompareTexts(GetStringValue(f), other.GetStringValue(f));
        default: return 0;
    }
}

int BData::CompareDisplayTexts(const BData& other, int id) const {
    wxString a, b;
    ToString(id, a, 0);
    other.ToString(id, b, 0);
    return CompareTexts(a, b);
}

// The first field that differs decides, and later ones only break ties. An empty list makes any
// two records equal.
int BData::CompareByFields(const BData& other, const std::vector<int>& fields) const {
    for (int id : fields)
        if (int result = CompareField(other, id)) return result;
    return 0;
}

bool BData::IsEqual(const BData& other) const {
    if (!other.IsValid()) {
        SAssert(false, kFile, 3821, __DATE__);
        return false;
    }
    // Unlike an invalid other, an invalid handle on this side answers false without an assert.
    if (!IsValid() || GetSchemaId() != other.GetSchemaId()) return false;
    for (int i = BSchema::kReservedFieldCount; i < m_schema->GetFieldCount(); ++i) {
        const BField* f = m_schema->FieldAt(i);
        if (f->IsVirtual() || f->writtenWhenShown) continue;
        if (CompareField(other, f->id) != 0) return false;
    }
    return true;
}

bool BData::IsUnchangedWhenShown(const BData& stored) {
    const BSchemaShownHook shown = IsValid() ? m_schema->shownHook : nullptr;
    // Without a hook, or with records of different types, there is nothing to settle and the plain
    // comparison answers.
    if (!shown || !stored.IsValid() || stored.GetSchemaId() != GetSchemaId()) return IsEqual(stored);
    shown(*this);
    // BData doesn't own its record, so the scratch copy has to be deleted explicitly once the
    // comparison is done.
    BData settled(stored.m_db, stored.Duplicate());
    shown(settled);
    const bool equal = IsEqual(settled);
    settled.Delete();
    return equal;
}

bool BData::ConfirmVersionChange(const BData& old) const {
    // False stands both for "nothing to ask" and for the answer No, so the caller goes on in the
    // same way for either.
    if (!IsValid() || !m_schema->versionField) return false;
    const int field = m_schema->versionField;
    if (IsZero(GetDouble(field) - old.GetDouble(field))) return false;
    return MessageBox(Translate("You have changed the version number for this recipe - do you wish to save this "
                                "under another name?"),
                      "Kettlewise", MessageBoxStyle::Yes | MessageBoxStyle::No) == MessageBoxStyle::Yes;
}

namespace {
// Rank of a value in the sort: records without the field first, then numbers, texts, blobs.
enum SortRank { NoValue, Number, Text, Bytes, Unordered };

// The rank tells which one of number, text and bytes holds the value; the others keep their
// defaults.
struct SortKey {
    SortRank rank = NoValue;
    double number = 0;
    wxString text;
    std::vector<unsigned char> bytes;
};

int CompareKeys(const SortKey& a, const SortKey& b) {
    // Ranks are compared first, so a field that has different types in two records still gets a
    // consistent order: a number comes before a text, whatever their values.
    if (a.rank != b.rank) return a.rank < b.rank ? -1 : 1;
    switch (a.rank) {
        case Number: {
            // NaN sorts after every number and equal to itself.
            const bool an = std::isnan(a.number), bn = std::isnan(b.number);
            if (an || bn) return an == bn ? 0 : (an ? 1 : -1);
            return a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
        }
        case Text: return CompareTexts(a.text, b.text);
        case Bytes:
            if (a.bytes.size() != b.bytes.size()) return a.bytes.size() < b.bytes.size() ? -1 : 1;
            return Sign(std::memcmp(a.bytes.data(), b.bytes.data(), a.bytes.size()));
        // Two keys without a value, or two of a type with no order such as links, tie and leave
        // the decision to the next sort field.
        default: return 0;
    }
}

// Expects a positive id; callers strip the direction sign and apply it to the comparison result.
SortKey KeyOf(const BData& r, int id) {
    SortKey k;
    if (r.IsTable()) id = Fid::TableName;
    if (!r.HasField(id)) return k;
    const BField* f = r.GetSchema()->FieldById(id);
    // Checked before the type, since a choice sorts by its displayed text even when it is stored
    // as a number.
    if (f->flags & FieldChoice) {
        k.rank = Text;
        r.ToString(id, k.text, 0);
        return k;
    }
    switch (f->type) {
        case FieldInt: k.rank = Number, k.number = r.GetInt(id); break;
        case FieldDouble: k.rank = Number, k.number = r.GetDouble(id); break;
        case FieldDate: {
            int64_t ms = 0;
            r.GetDate(id, ms);
            k.rank = Number, k.number = static_cast<double>(ms);
            break;
        }
        case FieldString:
        case FieldText: k.rank = Text, r.GetString(id, k.text); break;
        case FieldBlob: {
            k.rank = Bytes;
            const auto* p = static_cast<const unsigned char*>(r.GetVarBytes(id));
            if (p) k.bytes.assign(p, p + r.GetVarSize(id));
            break;
        }
        default: k.rank = Unordered; break;
    }
    return k;
}

// One record in a sort: whether it is a folder, and its keys in the order of the sort fields,
// each read at its first use and kept. A later field only breaks ties of the earlier ones, so
// its getter, which may be costly (a computed column), runs only for records that tie.
class SortRow {
public:
    SortRow(BDb* db, int handle) : m_record(db, handle), m_folder(m_record.IsTable()) {}
    int Handle() const { return m_record.GetId(); }
    bool IsFolder() const { return m_folder; }
    // Keys are filled in field order up to index, so each call for a row must pass the same fields
    // list. The returned reference lasts only until a further key of this row is read, as the
    // vector may then move.
    const SortKey& Key(size_t index, const std::vector<int>& fields) {
        while (m_keys.size() <= index) m_keys.push_back(KeyOf(m_record, std::abs(fields[m_keys.size()])));
        return m_keys[index];
    }

private:
    // Must stay declared before m_folder, whose initializer reads it.
    BData m_record;
    bool m_folder;
    std::vector<SortKey> m_keys;
};

int CompareRows(SortRow& a, SortRow& b, const std::vector<int>& fields) {
    if (a.IsFolder() != b.IsFolder()) return a.IsFolder() ? -1 : 1;  // folders first, in either direction
    for (size_t i = 0; i < fields.size(); ++i) {
        const int s = fields[i] < 0 ? -1 : 1;
        if (int result = CompareKeys(a.Key(i, fields), b.Key(i, fields))) return s * result;
    }
    return 0;
}
}  // namespace

void BData::SortTable(const std::vector<int>& fields) {
    if (!IsTable()) {
        SAssert(false, kFile, 3801, __DATE__);
        return;
    }
    const int size = TableSize();
    if (size < 2) return;
    // A record's keys are read at most once per sort (SortRow): a computed field's getter may be
    // costly and a sort compares each record many times. The field comparison's tolerance is not
    // an ordering (equal is not transitive), so the sort uses exact keys and keeps ties in order.
    std::vector<SortRow> rows;
    rows.reserve(size);
    for (int i = 0; i < size; ++i) rows.emplace_back(m_db, TableGetAt(i));
    // Positions are sorted instead of rows, so the rows and their cached keys never move.
    std::vector<int> order(size);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return CompareRows(rows[a], rows[b], fields) < 0; });
    // Every handle is already held in rows, so overwriting the slots loses none. With items 10,
    // 20, 30 and order 2, 0, 1, the table becomes 30, 10, 20.
    for (int i = 0; i < size; ++i) TableWrite(i, rows[order[i]].Handle());
    SetDirty(true);
}

// The same ordering as CompareRows, but for two single records and without cached keys: each call
// reads the fields afresh. A change to the ordering has to be made in both.
int BData::SortOrder(const BData& other, const std::vector<int>& fields) const {
    if (IsTable() != other.IsTable()) return IsTable() ? -1 : 1;  // folders first, in either direction
    for (int id : fields) {
        const int s = id < 0 ? -1 : 1;
        if (int result = CompareKeys(KeyOf(*this, std::abs(id)), KeyOf(other, std::abs(id)))) return s * result;
    }
    return 0;
}

int BData::TableIndexOf(int handle) const {
    // Handle 0 means no record, so looking for it is a caller's mistake and not merely a miss.
    if (handle == 0 || !IsTable()) {
        SAssert(false, kFile, 3952, __DATE__);
        return -1;
    }
    const int size = TableSize();
    for (int i = 0; i < size; ++i)
        if (TableGetAt(i) == handle) return i;
    return -1;
}

bool BData::TableDeleteItem(int handle) {
    const int index = TableIndexOf(handle);
    if (index < 0) return false;
    TableDelete(index);
    return true;
}

bool BData::TableFreeItem(int handle) {
    const int index = TableIndexOf(handle);
    return index >= 0 && TableFreeAt(index);
}

bool BData::TableRemoveItem(int handle) {
    const int index = TableIndexOf(handle);
    if (index < 0) return false;
    TableRemove(index);
    return true;
}

int BData::FindItemByInt(int id, int value) const {
    const int size = TableSize();
    for (int i = 0; i < size; ++i) {
        BData item(m_db, TableGetAt(i));
        // GetInt answers 0 for a field the record lacks, so without the HasField test a search for
        // 0 would match unrelated items. Folders are not searched inside.
        if (item.HasField(id) && item.GetInt(id) == value) return item.GetId();
    }
    return 0;
}

// Looks through the table's direct items before descending, so a direct entry wins over a nested
// one. Answers 0 when the item is nowhere below. The recursion relies on no folder containing
// itself, directly or through others.
int BData::FindParentTable(BDb* db, int table, int item) {
    BData folder(db, table);
    const int size = folder.TableSize();
    for (int i = 0; i < size; ++i)
        if (folder.TableGetAt(i) == item) return table;
    for (int i = 0; i < size; ++i) {
        BData child(db, folder.TableGetAt(i));
        if (!child.IsTable()) continue;
        if (int found = FindParentTable(db, child.GetId(), item)) return found;
    }
    return 0;
}

// Climbs from the item to the root, then reverses. If root 1 holds folder 5, which holds folder 8
// with item 20, out collects 8, 5, 1 and ends as 1, 5, 8. A folder is the last step of its own
// path. The root has no parent here, so asking for it gives false and an empty path.
bool BData::GetFolderPath(std::vector<int>& out, BDb* db, int root, int item) {
    out.clear();
    int current = FindParentTable(db, root, item);
    if (!current) return false;
    while (current != root) {
        out.push_back(current);
        current = FindParentTable(db, root, current);
        if (!current) {
            out.clear();
            return false;
        }
    }
    out.push_back(root);
    std::reverse(out.begin(), out.end());
    if (BData(db, item).IsTable()) out.push_back(item);
    return true;
}

int BData::CopyFiltered(const BData& source, const BFilter* filter, void* user) {
    if (!IsTable() || !source.IsTable() || source.m_db != m_db) {
        SAssert(false, kFile, 4044, __DATE__);
        return 0;
    }
    // The old contents go before source is read, so source must be a different table from this
    // one.
    ClearTable(false);
    const int size = source.TableSize();
    for (int i = 0; i < size; ++i) {
        const int item = source.TableGetAt(i);
        if (!BData(m_db, item).IsValid()) continue;
        // The source's own handle is passed on, not a duplicate, which is why both tables must
        // belong to one database. A null filter accepts every valid item.
        if (!filter || filter->Test(item, user)) TableAppend(item);
    }
    return TableSize();
}

// Empty for an invalid handle, as ToString then leaves the text untouched.
wxString BData::GetName() const {
    wxString name;
    ToString(GetNameFieldId(), name, 0);
    return name;
}

bool BData::SetName(const wxString& name) { return FromString(GetNameFieldId(), name, 0); }

void BData::GetTipText(wxString& out) const {
    // Cleared first, so a record type without a tip field yields an empty tip and not the caller's
    // earlier text.
    out.clear();
    if (IsValid() && m_schema->tipField) ToString(m_schema->tipField, out, 0);
}
