/*
 * Works out, once per record type, the tags and the way of writing for the type and its carried
 * fields. Of builds the entry on the first request through TagsNamed and ValueOf, and later
 * requests get the same one back.
 */
#include "corekit/data/RecordXmlTags.h"

#include "corekit/data/BSchema.h"
#include "corekit/data/FieldIds.h"
#include "corekit/data/XmlNames.h"

namespace {
RecordXmlTags::Element TagsNamed(const wxString& name) {
    // A field named "Job Name" gets "<Job-Name>" and "</Job-Name>" with a line feed.
    const std::string element = XmlElementName(name).utf8_string();
    return {"<" + element + ">", "</" + element + ">\n"};
}

RecordXmlTags::Value ValueOf(const BSchema* type, const BField* f) {
    using Value = RecordXmlTags::Value;
    // Asked before the type switch, which would otherwise classify a table's Data by its field
    // type alone.
    if (f->id == Fid::Data && type->GetId() == Sid::Table) return Value::Items;
    const bool stored = !f->IsVirtual();
    switch (f->type) {
        case FieldLink: return Value::Linked;
        case FieldInt: return stored ? Value::StoredInt : Value::Int;
        case FieldDouble: return stored ? Value::StoredDouble : Value::Other;
        case FieldString:
        case FieldText: return stored ? Value::StoredText : Value::Other;
        case FieldDate: return stored && !(f->flags & FieldShowTime) ? Value::StoredDate : Value::Other;
        default: return Value::Other;
    }
}
}  // namespace

const RecordXmlTags::TypeTags& RecordXmlTags::Of(const BSchema* type) {
    if (type == m_lastType) return *m_last;
    auto [it, added] = m_made.try_emplace(type);
    TypeTags& tags = it->second;
    if (added) {
        tags.record = TagsNamed(type->GetName());
        for (int i = 0; i < type->GetFieldCount(); ++i) {
            const BField* f = type->FieldAt(i);
            if (Carries(f)) tags.fields.push_back({f, ValueOf(type, f), TagsNamed(f->name)});
        }
    }
    m_lastType = type;
    // Adding entries to an unordered_map does not move the existing ones, so this pointer outlives
    // later insertions.
    m_last = &tags;
    return tags;
}

bool RecordXmlTags::Carries(const BField* f) { return f->id == Fid::PermId || !f->IsVirtual(); }
