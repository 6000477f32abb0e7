/*
 * Makes many records of one type cheaply by copying the bytes of the first one made, then renewing
 * the parts that records cannot share. The constructor sorts out those parts once; Make then
 * starts a record, Store takes a text read for it, and Finish fills in the defaults still owed.
 * The waiting flags describe only the record made last, so a record needs its Store calls and its
 * Finish before the next Make.
 */
#include "corekit/data/FreshRecords.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>

#include "corekit/data/BStream.h"
#include "corekit/data/RecordXmlTags.h"
#include "corekit/services/NumberFormat.h"

FreshRecords::FreshRecords(BDb* db, BSchema* type) : m_db(db), m_type(type) {
    // The fields SetDefaults fills differently for each record: the rest are bytes of the image.
    for (int i = BSchema::kReservedFieldCount; i < type->GetFieldCount(); ++i) {
        const BField* f = type->FieldAt(i);
        if (f->IsVirtual()) continue;
        // ModText is kept out of the waiting texts, so Make gives it its default at once. Other
        // texts wait only when their default is not empty.
        const bool text = f->type == FieldText && f->id != Fid::ModText;
        if (text || f->id == Fid::ModText || f->type == FieldDate || f->type == FieldBlob || f->type == FieldLink)
            m_ownParts.push_back({f, text && !f->defaultText.empty()});
        if (f->type == FieldLink) m_links.push_back(f);
    }
    m_waiting.assign(m_ownParts.size(), false);
}

BData FreshRecords::Make() {
    std::fill(m_waiting.begin(), m_waiting.end(), false);
    // The first record keeps the defaults its constructor gave it, so no flag is set and
    // BeforeText and Finish leave it alone. If it is invalid the image stays empty, and the next
    // call tries again.
    if (m_image.empty()) {
        BData first(m_db, m_type);
        if (first.IsValid()) TakeImage(first);
        return first;
    }
    const int handle = m_db->Alloc(m_image.size(), m_type->GetId());
    auto* block = static_cast<unsigned char*>(m_db->Find(handle));
    if (!block) return {};
    std::memcpy(block, m_image.data(), m_image.size());
    BData record;
    record.m_db = m_db;
    record.m_schema = m_type;
    record.m_record = block;
    record.m_handle = handle;
    // The copied bytes still hold the first record's id, links and dates, so these are replaced
    // before the record is handed out.
    for (const BField* link : m_links) record.MakeLinkedRecord(link);
    record.WriteInt(record.StoredField(Fid::Id), handle);
    record.SetDate(Fid::Mod, nullptr);
    for (size_t i = 0; i < m_ownParts.size(); ++i) {
        if (m_ownParts[i].waits)
            m_waiting[i] = true;
        else
            record.SetDefault(m_ownParts[i].field->id);
    }
    return record;
}

void FreshRecords::TakeImage(const BData& first) {
    m_image.assign(first.m_record, first.m_record + m_type->GetRecordSize());
    // Texts and blobs are each record's own: the image holds none, as ClearVarFields leaves them.
    for (const OwnPart& part : m_ownParts)
        if (part.field->type == FieldText || part.field->type == FieldBlob)
            std::memset(m_image.data() + part.field->offset, 0, 8);
}

bool FreshRecords::Store(BData& record, const BField* f, size_t place, BStream& stream) {
    switch (f->type) {
        case FieldDouble: {
            const std::optional<std::string_view> bytes = stream.PlainTokenText();
            // A refusal comes before anything is written, so the caller can still store the token
            // its own way.
            if (!bytes || !GoesStraightIn(record, f, place)) return false;
            const double value = ParseStoredNumber(*bytes).value;
            std::memcpy(record.At(f), &value, sizeof value);
            return true;
        }
        case FieldString:
            if (!GoesStraightIn(record, f, place)) return false;
            record.SetFixedString(f, stream.TokenText());
            return true;
        case FieldText: BeforeText(record, f, stream); return false;
        default: return false;
    }
}

// Whether FromStoredText stores the field's texts into the field itself, asked once a run.
bool FreshRecords::GoesStraightIn(const BData& record, const BField* f, size_t place) {
    // Answers are kept by place alone, so a place must stand for the same field throughout the
    // run.
    if (place >= m_straight.size()) m_straight.resize(place + 1, Straight::Unknown);
    Straight& straight = m_straight[place];
    if (straight == Straight::Unknown) {
        const bool yes = f->id != Fid::PermId && !f->IsVirtual() && RecordXmlTags::Carries(f) &&
                         record.StoredTextTarget(f->id) == f;
        straight = yes ? Straight::Yes : Straight::No;
    }
    return straight == Straight::Yes;
}

void FreshRecords::BeforeText(BData& record, const BField* f, BStream& stream) {
    for (size_t i = 0; i < m_ownParts.size(); ++i) {
        if (!m_waiting[i] || m_ownParts[i].field != f) continue;
        // Cleared now so that Finish does not write the default over the file's text, and a second
        // text for the same field finds nothing waiting.
        m_waiting[i] = false;
        // The block the default and then the file's text would have left: the default's, or a
        // larger one where the text goes straight into the field and needs more room.
        const bool straight = RecordXmlTags::Carries(f) && record.StoredTextTarget(f->id) == f;
        const int room = straight ? 4 * static_cast<int>(stream.TokenText().size()) + 4 : 0;
        // At 4 bytes a character plus 4, a text of 10 characters needs 44 and a default of 5 needs
        // 24, so the block is resized first. A text of 3 characters needs 16 and leaves the size
        // to the default.
        if (room > 4 * static_cast<int>(f->defaultText.length()) + 4) record.ResizeVar(f->id, room, false);
        record.SetVarText(f, std::wstring_view(f->defaultText.wc_str(), f->defaultText.length()));
        return;
    }
}

void FreshRecords::Finish(BData& record) {
    for (size_t i = 0; i < m_ownParts.size(); ++i)
        if (m_waiting[i]) record.SetDefault(m_ownParts[i].field->id);
    std::fill(m_waiting.begin(), m_waiting.end(), false);
}
