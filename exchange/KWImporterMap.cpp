// The field map of the older record files and the encodings of mapped and fixed fields.
#include <cmath>
#include <cstring>
#include <limits>
#include <wx/filename.h>

#include "corekit/data/BSchema.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/Failure.h"
#include "corekit/services/Folders.h"
#include "exchange/KWImporter.h"
#include "exchange/LegacyBytes.h"
#include "exchange/LegacyFields.h"

namespace {
// Encodings of a map entry.
constexpr int kInt32 = 1;
// The block holds the record's number plus one: 0 is stored as 1, and reading takes the one off
// again.
constexpr int kInt32PlusOne = 11;
constexpr int kDouble = 2;
// The only encoding whose width comes from the entry's length instead of WidthOf.
constexpr int kText = 3;
// Whole seconds in eight bytes, where the records keep milliseconds.
constexpr int kSeconds = 4;
constexpr int kByte = 10;

// Kind code, record type, map table (id and name) and block size of each block type; the
// order of this list is the order in which the id index is built, a later table winning.
struct BlockKind {
    int code;
    int recordType;
    int tableId;
    const wchar_t* tableName;
    int blockSize;
};
constexpr BlockKind kBlockKinds[] = {
    {204, 7403, 7581, L"hops", 612},      {205, 7406, 7589, L"grains", 804},  {208, 7426, 7595, L"yeast", 892},
    {659, 7430, 7596, L"equip", 588},     {343, 7421, 7604, L"misc", 692},    {206, 7428, 7605, L"style", 2084},
    {207, 7423, 7599, L"water", 556},     {528, 7434, 7597, L"mash", 832},    {527, 7432, 7598, L"mashstep", 340},
    {939, 7391, 7608, L"note", 1824},     {209, 7372, 7614, L"recipe", 2044},
};
// Replaces the 692 bytes of the list above when a misc block is of version 1.
constexpr int kMiscVersion1BlockSize = 548;

// Null for a code outside the list, which includes the folder code 302.
const BlockKind* FindKind(int code) {
    for (const BlockKind& kind : kBlockKinds)
        if (kind.code == code) return &kind;
    return nullptr;
}

// Answers 0 for text and unknown encodings. Fits refuses a width of 0, so an unknown encoding is
// skipped on reading, and PutNumber and GetNumber take it as the sign to use the natural encoding.
int WidthOf(int encoding) {
    switch (encoding) {
        case kInt32:
        case kInt32PlusOne: return 4;
        case kDouble:
        case kSeconds: return 8;
        case kByte: return 1;
        default: return 0;
    }
}

// The signs are tested before the casts, and the sum is made in size_t so that it cannot overflow
// an int. In a block of 612 bytes a 4-byte value fits at offset 608 but not at 609.
bool Fits(const std::string& block, int offset, int width) {
    return offset >= 0 && width > 0 && static_cast<size_t>(offset) + static_cast<size_t>(width) <= block.size();
}

// A value that does not fit whole is dropped, never written in part.
template <typename T>
void Put(std::string& block, int offset, T value) {
    if (Fits(block, offset, sizeof(T))) StoreLittleEndian(&block[static_cast<size_t>(offset)], value);
}

// Answers 0 when the value would reach past the block, so callers cannot tell that from a stored
// 0.
template <typename T>
T Get(const std::string& block, int offset) {
    return Fits(block, offset, sizeof(T)) ? LoadLittleEndian<T>(block.data() + offset) : T{0};
}

// The bits travel as an integer so that doubles get the same little-endian byte order as the other
// numbers. Copying them with memcpy avoids the undefined behaviour of reading a double through an
// integer pointer.
void PutDouble(std::string& block, int offset, double value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    Put<int64_t>(block, offset, static_cast<int64_t>(bits));
}

double GetDouble(const std::string& block, int offset) {
    const auto bits = static_cast<uint64_t>(Get<int64_t>(block, offset));
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// A double as an int32 without undefined behaviour for values out of range or not numbers.
int32_t ClampToInt32(double value) {
    // Must come first: a NaN compares false with both limits and would reach the cast, which is
    // undefined for it.
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    // Cuts towards zero: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<int32_t>(value);
}

constexpr int64_t kLastSecond = 2147483647;  // dates from here on are written as "no date"

// Drops the part below a second, so 1500 gives 1. Negative times and those from 2147483647 seconds
// on give -1, which ReadTime turns into the invalid date.
int64_t SecondsOf(int64_t milliseconds) {
    if (milliseconds < 0) return -1;
    const int64_t seconds = milliseconds / 1000;
    return seconds >= kLastSecond ? -1 : seconds;
}
}  // namespace

int KWImporter::KindCode(int recordType) {
    // Folders have a code but no block, so they are not in the list and are answered here.
    if (recordType == Sid::Table) return kFolderCode;
    for (const BlockKind& kind : kBlockKinds)
        if (kind.recordType == recordType) return kind.code;
    return 0;
}

// The folder code gives 0 like an unknown one, so a caller has to test for kFolderCode itself.
int KWImporter::RecordTypeOf(int code) {
    const BlockKind* kind = FindKind(code);
    return kind ? kind->recordType : 0;
}

int KWImporter::BlockSize(int code, int version) {
    if (code == kMiscCode && version == 1) return kMiscVersion1BlockSize;
    const BlockKind* kind = FindKind(code);
    return kind ? kind->blockSize : 0;
}

KWImporter::KWImporter() = default;
KWImporter::~KWImporter() = default;

// LoadImportMap sets m_map even when the file cannot be read, so a failed load is not tried again
// and the error appears once per object.
void KWImporter::EnsureMap() {
    if (!m_map) LoadImportMap();
}

BDb* KWImporter::LoadImportMap() { return LoadImportMap(GetResourcesFolder() + "Import.xml"); }

// Replaces the map held so far, which ends the life of the database an earlier call returned. The
// importer keeps ownership of the new one.
BDb* KWImporter::LoadImportMap(const wxString& path) {
    m_map = std::make_unique<BDb>();
    m_tables.clear();
    m_index.clear();
    auto* entry = new BSchema(m_map.get(), kEntryType, "Importer");
    entry->AddInt(kEntryId, "I_ID", 0, 0);
    entry->AddInt(kEntryOffset, "I_OFF", 0, 0);
    entry->AddInt(kEntryEncoding, "I_TYPE", 0, 0);
    entry->AddInt(kEntryLength, "I_LEN", 0, 0);
    // Root tables are told apart by their type: each takes its own id as its type, and its items
    // are made by element name, as Importer entries.
    for (const BlockKind& kind : kBlockKinds)
        m_map->RegisterTable(m_map->NewTable(kind.tableId, kind.tableId, kind.tableName, true, 16), false);
    // On failure the tables and the index stay empty, so mapped fields are neither read nor
    // written.
    if (!wxFileName::FileExists(path) || !m_map->LoadFromFile(path)) {
        CorekitError(L"Can't open Import.xml file needed for importing/exporting Kettlewise files",
                     path.wc_str());
        return m_map.get();
    }
    BuildIdIndex();
    return m_map.get();
}

void KWImporter::BuildIdIndex() {
    m_index.clear();
    for (const BlockKind& kind : kBlockKinds) {
        std::vector<Entry>& entries = m_tables[kind.code];
        entries.clear();
        const BData table(m_map.get(), m_map->GetTable(kind.tableId));
        for (int handle : table.TableItems()) {
            const BData item(m_map.get(), handle);
            // Items of another type carry no entry fields and are passed over.
            if (item.GetSchemaId() != kEntryType) continue;
            const Entry e{item.GetInt(kEntryId), item.GetInt(kEntryOffset), item.GetInt(kEntryEncoding),
                          item.GetInt(kEntryLength)};
            entries.push_back(e);
            // An id found in several tables keeps the place of the last one in kBlockKinds; the
            // tables themselves keep all their entries.
            m_index[e.id] = e;
        }
    }
}

// The empty vector is static so that the reference stays valid for a code without a table. Other
// references hold only until the map is loaded again.
const std::vector<KWImporter::Entry>& KWImporter::MapTable(int code) const {
    static const std::vector<Entry> none;
    auto found = m_tables.find(code);
    return found == m_tables.end() ? none : found->second;
}

// The pointer leads into m_index and must not be kept across a new load.
const KWImporter::Entry* KWImporter::FieldAddress(int id) const {
    auto found = m_index.find(id);
    return found == m_index.end() ? nullptr : &found->second;
}

// The encoding comes from the table's entry, the offset and text length from the index. A field
// the record lacks leaves its bytes in the block as they were.
void KWImporter::WriteMappedFields(int code, const BData& record, Block& block) const {
    for (const Entry& entry : MapTable(code)) {
        if (!record.HasField(entry.id)) continue;
        const Entry* place = FieldAddress(entry.id);
        const int offset = place ? place->offset : 0;
        switch (entry.encoding) {
            case kInt32: Put<int32_t>(block, offset, record.GetInt(entry.id)); break;
            case kInt32PlusOne:
                // Added as unsigned because signed overflow is undefined: 2147483647 wraps to the
                // lowest int32, and the unsigned subtraction on reading brings it back.
                Put<int32_t>(block, offset, static_cast<int32_t>(static_cast<uint32_t>(record.GetInt(entry.id)) + 1u));
                break;
            case kDouble: PutDouble(block, offset, record.GetDouble(entry.id)); break;
            case kText:
                if (place) WriteFixedText(block, offset, place->length, record.GetStringValue(entry.id));
                break;
            case kSeconds: {
                int64_t milliseconds = 0;
                record.GetDate(entry.id, milliseconds);
                Put<int64_t>(block, offset, SecondsOf(milliseconds));
                break;
            }
            case kByte: Put<int8_t>(block, offset, record.GetInt(entry.id) != 0 ? 1 : 0); break;
            default: break;
        }
    }
}

void KWImporter::ReadMappedFields(int code, BData& record, const Block& block) const {
    for (const Entry& entry : MapTable(code)) {
        // Uses the entry's own offset and length. A field not wholly inside the block keeps the
        // value the record has: 4 bytes at offset 546 are skipped in a block of 548. The kByte
        // case below indexes the block directly and relies on this test.
        if (!record.HasField(entry.id) || !Fits(block, entry.offset, entry.encoding == kText ? entry.length : WidthOf(entry.encoding)))
            continue;
        switch (entry.encoding) {
            case kInt32: record.SetInt(entry.id, Get<int32_t>(block, entry.offset)); break;
            case kInt32PlusOne:
                record.SetInt(entry.id,
                              static_cast<int32_t>(static_cast<uint32_t>(Get<int32_t>(block, entry.offset)) - 1u));
                break;
            case kDouble: record.SetDouble(entry.id, GetDouble(block, entry.offset)); break;
            case kText: record.SetString(entry.id, ReadFixedText(block, entry.offset, entry.length)); break;
            case kSeconds: ReadTime(record, entry.id, Get<int64_t>(block, entry.offset)); break;
            case kByte: record.SetInt(entry.id, block[static_cast<size_t>(entry.offset)] != 0 ? 1 : 0); break;
            default: break;
        }
    }
}

// The block must come filled with zeros, as the bytes after a short text are not cleared. The
// whole field has to lie inside the block, however short the text is; otherwise nothing is
// written.
void KWImporter::WriteFixedText(Block& block, int offset, int length, const wxString& text) {
    if (!Fits(block, offset, length)) return;
    std::string bytes = LegacyTextBytes(text);
    // The memcpy below takes its size from bytes, so this cut is what keeps it inside the field. A
    // text that fills the field has no terminating zero.
    CutAtCharacter(bytes, static_cast<size_t>(length));
    // The rest of the field is zero already: the terminating zero follows when it fits.
    std::memcpy(&block[static_cast<size_t>(offset)], bytes.data(), bytes.size());
}

wxString KWImporter::ReadFixedText(const Block& block, int offset, int length) {
    if (!Fits(block, offset, length)) return wxString();
    const std::string_view field(block.data() + offset, static_cast<size_t>(length));
    // A field starting with the bytes 1 and 0 reads as empty, not as a text of one control
    // character.
    if (field.size() >= 2 && field[0] == 1 && field[1] == 0) return wxString();
    return LegacyTextFromBytes(field);
}

// Undoes SecondsOf except for the lost fraction: 1500 ms is written as 1 and read as 1000 ms.
void KWImporter::ReadTime(BData& record, int field, int64_t seconds) {
    // -1 and dates outside what the format can hold store the invalid date, which the record
    // store turns into now; no multiplication can overflow.
    if (seconds < 0 || seconds >= kLastSecond) {
        record.SetDate(field, kInvalidDateMs);
        return;
    }
    record.SetDate(field, seconds * 1000);
}

void KWImporter::WriteTime(LegacyWriter& out, int64_t milliseconds) { out.Int64(SecondsOf(milliseconds)); }

void KWImporter::WriteModificationTime(const BData& record, Block& block) {
    // A missing linked record (a recipe without its style) keeps the zeros: read as "now".
    if (!record.IsValid()) return;
    int64_t milliseconds = 0;
    record.GetDate(Fid::Mod, milliseconds);
    // The offset is a constant and not looked up in the map, so it is the same for every kind of
    // block.
    Put<int64_t>(block, legacy::kModificationTimeOffset, SecondsOf(milliseconds));
}

void KWImporter::PutNumber(Block& block, int id, double value, int naturalEncoding) const {
    const Entry* place = FieldAddress(id);
    const int offset = place ? place->offset : 0;
    // An entry without a numeric width, such as a text, still gives the offset, but the value is
    // then written in the natural encoding.
    const int encoding = place && WidthOf(place->encoding) > 0 ? place->encoding : naturalEncoding;
    switch (encoding) {
        case kInt32:
        case kInt32PlusOne: Put<int32_t>(block, offset, ClampToInt32(value)); break;
        case kDouble: PutDouble(block, offset, value); break;
        // Limited to the int32 range although the field has eight bytes.
        case kSeconds: Put<int64_t>(block, offset, ClampToInt32(value)); break;
        case kByte: Put<int8_t>(block, offset, value != 0 ? 1 : 0); break;
        default: break;
    }
}

// Chooses place and encoding exactly as PutNumber does, so a value written there is found here. A
// place outside the block reads as 0.
double KWImporter::GetNumber(const Block& block, int id, int naturalEncoding) const {
    const Entry* place = FieldAddress(id);
    const int offset = place ? place->offset : 0;
    const int encoding = place && WidthOf(place->encoding) > 0 ? place->encoding : naturalEncoding;
    switch (encoding) {
        case kInt32:
        case kInt32PlusOne: return Get<int32_t>(block, offset);
        case kDouble: return GetDouble(block, offset);
        case kSeconds: return static_cast<double>(Get<int64_t>(block, offset));
        // The byte is signed, so 255 comes back as -1, whereas ReadMappedFields makes 1 of any
        // byte but 0.
        case kByte: return Get<int8_t>(block, offset);
        default: return 0;
    }
}

// Without an entry nothing is written, as there is no natural length for a text; PutNumber would
// use offset 0.
void KWImporter::PutText(Block& block, int id, const wxString& text) const {
    if (const Entry* place = FieldAddress(id)) WriteFixedText(block, place->offset, place->length, text);
}

wxString KWImporter::GetText(const Block& block, int id) const {
    const Entry* place = FieldAddress(id);
    return place ? ReadFixedText(block, place->offset, place->length) : wxString();
}
