/*
 * Builds the description of one record type: the layout of its record, the settings of its fields
 * and the tables that find them. A field is made by one of the Add methods and passed to AddField,
 * which gives it its place and enters it under id, name and XML tag; the Set methods then adjust
 * it. Order matters, because an offset is the record size reached so far, and an alias or indirect
 * field needs its source to exist already. The schema owns the fields, while the lookup tables
 * hold plain pointers to them.
 */
#include "corekit/data/BSchema.h"

#include <algorithm>
#include <cstring>

#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/data/FieldIds.h"
#include "corekit/data/XmlNames.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Clock.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Failure.h"
#include "corekit/services/Translate.h"
#include "corekit/services/Units.h"
#include "corekit/ui/SDialogTemplate.h"

namespace {
constexpr const char* kFile = "Corekit/BSchema.cpp";

// The pixel width is worked out when a field is made, so a later change of m_xpix does not reach
// fields already built.
int Chars(int count) { return count * Corekit::Get().m_xpix; }

template <typename Word>
Word WordAt(const char* bytes) {
    // Copied rather than read through a cast pointer, since the bytes may lie at an address not
    // aligned for Word.
    Word word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// Tags are short: compared here a word at a time, not by a call. Of four to eight bytes the
// first four and the last four (which may overlap) cover all.
bool SameBytes(std::string_view a, std::string_view b) {
    const size_t n = a.size();
    if (n != b.size()) return false;
    if (n >= 8) {
        // The loop stops short of the last word, which the return compares, overlapping if need
        // be. Twelve bytes are compared as 0 to 7 and 4 to 11; exactly eight skip the loop.
        for (size_t i = 0; i + 8 < n; i += 8)
            if (WordAt<uint64_t>(a.data() + i) != WordAt<uint64_t>(b.data() + i)) return false;
        return WordAt<uint64_t>(a.data() + n - 8) == WordAt<uint64_t>(b.data() + n - 8);
    }
    if (n >= 4)
        return WordAt<uint32_t>(a.data() + n - 4) == WordAt<uint32_t>(b.data() + n - 4) &&
               WordAt<uint32_t>(a.data()) == WordAt<uint32_t>(b.data());
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

void CustomOrAddon(BData& record, wxString& out) {
    out = Translate(record.GetInt(Fid::CloudId) != 0 ? "Custom" : "Addon");
}
// The unit names offered per unit class, built on first use. Refraction also offers Brix and
// SG, the units a refractometer reading is usually turned into.
const std::vector<wxString>* UnitNameList(int unitClass) {
    static std::map<int, std::vector<wxString>> lists;
    if (lists.empty()) {
        using namespace UnitClass;
        // lists[c] makes an empty entry for each class offered; the loop below drops units whose
        // class has no entry.
        for (int c : {Temperature, Pressure, Gravity, Colour, Weight, Volume, Refraction, Length}) lists[c];
        for (int code = 0; code < Unit::Count; ++code) {
            auto it = lists.find(GetUnitClass(code));
            if (it != lists.end()) it->second.push_back(GetUnitName(code));
            if (code == Unit::Brix) lists[Refraction].push_back(GetUnitName(code));
        }
        // Added after the loop, so SG stands last in the Refraction list whatever its unit code.
        lists[Refraction].push_back(GetUnitName(Unit::SG));
    }
    auto it = lists.find(unitClass);
    return it == lists.end() ? nullptr : &it->second;
}
}  // namespace

BSchema::BSchema(BDb* db, int id, const wxString& name) : m_db(db), m_id(id), m_name(name) {
    // Loops starting at kReservedFieldCount rely on the system fields coming first in the list.
    // Counted from the first, their offsets are 0, 4, 8, 12, 20 and 24, the date taking 8 bytes;
    // the computed Custom field takes none. Reordering them would move them in the record.
    AddInt(Fid::Schema, "_Schema_", 0, FieldSystem);
    AddInt(Fid::Id, "_ID_", 0, FieldSystem);
    AddInt(Fid::PermId, "_PERMID_", 0, FieldSystem);
    AddDate(Fid::Mod, "_MOD_", 0, 0);
    AddInt(Fid::CloudId, "_CLOUDID_", 0, FieldSystem);
    AddInt(Fid::Extra, "_Extra_", 0, FieldSystem);
    AddComputedString(Fid::Custom, "Custom", CustomOrAddon, 0);
    NoteAlive(true);
    // Registered last, so that the database receives a schema whose system fields are already in
    // place.
    if (db) db->RegisterSchema(this);
}

BSchema::~BSchema() { NoteAlive(false); }

// The schema deletes the default record it held before. Setting the same handle again must return
// early, or the record would be deleted while still in use as the default.
void BSchema::SetDefaultRecord(int handle) {
    if (handle == m_defaultRecord) return;
    if (m_defaultRecord) BData(m_db, m_defaultRecord).Delete();
    m_defaultRecord = handle;
}

wxString BSchema::ResourceName(int id) {
    wxString name;
    GetResourceText(id, Fid::ResName, name);
    return name;
}

BField* BSchema::FieldByName(const wxString& name) const {
    auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : it->second;
}

// This looks in the names given to AddXmlName, a table apart from the tags that FieldByXmlTag
// searches. An unknown name gives 0.
int BSchema::FieldIdByXmlName(const wxString& name) const {
    auto it = m_xmlNames.find(name);
    return it == m_xmlNames.end() ? 0 : it->second;
}

SDialogTemplate* BSchema::GetDialogTemplate(int id) const {
    auto it = m_templates.find(id);
    return it == m_templates.end() ? nullptr : it->second;
}

void BSchema::AddDialogTemplate(SDialogTemplate* dialogTemplate) {
    if (!dialogTemplate) {
        SAssert(false, kFile, 557, __DATE__);
        return;
    }
    // A second template with the same id takes the place of the first.
    m_templates[dialogTemplate->id] = dialogTemplate;
}

// An explicit compareFields list, ended by an id of 0 or less, is taken as it stands, without the
// exclusions applied below. Otherwise the list is made from the fields after the reserved ones.
void BSchema::GetCompareFields(std::vector<int>& out) const {
    out.clear();
    if (compareFields) {
        for (const int* id = compareFields; *id > 0; ++id) out.push_back(*id);
        return;
    }
    for (int i = kReservedFieldCount; i < GetFieldCount(); ++i) {
        const BField& f = *m_fields[i];
        // An alias shows the value of its source, which would then be compared twice. Computed
        // fields are not excluded here.
        if (f.flags & FieldAlias) continue;
        if (f.type == FieldBlob || f.type == FieldLink) continue;
        if (IsReservedFieldId(f.id)) continue;
        out.push_back(f.id);
    }
}

// Fields are packed in the order they are added: at a record size of 28, an int gets offset 28 and
// the size becomes 32. Without allocate, neither the offset nor the size is touched.
BField* BSchema::AddField(std::unique_ptr<BField> field, bool allocate) {
    if (allocate) {
        field->offset = m_recordSize;
        m_recordSize += field->width;
    }
    BField* raw = field.get();
    m_fields.push_back(std::move(field));
    m_byId.Set(raw->id, raw);
    if (raw->type == FieldLink) m_hasLinkFields = true;
    // emplace fails on a name already taken, so the first field keeps both the name and the XML
    // tag. A later field with that name is still entered under its own id.
    if (!raw->name.empty() && m_byName.emplace(raw->name, raw).second) NoteXmlTag(raw->name, raw);
    return raw;
}

// A width of 0 means no storage, so AddField is told not to allocate. With displayChars at 0 the
// display width stays -1, the control's own size.
BField* BSchema::NewField(int id, const wxString& name, BFieldType type, int width, BFieldFlags flags,
                          int displayChars) {
    auto field = std::make_unique<BField>();
    field->id = id;
    field->name = name;
    field->type = type;
    field->width = width;
    field->flags = flags;
    if (displayChars > 0) field->displayWidth = Chars(displayChars);
    return AddField(std::move(field), width > 0);
}

BField* BSchema::AddInt(int id, const wxString& name, int defaultValue, BFieldFlags flags) {
    // Nothing is added to the record when the id or name is missing, and callers get null.
    if (id == 0 || name.empty()) return nullptr;
    BField* f = NewField(id, name, FieldInt, 4, flags, 7);
    f->defaultInt = defaultValue;
    return f;
}

// A resource with an empty name therefore yields null and no field; the same holds for
// AddBooleanRid.
BField* BSchema::AddIntRid(int id, int defaultValue) { return AddInt(id, ResourceName(id), defaultValue, 0); }

BField* BSchema::AddBooleanRid(int id, int defaultValue) {
    return AddInt(id, ResourceName(id), defaultValue, FieldBoolean);
}

BField* BSchema::AddChoice(int id, const wxString& name, const std::vector<wxString>& choices, int defaultValue) {
    BField* f = AddInt(id, name, defaultValue, FieldChoice);
    if (!f) return nullptr;
    f->choices = choices;
    // The longest choice counts as at least 10 characters, and 2 are added: choices of up to 4
    // characters give a width of 12, one of 15 gives 17.
    size_t longest = 10;
    for (const wxString& c : choices) longest = std::max(longest, c.length());
    f->displayWidth = Chars(static_cast<int>(longest) + 2);
    return f;
}

// Gives null for a unit class that UnitNameList does not offer.
BField* BSchema::AddUnitChoice(int id, int unitClass) {
    const std::vector<wxString>* names = UnitNameList(unitClass);
    return names ? AddChoice(id, ResourceName(id), *names, 0) : nullptr;
}

BField* BSchema::AddDouble(int id, const wxString& name, BFieldFlags flags, double defaultValue) {
    BField* f = NewField(id, name, FieldDouble, 8, flags, 7);
    f->defaultDouble = defaultValue;
    return f;
}

BField* BSchema::AddDoubleRid(int id, BFieldFlags flags, double defaultValue) {
    return AddDouble(id, ResourceName(id), flags, defaultValue);
}

// Each character takes 4 bytes in the record itself: 32 characters take 128 bytes, show 16 wide,
// and keep at most 31 characters of the default, leaving one free.
BField* BSchema::AddString(int id, const wxString& name, int characters, const wxString& defaultValue) {
    BField* f = NewField(id, name, FieldString, characters * 4, 0, characters / 2);
    f->defaultText = defaultValue.Left(characters > 0 ? characters - 1 : 0);
    return f;
}

BField* BSchema::AddStringRid(int id, int characters, const wxString& defaultValue) {
    return AddString(id, ResourceName(id), characters, defaultValue);
}

BField* BSchema::AddDate(int id, const wxString& name, int64_t defaultSeconds, BFieldFlags flags) {
    SAssert(id != 0 && !name.empty(), kFile, 257, __DATE__);
    BField* f = NewField(id, name, FieldDate, 8, flags, 15);
    f->defaultDate = defaultSeconds;
    return f;
}

BField* BSchema::AddDateRid(int id) { return AddDate(id, ResourceName(id), 0, 0); }

BField* BSchema::AddBlob(int id, const wxString& name, int defaultLength, const void* defaultBytes) {
    SAssert(id != 0 && !name.empty(), kFile, 203, __DATE__);
    BField* f = NewField(id, name, FieldBlob, 8, 0, 0);
    f->defaultBlobLength = defaultLength;
    // The default bytes are not copied, so they must outlive the use of this field.
    f->defaultBlob = defaultBytes;
    return f;
}

BField* BSchema::AddLink(int id, int linkedTypeId, int option) {
    if (id == 0) {
        SAssert(false, kFile, 293, __DATE__);
        return nullptr;
    }
    BField* f = NewField(id, ResourceName(id), FieldLink, 4, 0, 0);
    // The linked schema is looked up once, here. Without a database it stays null, and AddIndirect
    // then refuses to go through this link.
    f->linkedType = m_db ? m_db->FindSchema(linkedTypeId) : nullptr;
    f->linkOption = option;
    return f;
}

BField* BSchema::AddTableLink(int id, const wxString& name, int itemType) {
    // The table schema is set up on demand, before FindSchema asks for it below.
    if (m_db && !m_db->HasSchema(Sid::Table)) BData::InitTableSchema(m_db);
    BField* f = NewField(id, name, FieldLink, 4, 0, 0);
    f->linkedType = m_db ? m_db->FindSchema(Sid::Table) : nullptr;
    f->linkedTypeId = Sid::Table;
    // For a table link defaultInt holds the type of the table's items.
    f->defaultInt = itemType;
    return f;
}

// Unlike AddString, the record's share is 8 bytes however long the text is, and the default is not
// shortened.
BField* BSchema::AddText(int id, const wxString& name, const wxString& defaultValue) {
    SAssert(id != 0 && !name.empty(), kFile, 228, __DATE__);
    BField* f = NewField(id, name, FieldText, 8, 0, 15);
    f->defaultText = defaultValue;
    return f;
}

BField* BSchema::AddTextRid(int id, const wxString& defaultValue) {
    return AddText(id, ResourceName(id), defaultValue);
}

// Computed fields have width 0, so adding one does not move the fields that follow it in the
// record.
BField* BSchema::AddComputedInt(int id, const wxString& name, BFieldIntGetter getter, BFieldFlags flags) {
    SAssert(id != 0 && !name.empty(), kFile, 434, __DATE__);
    BField* f = NewField(id, name, FieldInt, 0, flags | FieldComputed, 7);
    f->intGetter = getter;
    return WithAttachedGetter(f);
}

BField* BSchema::AddComputedDouble(int id, const wxString& name, BFieldDoubleGetter getter, BFieldFlags flags) {
    SAssert(id != 0 && !name.empty(), kFile, 498, __DATE__);
    BField* f = NewField(id, name, FieldDouble, 0, flags | FieldComputed, 7);
    f->doubleGetter = getter;
    return WithAttachedGetter(f);
}

BField* BSchema::AddComputedDoubleRid(int id, BFieldDoubleGetter getter, BFieldFlags flags) {
    return AddComputedDouble(id, ResourceName(id), getter, flags);
}

// The getter also receives the field id, so one function can serve several fields. An empty name
// is replaced by the resource's name for the id.
BField* BSchema::AddComputedDoubleById(int id, BFieldDoubleGetterById getter, BFieldFlags flags,
                                       const wxString& name) {
    wxString fieldName = name.empty() ? ResourceName(id) : name;
    SAssert(id != 0 && !fieldName.empty(), kFile, 469, __DATE__);
    BField* f = NewField(id, fieldName, FieldDouble, 0, flags | FieldComputed, 7);
    f->doubleGetterById = getter;
    return WithAttachedGetter(f);
}

BField* BSchema::AddComputedDate(int id, const wxString& name, BFieldDateGetter getter, BFieldFlags flags) {
    SAssert(id != 0 && !name.empty(), kFile, 528, __DATE__);
    BField* f = NewField(id, name, FieldDate, 0, flags | FieldComputed | FieldSystem, 11);
    f->dateGetter = getter;
    // This is the time the schema was built, not the time a record is made.
    f->defaultDate = NowSeconds();
    return WithAttachedGetter(f);
}

BField* BSchema::AddComputedDateRid(int id, BFieldDateGetter getter, BFieldFlags flags) {
    return AddComputedDate(id, ResourceName(id), getter, flags);
}

BField* BSchema::AddComputedString(int id, const wxString& name, BFieldStringGetter getter, BFieldFlags flags) {
    SAssert(id != 0 && !name.empty(), kFile, 751, __DATE__);
    BField* f = NewField(id, name, FieldString, 0, flags | FieldComputed, 15);
    f->stringGetter = getter;
    return WithAttachedGetter(f);
}

BField* BSchema::AddCustomString(int id, const wxString& name, BFieldStringAccessor accessor, BFieldFlags flags) {
    SAssert(id != 0 && !name.empty(), kFile, 781, __DATE__);
    BField* f = NewField(id, name, FieldString, 0, flags | FieldCustom, 15);
    f->stringAccessor = accessor;
    return f;
}

// Adds a second view of an existing field, with its own id, name and, if given, unit. A missing
// source gives null without an assertion.
BField* BSchema::AddAlias(int id, const wxString& name, int sourceId, BFieldFlags flags, int unit) {
    SAssert(id != 0 && !name.empty(), kFile, 318, __DATE__);
    if (!HasField(sourceId)) return nullptr;
    BField* source = FieldById(sourceId);
    source->flags |= FieldHasAlias;
    auto alias = std::make_unique<BField>();
    // Copied first, so that the alias's own id, name, unit and flags, set below, replace whatever
    // came from the source.
    alias->CopyDefinitionFrom(*source);
    alias->id = id;
    alias->name = name;
    // A unit of 0 keeps the source's unit settings. A given unit is fixed, so the unit option is
    // cleared as in SetUnits.
    if (unit != 0) {
        alias->unit = unit;
        alias->unitOption = 0;
    }
    // Of the source's flags, FieldCustom alone carries over; others, such as FieldChoice or
    // FieldBoolean, must be passed in by the caller.
    alias->flags = flags | FieldAlias | (source->flags & FieldCustom);
    alias->aliasSourceId = sourceId;
    // No allocation, even though the definition copied from the source may have a width: the alias
    // adds nothing to the record.
    return AddField(std::move(alias), false);
}

// Adds a field whose value belongs to the record that a link field points to. The link must
// already be in this schema, be of type FieldLink and have a linked type containing the target;
// otherwise the result is null.
BField* BSchema::AddIndirect(int id, int linkFieldId, int targetFieldId) {
    if (!HasField(linkFieldId)) {
        SAssert(false, kFile, 878, __DATE__);
        return nullptr;
    }
    BField* link = FieldById(linkFieldId);
    if (link->type != FieldLink) {
        SAssert(false, kFile, 882, __DATE__);
        return nullptr;
    }
    if (!link->linkedType || !link->linkedType->HasField(targetFieldId)) {
        SAssert(false, kFile, 885, __DATE__);
        return nullptr;
    }
    const BField* target = link->linkedType->FieldById(targetFieldId);
    auto field = std::make_unique<BField>();
    field->CopyDefinitionFrom(*target);
    // Here the target's whole set of flags is taken, unlike in AddAlias.
    field->flags = target->flags;
    field->id = id;
    // With width 0 the allocation in AddField leaves the record size as it was.
    field->width = 0;
    field->indirectLinkId = linkFieldId;
    field->indirectTargetId = targetFieldId;
    wxString name = ResourceName(id);
    field->name = name.empty() ? target->name : name;
    return AddField(std::move(field), true);
}

// The line number only identifies the caller in the assertion. The null answer lets a Set method
// skip its change when the field is missing.
BField* BSchema::Guarded(int id, int line) {
    if (HasField(id)) return FieldById(id);
    SAssert(false, kFile, line, __DATE__);
    return nullptr;
}

// Setters that use FieldById directly have no such check, so the field must be added before they
// are called.
void BSchema::SetChoices(int id, const std::vector<wxString>& choices) { FieldById(id)->choices = choices; }
void BSchema::SetAltChoices(int id, const std::vector<wxString>& choices) { FieldById(id)->altChoices = choices; }

// The false text comes first, so position 0 stands for false and 1 for true. The texts are
// appended: a second call would add another pair after the first.
void BSchema::SetBoolTexts(int id, const wxString& trueText, const wxString& falseText) {
    BField* f = FieldById(id);
    f->choices.push_back(falseText);
    f->choices.push_back(trueText);
}

void BSchema::SetDisplayWidth(int id, int width, int height) {
    if (BField* f = Guarded(id, 420)) {
        f->displayWidth = width;
        f->displayHeight = height;
    }
}

void BSchema::AddFlags(int id, BFieldFlags flags) {
    if (BField* f = Guarded(id, 427)) f->flags |= flags;
}

void BSchema::AddFlagsUnchecked(int id, BFieldFlags flags) { FieldById(id)->flags |= flags; }

void BSchema::SetDecimals(int id, int decimals) {
    if (BField* f = Guarded(id, 591)) f->decimals = decimals;
}

void BSchema::SetUnitsText(int id, const wxString& text, int decimals) {
    if (BField* f = Guarded(id, 600)) {
        f->unitsText = text;
        f->decimals = decimals;
    }
}

void BSchema::SetUnitsFrom(int id, int otherId) { FieldById(id)->unitsFromId = otherId; }

// Fixes the unit and decimals and clears the unit option, so calling it after SetUnitOptions
// undoes that choice. SetUnitOptions, in turn, leaves unit and decimals as they were.
void BSchema::SetUnits(int id, int kind, int storedUnit, int unit, int decimals) {
    if (BField* f = Guarded(id, 634)) {
        f->unitKind = kind;
        f->storedUnit = storedUnit;
        f->unit = unit;
        f->decimals = decimals;
        f->unitOption = 0;
    }
}

void BSchema::SetUnitOptions(int id, int kind, int storedUnit, int unitOption, int decimalsOption) {
    if (BField* f = Guarded(id, 647)) {
        f->unitKind = kind;
        f->storedUnit = storedUnit;
        f->unitOption = unitOption;
        f->decimalsOption = decimalsOption;
    }
}

void BSchema::SetValidator(int id, BFieldValidator validator) {
    if (BField* f = Guarded(id, 687)) f->validator = validator;
}

void BSchema::SetUnitTypeGetter(int id, BFieldUnitTypeGetter getter) {
    if (BField* f = Guarded(id, 695)) f->unitTypeGetter = getter;
}

void BSchema::SetUnitConverter(int id, BFieldUnitConverter converter) { FieldById(id)->unitConverter = converter; }
void BSchema::SetReportWriter(int id, BFieldReportWriter writer) { FieldById(id)->reportWriter = writer; }
void BSchema::SetFieldOption(int id, int value) { FieldById(id)->fieldOption = value; }

void BSchema::SetWrittenWhenShown(int id) {
    if (BField* f = Guarded(id, __LINE__)) f->writtenWhenShown = true;
}

// Besides noting the id, this adds the boolean field itself, off by default. That field takes 4
// bytes at the current end of the record, so the place of this call among the Add calls affects
// the layout.
void BSchema::SetOverrideField(int id, int flagId) {
    if (BField* f = Guarded(id, 819)) {
        f->overrideFieldId = flagId;
        AddBooleanRid(flagId, 0);
    }
}

void BSchema::SetButton(int id, int command) {
    if (BField* f = Guarded(id, 920)) f->buttonCommand = command;
}

void BSchema::SetButton2(int id, int command) {
    if (BField* f = Guarded(id, 928)) f->buttonCommand2 = command;
}

// An invalid date becomes the time of this call, fixed from then on.
void BSchema::SetDefaultDate(int id, int64_t milliseconds) {
    BField* f = FieldById(id);
    if (milliseconds == kInvalidDateMs) {
        f->defaultDate = NowSeconds();
        return;
    }
    int64_t seconds = milliseconds / 1000;
    // Milliseconds are cut to whole seconds: 86,400,999 gives 86,400. Negative times, and those
    // from 2,147,483,647 seconds up, become -1, which stands for the time the default is applied.
    f->defaultDate = (milliseconds < 0 || seconds >= 2147483647) ? -1 : seconds;
}

// Both ids then lead to the same BField, whose own id does not change. A missing field is passed
// over without an assertion.
void BSchema::MapFieldId(int extraId, int fieldId) {
    if (HasField(fieldId)) m_byId.Set(extraId, FieldById(fieldId));
}

// Gives an existing field a further name, found by both name and XML tag. A name already in use is
// refused, so it keeps leading to its first field.
void BSchema::AddFieldName(const wxString& name, int id) {
    if (!HasField(id)) {
        SAssert(false, kFile, 739, __DATE__);
        return;
    }
    if (HasFieldNamed(name)) {
        SAssert(false, kFile, 742, __DATE__);
        return;
    }
    m_byName[name] = FieldById(id);
    NoteXmlTag(name, FieldById(id));
}

void BSchema::NoteXmlTag(const wxString& name, BField* field) {
    std::string tag = XmlTagBytes(name);
    if (tag.empty()) return;
    // The size before the push is the new entry's place. The tag is copied here and moved on the
    // next line, so the two lines can't be swapped. For a repeated tag the map keeps the first
    // place, though the list takes both.
    m_xmlTagPlaces.emplace(tag, m_xmlTags.size());
    m_xmlTags.push_back({std::move(tag), field});
}

// place is the caller's cursor through the tags, moved to each tag found and left alone when the
// answer is null. Tags read in the order of the fields are thus found without the map.
BField* BSchema::FieldByXmlTag(std::string_view tag, size_t& place) const {
    // The tag of the next place, of the last again (a close tag after its open tag), or of one a
    // few places on: fields a file leaves out (the reserved ones) lie between those it writes.
    const auto isAt = [&](size_t at) { return at < m_xmlTags.size() && SameBytes(m_xmlTags[at].tag, tag); };
    const auto take = [&](size_t at) {
        place = at;
        return m_xmlTags[at].field;
    };
    for (const size_t at : {place + 1, place})
        if (isAt(at)) return take(at);
    // With place at 4, places 5 and 4 have been tried, and this goes on from 6 to 4 +
    // kXmlTagsAhead.
    for (size_t at = place + 2; at <= place + kXmlTagsAhead; ++at)
        if (isAt(at)) return take(at);
    // A tag further ahead or behind is looked up in the map, and the cursor jumps there, so that
    // the tags after it are near again.
    auto it = m_xmlTagPlaces.find(tag);
    if (it == m_xmlTagPlaces.end()) return nullptr;
    place = it->second;
    return m_xmlTags[place].field;
}

// A later call with the same name replaces the id.
void BSchema::AddXmlName(int id, const wxString& name) { m_xmlNames[name] = id; }

// The field ids end with a 0, and weights, if given, must have an entry for each of them; without
// weights each counts 0. Ids may be negative, as BMatchIndex::KeyField takes their absolute value.
// A null id list leaves the type with no match fields, and so without a key for the index.
void BSchema::SetMatch(const int* fieldIds, const int* weights, int minScore) {
    matchFields.clear();
    matchWeights.clear();
    for (int i = 0; fieldIds && fieldIds[i] != 0; ++i) {
        matchFields.push_back(fieldIds[i]);
        matchWeights.push_back(weights ? weights[i] : 0);
    }
    matchMinScore = minScore;
}
