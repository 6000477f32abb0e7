#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>
#include <wx/hashmap.h>
#include <wx/string.h>

#include "corekit/data/BField.h"
#include "corekit/data/FieldIdIndex.h"

class BDb;
class SDialogTemplate;

using BSchemaIconHook = int (*)(BData& record);
// Offered each foreign-XML element (lower-cased tag and its text); answers whether it took it.
using BSchemaXmlTagHook = bool (*)(BData& record, const wxString& tag, const wxString& value, bool topLevel);
using BSchemaAfterReadHook = void (*)(BData& record);
using BSchemaBeforeWriteHook = void (*)(BData& record);
// What showing a record writes into its stored fields (the recipe's recalculation pass).
using BSchemaShownHook = void (*)(BData& record);
// The getter of a computed field, of the kind that fits the field's type.
using BFieldGetter = std::variant<BFieldIntGetter, BFieldDoubleGetter, BFieldDoubleGetterById, BFieldDateGetter,
                                  BFieldStringGetter>;

using BFieldNameMap = std::unordered_map<wxString, BField*, wxStringHash, wxStringEqual>;
using BFieldNameIdMap = std::unordered_map<wxString, int, wxStringHash, wxStringEqual>;
// Looked up by the bytes of a tag as read, without making a text of them.
struct BTagBytesHash {
    using is_transparent = void;
    size_t operator()(std::string_view bytes) const { return std::hash<std::string_view>()(bytes); }
};
using BTagIndexMap = std::unordered_map<std::string, size_t, BTagBytesHash, std::equal_to<>>;
using SDialogTemplateMap = std::map<int, SDialogTemplate*>;

// A record type: an id, a name and an ordered list of fields, built once at start-up by a
// builder function. Records of the type are byte blocks laid out by the field offsets.
class BSchema : public BObject {
public:
    static constexpr int kReservedFieldCount = 7;

    // Registers the type in the database unless the id is taken (the first registration stands).
    BSchema(BDb* db, int id, const wxString& name);
    ~BSchema() override;
    BSchema(const BSchema&) = delete;
    BSchema& operator=(const BSchema&) = delete;

    int GetId() const { return m_id; }
    const wxString& GetName() const { return m_name; }
    int GetRecordSize() const { return m_recordSize; }
    int GetFieldCount() const { return static_cast<int>(m_fields.size()); }
    BDb* GetDb() const { return m_db; }

    // An id the type lacks answers the field at index 0 (_Schema_).
    BField* FieldById(int id) const {
        BField* f = FindField(id);
        return f ? f : m_fields[0].get();
    }
    // Null for an id the type lacks.
    BField* FindField(int id) const { return m_byId.Find(id); }
    // An index out of range answers the field at index 0 (_Schema_).
    BField* FieldAt(int index) const { return m_fields[index >= 0 && index < GetFieldCount() ? index : 0].get(); }
    bool HasField(int id) const { return m_byId.Find(id) != nullptr; }
    bool HasFieldNamed(const wxString& name) const { return m_byName.count(name) != 0; }
    BField* FieldByName(const wxString& name) const;
    // FieldByName of the name a tag of the program's own files stands for, given the tag's bytes
    // as read (XmlTagBytes). place carries where the last tag was found from call to call: a
    // record's tags follow the order of its fields, so the next is mostly found without a hash.
    BField* FieldByXmlTag(std::string_view tag, size_t& place) const;
    // False when no field links a record or a table: an open tag of the type's records then
    // never starts a linked record.
    bool HasLinkFields() const { return m_hasLinkFields; }
    int FieldIdByXmlName(const wxString& name) const;
    SDialogTemplate* GetDialogTemplate(int id) const;
    // Keys the template by its id (a later one of the same id replaces the earlier); the type
    // refers to it without owning it. A null template asserts and adds nothing.
    void AddDialogTemplate(SDialogTemplate* dialogTemplate);
    void GetCompareFields(std::vector<int>& out) const;

    // Adders.
    BField* AddInt(int id, const wxString& name, int defaultValue, BFieldFlags flags);
    BField* AddIntRid(int id, int defaultValue);
    BField* AddBooleanRid(int id, int defaultValue);
    BField* AddChoice(int id, const wxString& name, const std::vector<wxString>& choices, int defaultValue);
    // A choice of the unit names of one unit class; the value is the position in that list,
    // not the unit code. A class without a list adds nothing.
    BField* AddUnitChoice(int id, int unitClass);
    BField* AddDouble(int id, const wxString& name, BFieldFlags flags, double defaultValue);
    BField* AddDoubleRid(int id, BFieldFlags flags, double defaultValue);
    BField* AddString(int id, const wxString& name, int characters, const wxString& defaultValue);
    BField* AddStringRid(int id, int characters, const wxString& defaultValue);
    BField* AddDate(int id, const wxString& name, int64_t defaultSeconds, BFieldFlags flags);
    BField* AddDateRid(int id);
    BField* AddBlob(int id, const wxString& name, int defaultLength, const void* defaultBytes);
    BField* AddLink(int id, int linkedTypeId, int option);
    BField* AddTableLink(int id, const wxString& name, int itemType);
    BField* AddText(int id, const wxString& name, const wxString& defaultValue);
    BField* AddTextRid(int id, const wxString& defaultValue);
    BField* AddComputedInt(int id, const wxString& name, BFieldIntGetter getter, BFieldFlags flags);
    BField* AddComputedDouble(int id, const wxString& name, BFieldDoubleGetter getter, BFieldFlags flags);
    BField* AddComputedDoubleRid(int id, BFieldDoubleGetter getter, BFieldFlags flags);
    BField* AddComputedDoubleById(int id, BFieldDoubleGetterById getter, BFieldFlags flags, const wxString& name = wxString());
    BField* AddComputedDate(int id, const wxString& name, BFieldDateGetter getter, BFieldFlags flags);
    BField* AddComputedDateRid(int id, BFieldDateGetter getter, BFieldFlags flags);
    BField* AddComputedString(int id, const wxString& name, BFieldStringGetter getter, BFieldFlags flags);
    BField* AddCustomString(int id, const wxString& name, BFieldStringAccessor accessor, BFieldFlags flags);
    BField* AddAlias(int id, const wxString& name, int sourceId, BFieldFlags flags, int unit);
    BField* AddIndirect(int id, int linkFieldId, int targetFieldId);

    // Setters on an existing field.
    void SetChoices(int id, const std::vector<wxString>& choices);
    void SetAltChoices(int id, const std::vector<wxString>& choices);
    void SetBoolTexts(int id, const wxString& trueText, const wxString& falseText);
    void SetDisplayWidth(int id, int width, int height = -1);
    void AddFlags(int id, BFieldFlags flags);
    void AddFlagsUnchecked(int id, BFieldFlags flags);
    void SetDecimals(int id, int decimals);
    void SetUnitsText(int id, const wxString& text, int decimals);
    void SetUnitsFrom(int id, int otherId);
    void SetUnits(int id, int kind, int storedUnit, int unit, int decimals);
    void SetUnitOptions(int id, int kind, int storedUnit, int unitOption, int decimalsOption);
    void SetValidator(int id, BFieldValidator validator);
    void SetUnitTypeGetter(int id, BFieldUnitTypeGetter getter);
    void SetUnitConverter(int id, BFieldUnitConverter converter);
    void SetReportWriter(int id, BFieldReportWriter writer);
    void SetFieldOption(int id, int value);
    void SetWrittenWhenShown(int id);
    void SetOverrideField(int id, int flagId);
    void SetButton(int id, int command);
    void SetButton2(int id, int command);
    // Milliseconds; the invalid date means now (taken when called), negative or out of range -1.
    void SetDefaultDate(int id, int64_t milliseconds);
    // The record new records of the type are copied from (the Recipe type's default recipe);
    // 0 until set. The type owns it: setting another frees the one before.
    int GetDefaultRecord() const { return m_defaultRecord; }
    void SetDefaultRecord(int handle);
    // Replaces the getter of a computed field. A field that is not computed, or a getter of a
    // kind that does not fit the field's type, asserts and changes nothing. Attachers of higher
    // layers use AttachComputedGetter (BAttach.h), which reaches every database.
    bool SetComputedGetter(int id, BFieldGetter getter);

    // Type-level settings.
    void MapFieldId(int extraId, int fieldId);
    void AddFieldName(const wxString& name, int id);
    void AddXmlName(int id, const wxString& name);
    void SetMatch(const int* fieldIds, const int* weights, int minScore);
    void SetCompareFields(const int* fieldIds) { compareFields = fieldIds; }
    BField* AddField(std::unique_ptr<BField> field, bool allocate);

    const int* compareFields = nullptr;
    int subtypeField = 0;
    int iconId = -1;
    BSchemaIconHook iconHook = nullptr;
    BSchemaXmlTagHook xmlTagHook = nullptr;
    BSchemaAfterReadHook afterReadHook = nullptr;
    BSchemaBeforeWriteHook beforeWriteHook = nullptr;
    // Run by BData::IsUnchangedWhenShown on both records it compares; null when showing writes
    // nothing but the fields marked SetWrittenWhenShown.
    BSchemaShownHook shownHook = nullptr;
    int matchMinScore = 1;
    std::vector<int> matchFields;
    std::vector<int> matchWeights;
    int tipField = 0;
    int versionField = 0;

protected:
    SDialogTemplateMap m_templates;

private:
    int m_defaultRecord = 0;
    // Gives a computed field the getter a higher layer attached to it, if any (BAttach.cpp).
    BField* WithAttachedGetter(BField* field);
    void NoteAlive(bool alive);
    BField* NewField(int id, const wxString& name, BFieldType type, int width, BFieldFlags flags, int displayChars);
    BField* Guarded(int id, int line);
    void NoteXmlTag(const wxString& name, BField* field);
    static wxString ResourceName(int id);
    // How many places past the last tag found FieldByXmlTag looks before it takes the hash.
    static constexpr size_t kXmlTagsAhead = 6;

    BDb* m_db;
    int m_id;
    wxString m_name;
    int m_recordSize = 0;
    bool m_hasLinkFields = false;
    std::vector<std::unique_ptr<BField>> m_fields;
    FieldIdIndex m_byId;
    BFieldNameMap m_byName;
    // m_byName by the tag bytes of each name that a tag can stand for, in the order of adding.
    struct XmlTagField {
        std::string tag;
        BField* field;
    };
    std::vector<XmlTagField> m_xmlTags;
    BTagIndexMap m_xmlTagPlaces;
    BFieldNameIdMap m_xmlNames;
};
