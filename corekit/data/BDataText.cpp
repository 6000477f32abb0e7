// Field values as text: what users, reports and files see of a record, and the way back in.
#include <algorithm>
#include <climits>
#include <wx/datetime.h>

#include "corekit/data/BData.h"
#include "corekit/data/StoredNumber.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Base64.h"
#include "corekit/services/Clock.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Failure.h"
#include "corekit/services/IsoDate.h"
#include "corekit/services/NumberFormat.h"
#include "corekit/services/TypedInput.h"
#include "corekit/services/Units.h"

namespace {
// Turns field values into text and parses text back into fields, choosing the form by field type
// and flags. TextStored selects the form kept in files, with plain numbers in the stored unit;
// without it, ToString applies choice texts, display units, decimals and the database's date
// format. FromString is the general way in, while FromStoredText and FromStoredNumber are
// shortcuts that store simple values directly. Display and typed input both take their unit from
// GetUnitType, so a number is read back in the unit it was shown in.
constexpr const char* kFile = "Corekit/BData.cpp";
constexpr int kCostPerUnit = 256;
constexpr int kMoneyAmount = 512;

bool IsDigitOrMinus(wchar_t c) { return c == '-' || (c >= '0' && c <= '9'); }
// Empty text passes, and so does a minus in the middle: LeadingInt then gives 0 for the empty text
// and 1 for "1-2".
bool AllDigitsOrMinus(std::wstring_view text) { return std::all_of(text.begin(), text.end(), IsDigitOrMinus); }

// An optional sign and the digits after it; other characters end the number. Saturates at the
// int range rather than overflow.
int LeadingInt(std::wstring_view text) {
    size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++i;
    long long magnitude = 0;
    // Capping at 2147483648 on each digit keeps the long long from overflowing, however many
    // digits follow.
    for (; i < text.length() && text[i] >= '0' && text[i] <= '9'; ++i)
        magnitude = std::min(magnitude * 10 + (text[i] - '0'), -static_cast<long long>(INT_MIN));
    // The cap is one above INT_MAX so that INT_MIN can be reached: "-3000000000" gives
    // -2147483648, while "3000000000" is cut to 2147483647.
    return static_cast<int>(negative ? -magnitude : std::min<long long>(magnitude, INT_MAX));
}

// The view borrows the string's characters, so the string must outlive it and stay unchanged
// meanwhile.
std::wstring_view View(const wxString& text) { return {text.wc_str(), text.length()}; }

}  // namespace

void BData::GetChoiceText(int id, int index, wxString& out) const {
    out.clear();
    if (!HasField(id)) return;
    const auto& choices = StoredField(id)->choices;
    if (index >= 0 && index < static_cast<int>(choices.size())) out = choices[index];
}

void BData::GetChoiceAltText(int id, int index, wxString& out) const {
    out.clear();
    if (!HasField(id)) return;
    const auto& alternatives = StoredField(id)->altChoices;
    // The plain choices stand in only when the field has no alternatives at all. An index beyond a
    // list that does exist leaves the text empty.
    if (alternatives.empty())
        GetChoiceText(id, index, out);
    else if (index >= 0 && index < static_cast<int>(alternatives.size()))
        out = alternatives[index];
}

// Shared guard of the unit and decimals getters, which return 0 when it gives null. The caller
// passes its own assert number so that a failure can be told apart.
const BField* BData::DoubleField(int id, int assertLine) const {
    if (!IsValid() || GetFieldType(id) != FieldDouble) {
        SAssert(false, kFile, assertLine, __DATE__);
        return nullptr;
    }
    return StoredField(id);
}

// A unit option below 50 is the unit itself; above, the options record holds the unit.
int BData::UnitOfOption(const BField* f) const {
    return f->unitOption < Unit::FirstOptionId ? f->unitOption : Corekit::GetOptions().GetInt(f->unitOption);
}

int BData::GetUnitType(int id) const {
    const BField* f = DoubleField(id, 3752);
    if (!f) return 0;
    // The first source that gives a positive unit wins: the field's callback, its unit option, its
    // fixed unit, and last the stored unit, which means no conversion is needed.
    if (f->unitTypeGetter) {
        const int unit = f->unitTypeGetter(const_cast<BData&>(*this));
        if (unit > 0) return unit;
    }
    // An option that gives no unit (unset, or no options yet) shows the stored unit.
    if (f->unitOption != 0) {
        if (const int unit = UnitOfOption(f); unit > 0) return unit;
    }
    return f->unit > 0 ? f->unit : f->storedUnit;
}

int BData::GetStoredUnit(int id) const {
    const BField* f = DoubleField(id, 3781);
    return f ? f->storedUnit : 0;
}

int BData::GetDecimals(int id) const {
    const BField* f = DoubleField(id, 3725);
    if (!f) return 0;
    // A decimals option overrides everything else. Money and unit prices follow the currency, then
    // the unit option or the unit decides, and the field's own decimals count only when there is
    // no unit.
    if (f->decimalsOption != 0) return Corekit::GetOptions().GetInt(f->decimalsOption);
    if (f->unitKind == kCostPerUnit || f->unitKind == kMoneyAmount) return GetCurrencyDecimals();
    if (f->unitOption != 0) return GetUnitDecimals(f->unitOption);
    if (const int unit = GetUnitType(id); unit != 0) return GetUnitDefaultDecimals(unit);
    return f->decimals;
}

bool BData::IsCostPerUnit(int id) const { return HasField(id) && StoredField(id)->unitKind == kCostPerUnit; }

bool BData::IsCurrency(int id) const { return HasField(id) && StoredField(id)->unitKind == kMoneyAmount; }

double BData::ConvertUnit(int id, int fromUnit, int toUnit, double value) const {
    if (HasField(id)) {
        const BField* f = StoredField(id);
        // A field's own converter replaces the general conversion entirely, and it is given the id
        // so that it can tell fields apart.
        if (f->unitConverter) return f->unitConverter(const_cast<BData&>(*this), id, fromUnit, toUnit, value);
    }
    return ConvertUnits(fromUnit, toUnit, value);
}

// A price per unit is a price per display unit, so it converts the other way round.
double BData::ToDisplayUnit(const BField* f, int displayUnit, double value) const {
    // For a price of 2 per kg shown per g, the value is converted as if from g to kg: 2 becomes
    // 0.002.
    return f->unitKind == kCostPerUnit ? ConvertUnit(f->id, displayUnit, f->storedUnit, value)
                                       : ConvertUnit(f->id, f->storedUnit, displayUnit, value);
}

double BData::FromDisplayUnit(const BField* f, int displayUnit, double value) const {
    // Mirrors ToDisplayUnit and must stay its inverse: 0.002 per g, converted as if from kg to g,
    // becomes 2 per kg again.
    if (f->unitKind == kCostPerUnit) return ConvertUnit(f->id, f->storedUnit, displayUnit, value);
    if (f->unitConverter) return ConvertUnit(f->id, displayUnit, f->storedUnit, value);
    return ConvertTypedUnits(displayUnit, f->storedUnit, value);
}

double BData::GetDisplayValue(int id) const {
    const double value = GetDouble(id);
    const int unit = GetUnitType(id);
    return unit != 0 ? ToDisplayUnit(StoredField(id), unit, value) : value;
}

void BData::GetUnitsText(int id, wxString& out) const {
    out.clear();
    if (!HasField(id)) return;
    const BField* f = StoredField(id);
    if (f->unitKind == kCostPerUnit) {
        GetCurrencySymbol(out);
        out << '/';
        if (f->unitOption != 0) {
            // The unit the value is shown in, which a unit-type callback may choose.
            out << GetUnitName(GetUnitType(id));
        } else if (!f->unitsText.empty()) {
            out << f->unitsText;
        } else if (f->unitsFromId != 0 && HasField(f->unitsFromId)) {
            // The other field's fixed units text is preferred; without one, that field's value is
            // itself the unit name.
            wxString from = StoredField(f->unitsFromId)->unitsText;
            if (from.empty()) ToString(f->unitsFromId, from, 0);
            out << from;
        }
        return;
    }
    if (f->unitKind == kMoneyAmount) {
        GetCurrencySymbol(out);
        return;
    }
    if (f->type == FieldDouble) {
        if (const int unit = GetUnitType(id); unit > 0) {
            out = GetUnitName(unit);
            return;
        }
    }
    if (!GetResourceText(id, Fid::ResUnits, out) || out.empty()) out = f->unitsText;
    // ToString clears its output first, so the other field's value replaces whatever the resource
    // or the field's own text supplied.
    if (f->unitsFromId != 0) ToString(f->unitsFromId, out, 0);
}

bool BData::ToString(int id, wxString& out, int flags) const {
    out.clear();
    if (!IsValid()) return false;
    // An id the record does not have counts as success with empty text; false is left for an
    // invalid record or a type without a text form.
    if (!HasField(id)) return true;
    const BField* f = StoredField(id);
    const bool stored = flags & TextStored;
    switch (f->type) {
        case FieldInt: {
            const int value = GetInt(id);
            // In stored form booleans and choices stay numbers, so files do not depend on the
            // wording of the choices.
            if ((f->flags & FieldBoolean) && !stored) {
                // With exactly two choices, 0 shows the first and any other value the second, so
                // the index cannot leave the list.
                if (f->choices.size() == 2)
                    out = f->choices[value != 0];
                else
                    out = value ? "TRUE" : "FALSE";
            } else if ((f->flags & FieldChoice) && !stored) {
                if (flags & TextAlt)
                    GetChoiceAltText(id, value, out);
                else
                    GetChoiceText(id, value, out);
            } else {
                out << value;
                wxString units;
                if (flags & TextWithUnits) GetUnitsText(id, units);
                if (!units.empty()) out << ' ' << units;
            }
            return true;
        }
        case FieldDouble: FormatDoubleText(f, out, flags); return true;
        case FieldString:
        case FieldText: GetString(id, out); return true;
        case FieldDate: FormatDateText(f, out, flags); return true;
        case FieldBlob: {
            const int size = GetVarSize(id);
            if (const void* bytes = GetVarBytes(id); bytes && size > 0) Base64Encode(bytes, size, out);
            return true;
        }
        case FieldLink:
        default: return false;
    }
}

void BData::FormatDoubleText(const BField* f, wxString& out, int flags) const {
    double x = GetDouble(f->id);
    // Returns before any unit conversion or rounding to display decimals, so the file keeps the
    // value in its stored unit.
    if (flags & TextStored) {
        StoredNumberBuffer buffer;
        const std::string_view text = StoredNumberChars(x, buffer);
        out = wxString::FromAscii(text.data(), text.size());
        return;
    }
    const int unit = GetUnitType(f->id);
    if (unit != 0) x = ToDisplayUnit(f, unit, x);
    if ((flags & TextAlt) && !(flags & TextWithUnits)) {
        FormatNumber(out, kStoredDecimals, flags, x);
        return;
    }
    // TextNoUnits wins when both flags are set, and TextWithUnits is then also withheld from
    // FormatNumber.
    const bool withUnits = (flags & TextWithUnits) && !(flags & TextNoUnits);
    FormatNumber(out, GetDecimals(f->id), withUnits ? flags : flags & ~TextWithUnits, x);
    if (!withUnits) return;
    if (f->unitKind == kMoneyAmount) {
        FormatCurrency(out, x);
    } else if (unit == Unit::Lb && f->unitKind != kCostPerUnit && GetLbsOzDisplay()) {
        FormatLbsOz(out, x);
    } else {
        wxString units;
        GetUnitsText(f->id, units);
        if (!units.empty()) out << ' ' << units;
    }
}

void BData::FormatDateText(const BField* f, wxString& out, int flags) const {
    int64_t ms = kInvalidDateMs;
    GetDate(f->id, ms);
    // A date before 1970, or from 2147483647 seconds after it (January 2038), is replaced by the
    // current time, in stored form as well.
    if (ms < 0 || ms / 1000 >= INT_MAX) ms = NowMs();
    const bool withTime = (flags & TextWithTime) || (f->flags & FieldShowTime);
    if (flags & TextStored) {
        if (withTime)
            FormatDateTime(out, ms, ' ');
        else
            FormatIsoDate(out, ms);
        return;
    }
    const wxDateTime when{wxLongLong(ms)};
    switch (m_db->GetDateFormat()) {
        case 1: out = when.Format("%m/%d/%y"); break;
        case 2: out = when.Format("%d/%m/%y"); break;
        case 3: FormatIsoDate(out, ms); break;
        default: out = when.Format("%d %b %Y"); break;
    }
    if (withTime) out << ' ' << when.Format("%X");
}

bool BData::FromString(int id, const wxString& text, int flags) {
    if (!IsValid()) return false;
    if (!HasField(id)) return true;
    const BField* f = StoredField(id);
    // A custom field with an accessor takes the text itself, whatever its type. The accessor gets
    // a copy because the caller's text is const.
    if ((f->flags & FieldCustom) && f->stringAccessor) {
        wxString copy = text;
        f->stringAccessor(*this, copy, 0);
        return true;
    }
    // Computed fields, and custom ones without an accessor, cannot be set from text; the caller
    // learns this from the false result.
    if (f->flags & (FieldComputed | FieldCustom)) return false;
    switch (f->type) {
        case FieldString:
        case FieldText: SetString(id, text); return true;
        case FieldInt: ParseIntText(f, text, flags); return true;
        case FieldDouble: ParseDoubleText(f, text, flags); return true;
        case FieldDate: ParseDateText(f, text); return true;
        case FieldBlob: {
            const std::vector<unsigned char> bytes = Base64Decode(text);
            SetBlob(id, bytes.data(), static_cast<int>(bytes.size()));
            return true;
        }
        case FieldLink:
        default: return false;
    }
}

// FromString(id, text, TextStored) without a text made for the values files mostly hold: texts,
// plain ints, numbers and dates. The rest takes FromString's way, so every value stays its.
const BField* BData::StoredTextTarget(int id) const {
    const BField* f = IsValid() ? m_schema->FindField(id) : nullptr;
    // A mapped id (a second id of a field) takes the general way too.
    return f && f->id == id && !(f->flags & (FieldComputed | FieldCustom)) ? f : nullptr;
}

bool BData::FromStoredNumber(int id, std::string_view bytes) {
    const BField* f = StoredTextTarget(id);
    // False means nothing was stored, so the caller still has to pass the value on as text.
    if (!f || f->type != FieldDouble) return false;
    SetFieldDouble(f, ParseStoredNumber(bytes).value);
    return true;
}

void BData::FromStoredText(int id, std::wstring_view text) {
    if (const BField* f = StoredTextTarget(id)) {
        switch (f->type) {
            case FieldString:
            case FieldText: StoreString(f, text); return;
            case FieldInt:  // booleans and choices too take digits as the number
                // Leaving the switch here leads to FromString below, which handles words such as
                // "true" or a choice's text.
                if (!AllDigitsOrMinus(text)) break;
                SetFieldInt(f, LeadingInt(text));
                return;
            case FieldDouble: SetFieldDouble(f, ParseStoredNumber(text).value); return;
            case FieldDate: {
                int64_t ms;
                // Only plain dates are stored directly. A time part, a field that shows time or a
                // failed parse goes on to ParseDateText.
                if ((f->flags & FieldShowTime) || text.find(L'T', 1) != text.npos || !ParseIsoDate(ms, text)) break;
                SetFieldDate(f, &ms);
                return;
            }
            default: break;
        }
    }
    FromString(id, wxString(text.data(), text.size()), TextStored);
}

void BData::ParseIntText(const BField* f, const wxString& text, int flags) {
    wxString t = text;
    if (f->flags & FieldBoolean) {
        t.MakeLower();
        // Only the first letter counts, so "f" and "False" both give 0, as does empty text.
        if (t.empty() || t[0] == 'f') {
            SetInt(f->id, 0);
            return;
        }
        if (t[0] == 't') {
            SetInt(f->id, 1);
            return;
        }
    }
    // Digits are the number itself only in stored form or without choices. Typed into a choice
    // field, "2" is looked up as a choice text instead.
    if ((flags & TextStored) || f->choices.empty()) {
        if (AllDigitsOrMinus(View(t))) {
            SetInt(f->id, LeadingInt(View(t)));
            return;
        }
    }
    SetChoiceFromText(f->id, t);
}

void BData::ParseDoubleText(const BField* f, const wxString& text, int flags) {
    if (flags & TextStored) {
        SetDouble(f->id, ParseNumber(text, kNumberStoredForm).value);
        return;
    }
    // The text shown unchanged keeps the full stored precision.
    wxString shown;
    ToString(f->id, shown, 0);
    // If 12.3456 is shown as "12.35" and comes back untouched, parsing it would overwrite the
    // stored value with 12.35.
    if (shown == text) return;
    const int unit = GetUnitType(f->id);
    double value = EvaluateWithUnits(text, unit);
    // TextInStoredUnit marks a result that is already in the stored unit, so converting it would
    // change the value.
    if (!(flags & TextInStoredUnit) && unit != 0) value = FromDisplayUnit(f, unit, value);
    SetDouble(f->id, value);
}

void BData::ParseDateText(const BField* f, const wxString& text) {
    // Starting from the current time means that a date-time text that cannot be parsed stores now.
    int64_t ms = NowMs();
    wxString t = text;
    // "2024-03-05T14:30:00" becomes "2024-03-05 14:30:00". The search starts at the second
    // character, so "Tue 5 Mar" keeps its first letter.
    if (t.find('T', 1) != wxString::npos) t.Replace("T", " ");
    if (f->flags & FieldShowTime) {
        wxDateTime when;
        wxString::const_iterator end;
        if (when.ParseDateTime(t, &end)) ms = when.GetValue().GetValue();
    } else {
        ParseIsoDate(ms, t);
    }
    SetDate(f->id, ms);
}
