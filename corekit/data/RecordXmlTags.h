#pragma once
#include <string>
#include <unordered_map>
#include <vector>

class BField;
class BSchema;

// The UTF-8 element tags that record XML writes to a file, and how each field's value is
// written, made once per record type and write rather than at every record or field: names
// and fields do not change while records are written.
class RecordXmlTags {
public:
    struct Element {
        std::string open;   // "<name>"
        std::string close;  // "</name>\n"
    };
    // How a field's value reaches the file.
    enum class Value {
        Items,       // a table's Data: its items, each a record element
        Linked,      // the linked record's fields
        StoredInt,   // digits of the int in the record
        Int,         // digits of the int its accessor answers (_PERMID_)
        StoredDouble,
        StoredText,  // a string or text field's characters, escaped
        StoredDate,  // the ISO date of the stored seconds
        Other,       // the stored text form, escaped
    };
    struct WrittenField {
        const BField* field;
        Value value;
        Element tags;
    };
    struct TypeTags {
        Element record;
        std::vector<WrittenField> fields;  // the fields record XML carries, in the type's order
    };

    const TypeTags& Of(const BSchema* type);
    // Fields that record XML carries: the stored ones, plus _PERMID_ and _MOD_.
    static bool Carries(const BField* field);

private:
    std::unordered_map<const BSchema*, TypeTags> m_made;
    const BSchema* m_lastType = nullptr;
    const TypeTags* m_last = nullptr;
};
