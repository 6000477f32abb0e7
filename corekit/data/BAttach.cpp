/*
 * Keeps a process-wide registry of getters attached to computed fields and of the schemas now
 * alive, so that callbacks reach record types in each database. AttachComputedGetter stores a
 * getter under its type and field ids and sets it on the live schemas; WithAttachedGetter applies
 * the stored one to a field of a schema built later. NoteAlive enters and removes the schemas that
 * these updates and FindDialogTemplate walk through.
 */
#include "corekit/data/BAttach.h"

#include <map>
#include <unordered_map>
#include <utility>

#include "corekit/services/Failure.h"

namespace {
constexpr const char* kFile = "Corekit/BAttach.cpp";

struct Attachments {
    std::map<std::pair<int, int>, BFieldGetter> getters;  // by record-type id and field id
    // A multimap, because several databases can each hold a schema of the same type id.
    std::unordered_multimap<int, BSchema*> liveSchemas;   // by record-type id
};

// Never destroyed: record types die with their databases, some of them during static destruction.
Attachments& Registry() {
    static auto* attachments = new Attachments;
    return *attachments;
}

// The getter's kind must match the field's type; a double field accepts either of two kinds, and
// types without a case accept none.
bool Fits(const BField& field, const BFieldGetter& getter) {
    switch (field.type) {
        case FieldInt: return std::holds_alternative<BFieldIntGetter>(getter);
        case FieldDouble:
            return std::holds_alternative<BFieldDoubleGetter>(getter) ||
                   std::holds_alternative<BFieldDoubleGetterById>(getter);
        case FieldDate: return std::holds_alternative<BFieldDateGetter>(getter);
        case FieldString: return std::holds_alternative<BFieldStringGetter>(getter);
        default: return false;
    }
}
}  // namespace

bool BSchema::SetComputedGetter(int id, BFieldGetter getter) {
    // HasField is asked first, since FieldById answers a foreign id with another field instead of
    // null.
    BField* f = HasField(id) ? FieldById(id) : nullptr;
    if (!f || !(f->flags & FieldComputed) || (f->flags & FieldCustom) || !Fits(*f, getter)) {
        SAssert(false, kFile, __LINE__, __DATE__);
        return false;
    }
    // A double field answers through whichever of its two getters is set, so the other goes.
    f->doubleGetter = nullptr;
    f->doubleGetterById = nullptr;
    std::visit(
        [f](auto fn) {
            using Fn = decltype(fn);
            // The visitor is compiled once for each getter kind, and if constexpr keeps just the
            // assignment whose types agree.
            if constexpr (std::is_same_v<Fn, BFieldIntGetter>) f->intGetter = fn;
            if constexpr (std::is_same_v<Fn, BFieldDoubleGetter>) f->doubleGetter = fn;
            if constexpr (std::is_same_v<Fn, BFieldDoubleGetterById>) f->doubleGetterById = fn;
            if constexpr (std::is_same_v<Fn, BFieldDateGetter>) f->dateGetter = fn;
            if constexpr (std::is_same_v<Fn, BFieldStringGetter>) f->stringGetter = fn;
        },
        getter);
    return true;
}

BField* BSchema::WithAttachedGetter(BField* field) {
    const auto& getters = Registry().getters;
    auto it = getters.find({m_id, field->id});
    if (it != getters.end()) SetComputedGetter(field->id, it->second);
    return field;
}

void BSchema::NoteAlive(bool alive) {
    auto& live = Registry().liveSchemas;
    if (alive) {
        live.emplace(m_id, this);
        return;
    }
    auto [first, last] = live.equal_range(m_id);
    for (auto it = first; it != last; ++it)
        if (it->second == this) {
            // Erasing invalidates the iterator, so the loop must end here; other schemas under the
            // same id stay listed.
            live.erase(it);
            return;
        }
}

SDialogTemplate* FindDialogTemplate(int templateId) {
    for (const auto& [typeId, schema] : Registry().liveSchemas)
        if (SDialogTemplate* found = schema->GetDialogTemplate(templateId)) return found;
    SAssert(false, kFile, __LINE__, __DATE__);
    return nullptr;
}

void AttachComputedGetter(int typeId, int fieldId, BFieldGetter getter) {
    Registry().getters[{typeId, fieldId}] = getter;
    auto [first, last] = Registry().liveSchemas.equal_range(typeId);
    // Schemas without the field are skipped, because SetComputedGetter would assert on them.
    for (auto it = first; it != last; ++it)
        if (it->second->HasField(fieldId)) it->second->SetComputedGetter(fieldId, getter);
}

void EmptyUntilAttached(BData& /*record*/, wxString& out) { out.clear(); }
