// What the field controls read of a field's definition, and the small date and choice setters
// that panes and value parsing share. No window code: the controls themselves are in corekit_ui.
#include <climits>

#include "corekit/data/BData.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Failure.h"
#include "corekit/ui/SDialogTemplate.h"

namespace {
constexpr const char* kFile = "Corekit/BData.cpp";
}

bool BData::HasDialogTemplate(int templateId) const {
    return IsValid() && m_schema->GetDialogTemplate(templateId) != nullptr;
}

const int* BData::GetTemplateFields(int templateId) const {
    const SDialogTemplate* dialogTemplate = IsValid() ? m_schema->GetDialogTemplate(templateId) : nullptr;
    return dialogTemplate ? dialogTemplate->fieldList : nullptr;
}

// An unknown id ends as empty text: GetFieldName leaves its output untouched when there is no such
// field, so the text is cleared before the fallback.
void BData::GetFieldLabel(int id, wxString& out) const {
    if (GetResourceText(id, Fid::ResLabel, out) && !out.empty()) return;
    out.clear();
    GetFieldName(id, out);
}

void BData::GetFieldName(int id, wxString& out) const {
    if (HasField(id)) out = StoredField(id)->name;
}

// The schema's hook, when set, decides from the record itself; otherwise every record of the type
// shares one icon. An invalid record gives -1.
int BData::GetIconId() const {
    if (!IsValid()) return -1;
    BData record = *this;
    return m_schema->iconHook ? m_schema->iconHook(record) : m_schema->iconId;
}

void BData::GetLabelAndValue(int id, wxString& out) const {
    wxString value;
    GetFieldLabel(id, out);
    ToString(id, value, TextWithUnits);
    out << ": " << value;
}

bool BData::HasValidator(int id) const {
    if (!HasField(id)) {
        SAssert(false, kFile, 3851, __DATE__);
        return false;
    }
    return StoredField(id)->validator != nullptr;
}

// Without a validator the result is 0 and *messageRid is not written, so a caller that reads it
// must set it beforehand. With one, the message is 0 unless the validator sets it.
int BData::ValidateField(int id, int* messageRid) {
    if (!HasField(id) || !StoredField(id)->validator) return 0;
    int message = 0;
    const int icon = StoredField(id)->validator(*this, id, message);
    if (messageRid) *messageRid = message;
    return icon;
}

// Takes seconds and stores milliseconds: 1700000000 becomes 1700000000000. Two values are special:
// -1 leaves the field as it is, and 0 passes a null date.
void BData::SetDateFromTime(int id, int64_t seconds) {
    if (seconds == -1) return;
    if (seconds == 0) {
        SetDate(id, nullptr);
        return;
    }
    // Seconds too large to be milliseconds store the current time, as SetDate does for any
    // date out of range.
    const bool representable = seconds > INT64_MIN / 1000 && seconds < INT64_MAX / 1000;
    SetDate(id, representable ? seconds * 1000 : kInvalidDateMs);
}

// Exact text wins over an index, so a choice that is itself a number is found by its text. With
// the choices Ale, Lager and Mixed, "Lager" stores 1, "2" stores 2, and "7" or "Stout" stores 0.
void BData::SetChoiceFromText(int id, const wxString& text) {
    if (GetFieldType(id) != FieldInt || !(GetFieldFlags(id) & FieldChoice)) return;
    const std::vector<wxString>& choices = StoredField(id)->choices;
    for (size_t i = 0; i < choices.size(); ++i) {
        if (choices[i] == text) {
            SetInt(id, static_cast<int>(i));
            return;
        }
    }
    long index;
    // The order matters: index has no starting value and is only read once the text has parsed as
    // a number.
    const bool inList = text.ToCLong(&index) && index >= 0 && index < static_cast<long>(choices.size());
    SetInt(id, inList ? static_cast<int>(index) : 0);
}
