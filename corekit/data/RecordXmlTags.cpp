#include "corekit/data/RecordXmlTags.h"

#include "corekit/data/BSchema.h"
#include "corekit/data/FieldIds.h"
#include "corekit/data/XmlNames.h"

namespace {
RecordXmlTags::Element TagsNamed(const wxString& name) {
    const std::string element = XmlElementName(name).utf8_string();
    return {"<" + element + ">", "</" + element + ">\n"};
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
            if (Carries(f)) tags.fields.push_back({f, TagsNamed(f->name)});
        }
    }
    m_lastType = type;
    m_last = &tags;
    return tags;
}

bool RecordXmlTags::Carries(const BField* f) { return f->id == Fid::PermId || !f->IsVirtual(); }
