// Records as XML elements: one element per stored field, linked records nested in their
// field's element, a table's items inside its Data element. No attributes, no declaration.
#include <charconv>
#include <climits>
#include <cstring>
#include <optional>
#include <string>

#include "corekit/data/BData.h"
#include "corekit/data/BStream.h"
#include "corekit/data/FreshRecords.h"
#include "corekit/data/RecordXmlTags.h"
#include "corekit/data/StoredNumber.h"
#include "corekit/data/XmlNames.h"
#include "corekit/services/Failure.h"
#include "corekit/services/IsoDate.h"

namespace {
constexpr const char* kFile = "Corekit/BData.cpp";
// Tables nested deeper than this in a file are skipped like unknown elements, so that a
// hostile file cannot exhaust the stack.
constexpr int kMaxNesting = 64;

bool IsWrittenField(const BField* f) { return RecordXmlTags::Carries(f); }

// Up to nine digits and nothing else, as permanent ids are written: their value.
bool ShortDigits(std::string_view bytes, int& value) {
    if (bytes.empty() || bytes.size() > 9) return false;
    value = 0;
    for (const char c : bytes) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

bool IsWritable(const BStream& stream) {
    return stream.IsOpen() && (stream.GetMode() == BStream::ModeWrite || stream.GetMode() == BStream::ModeAppend);
}

// Asks the processor to bring in bytes that are read soon: a table's records lie apart in
// memory, and waiting for each one's bytes took much of a table's write time.
void Prefetch(const void* block, int size) {
    const auto* bytes = static_cast<const char*>(block);
    if (!bytes) return;
    for (int offset = 0; offset < size; offset += 64) __builtin_prefetch(bytes + offset);
}
}  // namespace

void BData::GetXmlTag(int id, wxString& out) const {
    out.clear();
    if (HasField(id)) out = XmlElementName(m_schema->FieldById(id)->name);
}

bool BData::HasFieldNamed(const wxString& name) const {
    if (!m_schema) {
        SAssert(false, kFile, 3507, __DATE__);
        return false;
    }
    return m_schema->HasFieldNamed(name);
}

const BField* BData::FieldByName(const wxString& name) const {
    if (!m_schema) {
        SAssert(false, kFile, 3515, __DATE__);
        return nullptr;
    }
    return m_schema->FieldByName(name);
}

int BData::GetFieldCount() const {
    if (!m_schema) {
        SAssert(false, kFile, 3141, __DATE__);
        return 0;
    }
    return m_schema->GetFieldCount();
}

bool BData::WriteRecordXml(BStream& stream, bool wrap, bool progress) {
    RecordXmlTags tags;
    return WriteRecordXml(stream, wrap, progress, tags);
}

bool BData::WriteRecordXml(BStream& stream, bool wrap, bool progress, RecordXmlTags& tags) {
    if (!IsValid() || !IsWritable(stream)) {
        SAssert(false, kFile, 3232, __DATE__);
        return false;
    }
    if (m_schema->beforeWriteHook) m_schema->beforeWriteHook(*this);
    const RecordXmlTags::TypeTags& own = tags.Of(m_schema);
    // A file takes each element's bytes as they are; other outputs take them as texts.
    const bool toFile = stream.WritesToFile();
    if (wrap && toFile) stream.AppendToFile(own.record.open);
    if (wrap && !toFile) stream.OpenTag(XmlElementName(m_schema->GetName()));
    wxString text;
    for (const RecordXmlTags::WrittenField& written : own.fields) {
        const BField* f = written.field;
        if (written.value == RecordXmlTags::Value::Items) {
            const wxString tag = XmlElementName(f->name);
            stream.OpenTag(tag);
            WriteItemsXml(stream, progress, tags);
            stream.CloseTag(tag);
        } else if (written.value == RecordXmlTags::Value::Linked) {
            const wxString tag = XmlElementName(f->name);
            stream.OpenTag(tag);
            BData linked(m_db, ReadInt(f));
            if (linked.IsValid()) linked.WriteRecordXml(stream, false, false, tags);
            stream.CloseTag(tag);
        } else if (toFile) {
            stream.AppendToFile(written.tags.open);
            WriteValueToFile(stream, written, text);
            stream.AppendToFile(written.tags.close);
        } else {
            ToString(f->id, text, TextStored);
            const wxString tag = XmlElementName(f->name);
            stream.OpenTag(tag);
            stream.WriteEscaped(text);
            stream.CloseTag(tag);
        }
    }
    if (wrap && toFile) stream.AppendToFile(own.record.close);
    if (wrap && !toFile) stream.CloseTag(XmlElementName(m_schema->GetName()));
    return true;
}

// A field's value written to a file: numbers, texts and dates go from the record's bytes to the
// file's without a text in between. What it writes is what ToString gives in the stored form,
// escaped.
void BData::WriteValueToFile(BStream& stream, const RecordXmlTags::WrittenField& written, wxString& scratch) const {
    using Value = RecordXmlTags::Value;
    const BField* f = written.field;
    switch (written.value) {
        case Value::StoredInt:
        case Value::Int: {
            char digits[16];
            const int value = written.value == Value::StoredInt ? ReadInt(f) : GetInt(f->id);
            const auto result = std::to_chars(digits, digits + sizeof digits, value);
            stream.AppendToFile(std::string_view(digits, result.ptr - digits));
            return;
        }
        case Value::StoredDouble: {
            double value;
            std::memcpy(&value, At(f), sizeof value);
            StoredNumberBuffer buffer;
            stream.AppendToFile(StoredNumberChars(value, buffer));
            return;
        }
        case Value::StoredText: {
            std::wstring_view units;
            StoredText(f, units);  // empty when the field holds none
            stream.WriteEscaped(units.data(), units.size());
            return;
        }
        case Value::StoredDate: {
            int64_t seconds;
            std::memcpy(&seconds, At(f), sizeof seconds);
            IsoDateChars date;
            // Seconds that stand for "now" (-1) or lie out of range take ToString's way.
            const size_t length = seconds >= 0 && seconds < INT_MAX ? FormatIsoDate(date, seconds * 1000) : 0;
            if (length > 0) {
                stream.AppendToFile(std::string_view(date, length));
                return;
            }
            break;
        }
        default: break;
    }
    ToString(f->id, scratch, TextStored);
    stream.WriteEscaped(scratch);
}

bool BData::WriteItemsXml(BStream& stream, bool progress) {
    RecordXmlTags tags;
    WriteItemsXml(stream, progress, tags);
    return true;
}

void BData::WriteItemsXml(BStream& stream, bool progress, RecordXmlTags& tags) {
    const std::vector<int> items = TableItems();  // writing a record changes no table
    const int size = static_cast<int>(items.size());
    for (int i = 0; i < size; ++i) {
        BData item(m_db, items[i]);
        // The next item is mostly of the same type, so of the same size.
        if (item.IsValid() && i + 1 < size) Prefetch(m_db->Find(items[i + 1]), item.m_schema->GetRecordSize());
        if (item.IsValid()) item.WriteRecordXml(stream, true, false, tags);
        if (progress) stream.UpdateProgress(i + 1, size);
    }
}

bool BData::ReadRecordXml(BStream& stream, const wxString& tag) { return ReadRecordXml(stream, tag, 0); }

bool BData::ReadRecordXml(BStream& stream, const wxString& tag, int nesting, bool* closed) {
    if (closed) *closed = false;
    if (!IsValid() || !stream.IsOpen() || stream.GetMode() != BStream::ModeRead) {
        SAssert(false, kFile, 3319, __DATE__);
        return false;
    }
    const wxString ownTag = tag.empty() ? m_schema->GetName() : tag;
    if (stream.IsForeignXml()) return ReadForeignRecordXml(stream, ownTag, nesting, closed);
    return ReadOwnRecordXml(stream, XmlTagBytes(ownTag), nesting, closed);
}

// The program's own files: tags are looked up by their bytes and values stored from the text
// the stream holds, without texts made per element. closeTag is the bytes of the tag that ends
// the record.
bool BData::ReadOwnRecordXml(BStream& stream, std::string_view closeTag, int nesting, bool* closed,
                             FreshRecords* fresh) {
    int depth = 1;
    size_t tagPlace = 0;
    for (;;) {
        const int token = stream.ReadToken();
        if (token == BStream::TokenEnd) return true;
        const std::string_view name = stream.TagName();
        if (token == BStream::TokenOpen) {
            // Only a link's or a table's Data element starts something other than a value.
            const BField* f = m_schema->HasLinkFields() || IsTable() ? m_schema->FieldByXmlTag(name, tagPlace) : nullptr;
            if (f && f->type == FieldLink && !f->IsVirtual()) {
                BData linked(m_db, ReadInt(f));
                if (linked.IsValid()) {
                    linked.ReadOwnRecordXml(stream, std::string(name), nesting + 1, nullptr);
                    if (linked.m_schema->afterReadHook) linked.m_schema->afterReadHook(linked);
                }
                continue;
            }
            if (f && f->id == Fid::Data && IsTable()) {
                ReadDataItems(stream, nesting + 1);
                continue;
            }
            ++depth;
            continue;
        }
        if (depth == 1 && name == closeTag) {
            if (closed) *closed = true;
            return true;
        }
        const int depthBefore = depth--;
        const BField* f = m_schema->FieldByXmlTag(name, tagPlace);
        if (f && IsIgnoredOnRead(f)) continue;
        if (f && !(fresh && fresh->Store(*this, f, tagPlace, stream))) StoreReadValue(f, stream);
        if (depthBefore <= 0) {
            if (closed) *closed = true;
            return true;
        }
    }
}

bool BData::ReadForeignRecordXml(BStream& stream, const wxString& ownTag, int nesting, bool* closed) {
    int depth = 1;
    wxString name, value;
    for (;;) {
        const int token = stream.ReadToken(name, value);
        if (token == BStream::TokenEnd) return true;
        name = NameFromXmlElement(name);
        if (token == BStream::TokenOpen) {
            if (IsTable()) {
                // An element that names no record type (another program's extension, a name in
                // other letters) is passed over whole, so that the records after it are kept.
                BSchema* type = nesting < kMaxNesting ? m_db->FindSchemaByName(name) : nullptr;
                if (!type) {
                    if (!stream.SkipElement()) return true;
                    continue;
                }
                BData item(m_db, m_db->NewRecord(type));
                item.ReadRecordXml(stream, name, nesting + 1);
                if (type->afterReadHook) type->afterReadHook(item);
                TableAppend(item.GetId());
                continue;
            }
            const BField* f = ForeignField(name);
            if (!f || f->type != FieldLink) f = m_schema->FieldByName(name);
            if (f && f->type == FieldLink && !f->IsVirtual()) {
                BData linked(m_db, ReadInt(f));
                if (linked.IsValid()) {
                    linked.ReadRecordXml(stream, name, nesting + 1);
                    if (linked.m_schema->afterReadHook) linked.m_schema->afterReadHook(linked);
                }
                continue;
            }
            ++depth;
            continue;
        }
        if (IsTable()) {
            // Only the list's own close tag ends it; a stray close tag inside it is passed over.
            if (name != ownTag) continue;
            if (closed) *closed = true;
            return true;
        }
        if (depth == 1 && name == ownTag) {
            if (closed) *closed = true;
            return true;
        }
        const int depthBefore = depth--;
        // In other programs' XML only the record's own children are its fields: what stands
        // inside an unknown block (a vendor's extension) never overwrites them.
        if (depthBefore > 2) continue;
        if (m_schema->xmlTagHook && m_schema->xmlTagHook(*this, name.Lower(), value, depthBefore == 1)) continue;
        const BField* f = m_schema->FieldByName(name);
        if (!f) f = ForeignField(name);
        if (f && IsIgnoredOnRead(f)) continue;
        if (f) StoreReadValue(f, std::wstring_view(value.wc_str(), value.length()));
        if (depthBefore <= 0) {
            if (closed) *closed = true;
            return true;
        }
    }
}

const BField* BData::ForeignField(const wxString& name) const {
    const wxString lower = name.Lower();
    if (int id = m_schema->FieldIdByXmlName(lower); id && m_schema->HasField(id)) return m_schema->FieldById(id);
    if (const BField* f = m_schema->FieldByName(name)) return f;
    return m_schema->FieldByName(lower);
}

bool BData::IsIgnoredOnRead(const BField* f) const {
    if (f->id == Fid::Id) return true;
    if (!IsTable()) return false;
    // A file never chooses where a table's transactions go: the log fields are the program's own.
    if (f->id == Fid::TxLog || f->id == Fid::TxPath || f->id == Fid::TxTable) return true;
    return f->id >= Fid::TID && f->id <= Fid::Data;
}

void BData::StoreReadValue(const BField* f, std::wstring_view text) {
    if (f->id == Fid::PermId) {
        long permId = 0;
        if (wxString(text.data(), text.size()).Strip(wxString::both).ToLong(&permId))
            SetInt(Fid::PermId, static_cast<int>(permId));
        return;
    }
    if (!IsWrittenField(f) || f->type == FieldLink) return;
    FromStoredText(f->id, text);
}

// Ids and numbers are taken from the text's bytes where they lie; the rest as wide text.
void BData::StoreReadValue(const BField* f, BStream& stream) {
    if (const std::optional<std::string_view> bytes = stream.PlainTokenText()) {
        int permId;
        if (f->id == Fid::PermId && ShortDigits(*bytes, permId)) {
            SetInt(Fid::PermId, permId);
            return;
        }
        if (f->id != Fid::PermId && IsWrittenField(f) && f->type != FieldLink && FromStoredNumber(f->id, *bytes)) return;
    }
    StoreReadValue(f, stream.TokenText());
}

bool BData::ReadDataXml(BStream& stream) {
    ReadDataItems(stream, 0);
    return true;
}

// The items of a table's Data element, one record element each. Items of one type mostly follow
// each other: their element's type and close tag are looked up once for the run.
void BData::ReadDataItems(BStream& stream, int nesting) {
    std::string itemTag;
    BSchema* itemType = nullptr;
    std::string itemCloseTag;
    std::optional<FreshRecords> fresh;
    for (;;) {
        const int token = stream.ReadToken();
        if (token == BStream::TokenEnd) return;
        const std::string_view name = stream.TagName();
        if (token == BStream::TokenClose) {
            if (name == "Data") return;
            continue;
        }
        if (nesting > kMaxNesting) continue;
        if (name == "Table" && IsTable()) {
            BData table(m_db, m_db->NewTable(1, 1, L"Table", true, 16));
            table.ReadOwnRecordXml(stream, "Table", nesting + 1, nullptr);
            TableAppend(table.GetId());
            continue;
        }
        if (name != itemTag) {
            itemTag = name;
            const wxString element = TagNameText(name);
            itemType = m_db->FindSchemaByName(element);
            itemCloseTag = XmlTagBytes(element);
            if (itemType) fresh.emplace(m_db, itemType);
        }
        if (itemType) {
            BData item = fresh->Make();
            item.ReadOwnRecordXml(stream, itemCloseTag, nesting + 1, nullptr, &*fresh);
            fresh->Finish(item);
            if (itemType->afterReadHook) itemType->afterReadHook(item);
            TableAppend(item.GetId());
        }
    }
}

bool BData::LoadXmlFile(const wxString& path, const wxString& tag) {
    if (!IsValid() || path.empty() || tag.empty()) {
        SAssert(false, kFile, 3638, __DATE__);
        return false;
    }
    BStream stream;
    if (!stream.Open(path, BStream::ModeRead, BStream::FormatXml)) return false;
    wxString name, value;
    for (;;) {
        const int token = stream.ReadToken(name, value);
        if (token == BStream::TokenEnd) return false;
        if (token == BStream::TokenOpen && name == tag) return ReadRecordXml(stream, tag);
    }
}

bool BData::SaveXmlFile(const wxString& path, const wxString& tag) { return WriteXmlFile(path, tag, false); }

bool BData::AppendXmlFile(const wxString& path, const wxString& tag) { return WriteXmlFile(path, tag, true); }

bool BData::WriteXmlFile(const wxString& path, const wxString& tag, bool append) {
    if (!IsValid() || path.empty() || tag.empty()) {
        SAssert(false, kFile, 3668, __DATE__);
        return false;
    }
    BStream stream;
    if (!stream.Open(path, append ? BStream::ModeAppend : BStream::ModeWrite, BStream::FormatXml)) return false;
    stream.OpenTag(tag);
    WriteRecordXml(stream, false, false);
    stream.CloseTag(tag);
    stream.Close();
    return !stream.WriteFailed();
}
