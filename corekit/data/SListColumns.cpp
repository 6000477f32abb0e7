/*
 * Keeps a list's columns in parallel vectors, one element per column in each, and derives from
 * them the order of sort keys. Columns enter through AddColumn, whether they come from a caller,
 * from SetColumns or from a stream, so the vectors grow together. A sort key is a field id whose
 * sign gives the direction, negative for descending. The current column decides which key leads
 * the order, which is rebuilt only by UpdateSortOrder.
 */
#include "corekit/data/SListColumns.h"

#include <algorithm>
#include <cstdlib>

#include "corekit/data/BSchema.h"
#include "corekit/data/BStream.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Failure.h"

namespace {
constexpr const char* kFile = "Corekit/SListColumns.cpp";
constexpr int kTextColumnChars = 16;
constexpr int kOtherColumnChars = 10;
const wxString kNumberDelimiters = ", \n";

int CharWidth() { return Corekit::Get().m_xpix; }

// The stored form puts a line feed right after the last number of each line.
bool ReadLineEnd(BStream& stream) { return stream.GetChar() == '\n'; }
}  // namespace

void SListColumns::AddColumn(int fieldId, int widthChars, int sortKey, const wchar_t* title) {
    m_fieldIds.push_back(fieldId);
    // Keys are never left at 0, because a zero could carry no sign for the direction.
    m_sortKeys.push_back(sortKey != 0 ? sortKey : fieldId);
    m_widths.push_back(widthChars * CharWidth());
    m_alignments.push_back(0);
    m_titles.emplace_back(title ? title : L"");
    UpdateSortOrder();
}

// Finds the column whose key, sign ignored, is the current column's field. That need not be the
// current column itself, since a column may sort by another field; -1 when no key matches.
int SListColumns::CurrentSortKeyIndex() const {
    if (!HasCurrentColumn()) return -1;
    const int field = m_fieldIds[m_current];
    for (int i = 0; i < GetCount(); ++i)
        if (std::abs(m_sortKeys[i]) == field) return i;
    return -1;
}

void SListColumns::UpdateSortOrder() {
    if (!HasCurrentColumn()) return;
    const int field = m_fieldIds[m_current];
    const int keyIndex = CurrentSortKeyIndex();
    // With fields and keys 5, -7, 9 and the second column current, the order becomes -7, 5, 9.
    // Without a matching key the field itself leads, ascending.
    m_sortOrder.assign(1, keyIndex >= 0 ? m_sortKeys[keyIndex] : field);
    for (int key : m_sortKeys)
        if (std::abs(key) != field) m_sortOrder.push_back(key);
}

void SListColumns::ToggleSortDirection() {
    // Only the key changes sign; GetSortOrder shows the new direction after the next
    // UpdateSortOrder.
    if (const int keyIndex = CurrentSortKeyIndex(); keyIndex >= 0) m_sortKeys[keyIndex] = -m_sortKeys[keyIndex];
}

bool SListColumns::IsSortAscending() const {
    const int keyIndex = CurrentSortKeyIndex();
    return keyIndex < 0 || m_sortKeys[keyIndex] > 0;
}

bool SListColumns::ReplaceField(int oldFieldId, int newFieldId) {
    const int index = IndexOf(oldFieldId);
    if (index < 0) return false;
    m_fieldIds[index] = newFieldId;
    return true;
}

int SListColumns::IndexOf(int fieldId) const {
    auto it = std::find(m_fieldIds.begin(), m_fieldIds.end(), fieldId);
    return it == m_fieldIds.end() ? -1 : static_cast<int>(it - m_fieldIds.begin());
}

// The column's own title wins, then the resource text, then the fixed names, then the schema's
// units text or field name. A bad index leaves out as it was.
void SListColumns::GetColumnTitle(int index, wxString& out) const {
    if (index < 0 || index >= GetCount()) {
        SAssert(false, kFile, 212, __DATE__);
        return;
    }
    if (!m_titles[index].empty()) {
        out = m_titles[index];
        return;
    }
    const int field = m_fieldIds[index];
    if (GetResourceText(field, Fid::ResColumnName, out)) return;
    if (field == Fid::Custom) {
        out = "Custom";
    } else if (field == Fid::Mod) {
        out = "Mod Date";
    } else if (m_schema && m_schema->HasField(field)) {
        const BField* f = m_schema->FieldById(field);
        out = f->unitsText.empty() ? f->name : f->unitsText;
    } else {
        out.clear();
    }
}

void SListColumns::GetColumns(std::vector<int>& fieldIds, std::vector<int>& widthChars) const {
    fieldIds = m_fieldIds;
    widthChars.clear();
    // Whole cells only, and at least one: with cells of 8 pixels, 130 pixels give 16 and 5 pixels
    // give 1 instead of 0.
    for (int width : m_widths) widthChars.push_back(std::max(1, width / CharWidth()));
}

void SListColumns::SetColumns(const std::vector<int>& fieldIds, BSchema* schema, const std::vector<int>& knownIds,
                              const std::vector<int>& knownWidthChars) {
    if (!m_schema) m_schema = schema;
    Clear();
    for (int field : fieldIds) {
        auto known = std::find(knownIds.begin(), knownIds.end(), field);
        const size_t knownIndex = known - knownIds.begin();
        int width = kOtherColumnChars;
        // The widths may be fewer than the ids; a field without one falls back to the width for
        // its type.
        if (known != knownIds.end() && knownIndex < knownWidthChars.size()) {
            width = knownWidthChars[knownIndex];
        } else if (m_schema && m_schema->HasField(field)) {
            const BFieldType type = m_schema->FieldById(field)->type;
            if (type == FieldString || type == FieldText) width = kTextColumnChars;
        }
        AddColumn(field, width, field, nullptr);
    }
}

void SListColumns::Clear() {
    m_fieldIds.clear();
    m_sortKeys.clear();
    m_sortOrder.clear();
    m_widths.clear();
    m_alignments.clear();
    m_titles.clear();
    m_current = 0;
}

bool SListColumns::Serialize(BStream& stream, bool withSortKeys) {
    // A stream that is not open counts as one to read, so it goes to Read and not to Write.
    const bool writing = stream.IsOpen() && stream.GetMode() != BStream::ModeRead;
    if (!writing) return Read(stream, withSortKeys);
    Write(stream, withSortKeys);
    return true;
}

// Widths go out in pixels. Read must be given the same withSortKeys, as nothing in the text tells
// whether keys are there.
void SListColumns::Write(BStream& stream, bool withSortKeys) const {
    stream.WriteInt(GetCount());
    stream.WriteText("\n");
    stream.WriteInt(m_current);
    stream.WriteText("\n");
    for (int i = 0; i < GetCount(); ++i) {
        stream.WriteInt(m_fieldIds[i]);
        stream.WriteInt(m_widths[i]);
        if (withSortKeys) stream.WriteInt(m_sortKeys[i]);
    }
    stream.WriteText("\n");
}

bool SListColumns::Read(BStream& stream, bool withSortKeys) {
    Clear();
    int count = 0, current = 0;
    if (!stream.ReadInt(count, kNumberDelimiters) || count < 0 || !ReadLineEnd(stream)) return false;
    if (!stream.ReadInt(current, kNumberDelimiters) || !ReadLineEnd(stream)) return false;
    for (int i = 0; i < count; ++i) {
        int field = 0, width = 0, sortKey = 0;
        if (!stream.ReadInt(field, kNumberDelimiters) || !stream.ReadInt(width, kNumberDelimiters)) return false;
        if (withSortKeys && !stream.ReadInt(sortKey, kNumberDelimiters)) return false;
        // AddColumn takes cells, so the pixels are divided first: 130 at 8 a cell comes back as
        // 128. Without stored keys sortKey is still 0, and the column sorts by its own field.
        AddColumn(field, width / CharWidth(), sortKey, nullptr);
    }
    if (!ReadLineEnd(stream)) return false;
    // An index out of range is no fault: the first column, set by Clear, stays current.
    if (current >= 0 && current < count) m_current = current;
    // AddColumn built the order while the first column was current, so it is built again for the
    // one just read.
    UpdateSortOrder();
    return true;
}
