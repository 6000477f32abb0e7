/*
 * Declares the beer style record: its stored limits and texts, the computed range texts and
 * category number, and the rules for matching, comparing and reading it. CreateStyleSchema
 * installs the hooks, then adds the fields before the names and lists that refer to their ids. On
 * reading, the XML hook takes the few tags that need special treatment, and the after-read hook
 * corrects letters stored under an older numbering. The position of a letter or style type in its
 * choice list is the stored value, so the order of those lists is part of the data format.
 */
#include "brewing/DeclaredTemplates.h"
#include "brewing/StyleSchema.h"

#include <algorithm>

#include "brewing/GenericFieldIds.h"
#include "brewing/IngredientColumns.h"
#include "brewing/ProfileTypeSupport.h"
#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/services/Units.h"

namespace {
namespace St = StyleField;

constexpr int kGravityOption = 7515;
constexpr int kColourOption = 7530;
constexpr int kLetterCount = 26;

// Ties the id of a computed range text to the two stored fields that hold its limits.
struct Range {
    int textId, minId, maxId;
};
constexpr Range kRanges[] = {
    {7074, St::OgMin, St::OgMax},     {7075, St::FgMin, St::FgMax},       {7076, St::IbuMin, St::IbuMax},
    {7077, St::CarbMin, St::CarbMax}, {7078, St::ColorMin, St::ColorMax}, {7079, St::AbvMin, St::AbvMax},
};

std::vector<wxString> LetterChoices() {
    // Index 0 is the blank, 1 to 26 are A to Z and 27 to 36 are 0 to 9. Records store the index,
    // so an entry inserted in the middle would change the letter of existing styles.
    std::vector<wxString> letters = {" "};
    for (char c = 'A'; c <= 'Z'; ++c) letters.push_back(wxString(c));
    for (char c = '0'; c <= '9'; ++c) letters.push_back(wxString(c));
    return letters;
}

void RangeText(BData& r, int fieldId, wxString& out) {
    for (const Range& range : kRanges) {
        if (range.textId != fieldId) continue;
        wxString low, high, units;
        r.ToString(range.minId, low, 0);
        r.ToString(range.maxId, high, 0);
        // One units text serves both ends and is taken from the lower limit, so the two fields of
        // a pair must be declared with the same units.
        r.GetUnitsText(range.minId, units);
        out = wxString::Format("%s-%s %s", low, high, units);
        return;
    }
    // An id without an entry in kRanges yields an empty text, not whatever the caller's string
    // held before.
    out.clear();
}

// A computed string getter per range: the getter receives no field id.
template <int Id>
void RangeGetter(BData& r, wxString& out) {
    RangeText(r, Id, out);
}

void DisplayCategoryNumber(BData& r, wxString& out) {
    wxString number, letter;
    r.ToString(St::CategoryNumber, number, 0);
    r.ToString(St::Letter, letter, 0);
    // A one-digit number is padded to two characters, so 5 lines up with 18 and also sorts before
    // it as text. A digit as letter needs the dot to stay apart from the number: 5 and 1 give "
    // 5.1", while 18 and B give "18B".
    out = number.length() == 1 ? " " + number : number;
    if (!letter.empty() && wxIsdigit(letter[0])) out << '.';
    out << letter;
}

void StyleTip(BData& r, wxString& out) {
    wxString name, number;
    r.ToString(St::Name, name, 0);
    // Reads the computed category number, so the tip shows number and letter joined as
    // DisplayCategoryNumber builds them.
    r.ToString(St::DisplayCategoryNumber, number, TextWithUnits);
    out = wxString::Format("%s (%s)\n", name, number) + WrappedText(r, St::Notes, 60, 5);
}

// The text is the same for every style, so the record is not consulted.
void StyleTypeText(BData&, wxString& out) { out = ResourceValue(6666); }

// The default is given in SG, the unit named as the stored one; the option id lets the display
// unit differ from it.
void AddGravity(BSchema* s, int id, double value) {
    s->AddDoubleRid(id, 0, value);
    s->SetUnitOptions(id, 0, Unit::SG, kGravityOption, 0);
}

void AddColour(BSchema* s, int id, double value) {
    s->AddDoubleRid(id, 0, value);
    s->SetUnitOptions(id, 0, Unit::SRM, kColourOption, 0);
}

void AddPlain(BSchema* s, int id, double value, int decimals, const wxString& unitsText = wxString()) {
    s->AddDoubleRid(id, 0, value);
    // The decimals travel with whichever call is made: a field without units text gets them alone,
    // and one with a text, such as "%", gets both in a single call.
    if (unitsText.empty())
        s->SetDecimals(id, decimals);
    else
        s->SetUnitsText(id, unitsText, decimals);
}

void AddLongText(BSchema* s, int id, int lines) {
    s->AddTextRid(id, "");
    // A height is set only for fields of more than one line; -1 is passed for a single line.
    s->SetDisplayWidth(id, CharsWide(65), lines > 1 ? LinesHigh(lines) : -1);
}

void AddFields(BSchema* s) {
    s->AddTextRid(St::Name, ResourceValue(6666));
    s->SetDisplayWidth(St::Name, CharsWide(30));
    for (int id : {St::Category, St::Guide}) {
        s->AddTextRid(id, "");
        s->SetDisplayWidth(id, CharsWide(30));
    }
    s->AddChoice(St::Letter, ResourceFieldName(St::Letter), LetterChoices(), 0);
    s->AddStringRid(St::CategoryNumber, 8, "");
    s->SetDisplayWidth(St::CategoryNumber, CharsWide(4));
    // The letter takes the place of a unit, so showing the number with its units brings the letter
    // along.
    s->SetUnitsFrom(St::CategoryNumber, St::Letter);
    // The default of -1 means that no colour was chosen, which makes GetStyleIcon fall back on the
    // colour range.
    s->AddIntRid(St::ColorCode, -1);
    s->AddChoice(St::StyleType, ResourceFieldName(St::StyleType),
                 ResourceValues({6667, 6668, 6669, 6670, 6671, 6672, 9950}), 0);
    // These words follow the order of the choices above, as does the word list in ReadStyleXmlTag.
    // There are seven choices but six words, so the last choice, index 6, has none.
    s->SetAltChoices(St::StyleType, {"Ale", "Lager", "Mixed", "Mead", "Cider", "Wheat"});
    AddGravity(s, St::OgMin, 1.035);
    AddGravity(s, St::OgMax, 1.055);
    AddGravity(s, St::FgMin, 1.008);
    AddGravity(s, St::FgMax, 1.015);
    AddPlain(s, St::IbuMin, 10, 1);
    AddPlain(s, St::IbuMax, 30, 1);
    AddPlain(s, St::CarbMin, 2.2, 2);
    AddPlain(s, St::CarbMax, 2.8, 2);
    AddColour(s, St::ColorMin, 2);
    AddColour(s, St::ColorMax, 10);
    AddPlain(s, St::AbvMin, 2, 2, "%");
    AddPlain(s, St::AbvMax, 5, 2, "%");
    for (int id : {St::Notes, St::Profile, St::Ingredients, St::Examples}) AddLongText(s, id, 4);
    AddLongText(s, St::Comments, 1);
    s->AddComputedString(GenericId::TipText, "TipText", StyleTip, 0);
    s->AddComputedString(GenericId::TypeText, "Ing Type", StyleTypeText, 0);
    for (auto [id, name] : {std::pair{GenericId::Amount, "Amount"}, {GenericId::Percent, "Percent"},
                            {GenericId::Bitterness, "IBU"}})
        s->AddComputedString(id, name, GetDashText, 0);
    // The template argument must repeat the field id, since it is the only way RangeText learns
    // which range to build; an id missing from kRanges would leave the column empty.
    s->AddComputedString(7074, "og_range", RangeGetter<7074>, 0);
    s->AddComputedString(7075, "fg_range", RangeGetter<7075>, 0);
    s->AddComputedString(7076, "ibu_range", RangeGetter<7076>, 0);
    s->AddComputedString(7077, "carb_range", RangeGetter<7077>, 0);
    s->AddComputedString(7078, "color_range", RangeGetter<7078>, 0);
    s->AddComputedString(7079, "abv_range", RangeGetter<7079>, 0);
    s->AddComputedString(St::DisplayCategoryNumber, "display_cat_num", DisplayCategoryNumber, 0);
    const std::pair<int, int> displayCopies[] = {{7080, St::OgMin},    {7081, St::OgMax},   {7082, St::FgMin},
                                                 {7083, St::FgMax},    {7084, St::ColorMin}, {7085, St::ColorMax}};
    const char* displayNames[] = {"display_og_min", "display_og_max", "display_fg_min",
                                  "display_fg_max", "display_color_min", "display_color_max"};
    // Pairs the two arrays by position and takes its bound from the first, so a new copy needs an
    // entry at the same place in both.
    for (size_t i = 0; i < std::size(displayCopies); ++i)
        s->AddAlias(displayCopies[i].first, displayNames[i], displayCopies[i].second, FieldWithUnits, 0);
}

void AddNames(BSchema* s) {
    const std::pair<const char*, int> names[] = {
        {"name", St::Name},       {"category", St::Category},   {"style_guide", St::Guide},
        {"style_letter", St::Letter}, {"category_number", St::CategoryNumber}, {"type", St::StyleType},
        {"og_min", St::OgMin},     {"og_max", St::OgMax},       {"fg_min", St::FgMin},
        {"fg_max", St::FgMax},     {"ibu_min", St::IbuMin},     {"ibu_max", St::IbuMax},
        {"carb_min", St::CarbMin}, {"carb_max", St::CarbMax},   {"color_min", St::ColorMin},
        {"color_max", St::ColorMax}, {"abv_min", St::AbvMin},   {"abv_max", St::AbvMax},
        {"notes", St::Notes},      {"profile", St::Profile},    {"ingredients", St::Ingredients},
        {"examples", St::Examples},
    };
    // Comments and ColorCode are absent from the table, so they get no such name here.
    for (auto [name, id] : names) s->AddFieldName(name, id);
}

void AddMatchCompareAndTemplates(BSchema* s) {
    static const int matchFields[] = {St::Name,    St::Category, St::Guide,   St::CategoryNumber, St::Letter,
                                      St::StyleType, St::OgMin,  St::OgMax,   St::FgMin,   St::FgMax,
                                      St::IbuMin,  St::IbuMax,   St::CarbMin, St::CarbMax, St::ColorMin,
                                      St::ColorMax, St::AbvMin,  St::AbvMax,  St::Comments, St::Notes,
                                      St::Profile, St::Ingredients, St::Examples, 0};
    // One weight per match field, by position, without a closing 0. The threshold below is 256000
    // + 5 * 64000 = 576000. The 17 remaining fields add only 17000, too little to replace a single
    // 64000, so limits and texts cannot outweigh a different category or letter.
    static const int matchWeights[] = {256000, 64000, 64000, 64000, 64000, 64000, 1000, 1000, 1000, 1000, 1000, 1000,
                                       1000,   1000,  1000,  1000,  1000,  1000,  1000, 1000, 1000, 1000, 1000};
    // Name, category, guide, number, letter and type must all agree.
    s->SetMatch(matchFields, matchWeights, 576000);
    // Beyond the stored fields, the computed ranges and the display number are listed too.
    static const int compareFields[] = {St::Name,   St::Category, St::Guide,   St::CategoryNumber, St::Letter,
                                        St::StyleType, St::OgMin, St::OgMax,   St::FgMin,   St::FgMax,
                                        St::IbuMin, St::IbuMax,   St::CarbMin, St::CarbMax, St::ColorMin,
                                        St::ColorMax, St::AbvMin, St::AbvMax,  St::Comments, St::Notes,
                                        St::Profile, St::Ingredients, St::Examples, 7074, 7075, 7076, 7078,
                                        7077, 7079, St::DisplayCategoryNumber, 0};
    s->SetCompareFields(compareFields);
    // A style has a single name, so the generic short and long names both lead to it.
    s->MapFieldId(GenericId::Name, St::Name);
    s->MapFieldId(GenericId::LongName, St::Name);
    static const int fields[] = {St::Name,    St::Category, St::Guide,   St::CategoryNumber, St::Letter,
                                 St::StyleType, St::OgMin,  St::OgMax,   St::FgMin,   St::FgMax,
                                 St::IbuMin,  St::IbuMax,   St::CarbMin, St::CarbMax, St::ColorMin,
                                 St::ColorMax, St::AbvMin,  St::AbvMax,  St::Comments, St::Notes,
                                 St::Profile, St::ColorCode, St::Ingredients, St::Examples, GenericId::TipText, 0};
    AddTemplates(s, {St::TypeId, 7457}, fields);
}
}  // namespace

void CreateStyleSchema(BDb* db) {
    auto* s = new BSchema(db, St::TypeId, "Style");
    AddForeignName(db, s, "STYLE");
    s->iconId = St::TypeId;
    s->iconHook = GetStyleIcon;
    s->tipField = GenericId::TipText;
    s->xmlTagHook = ReadStyleXmlTag;
    s->afterReadHook = FixStyleAfterRead;
    AddFields(s);
    AddNames(s);
    AddMatchCompareAndTemplates(s);
}

// Returns true when the tag has been dealt with and false to leave it to the caller. A version tag
// is accepted without storing anything.
bool ReadStyleXmlTag(BData& r, const wxString& tagText, const wxString& text, bool /*topLevel*/) {
    const wxString tag = tagText.Lower();
    if (tag == "name") {
        r.SetString(St::Name, text);
    } else if (tag == "type") {
        static const char* const words[] = {"ale", "lager", "mixed", "mead", "cider", "wheat"};
        const wxString word = text.Lower();
        // The position of the word is the stored type: "Lager" gives 1 and "Wheat" gives 5. An
        // unknown word leaves the type as it was, yet the tag still counts as handled.
        for (int i = 0; i < static_cast<int>(std::size(words)); ++i)
            if (word == words[i]) r.SetInt(St::StyleType, i);
    } else if (tag != "version") {
        return false;
    }
    return true;
}

void FixStyleAfterRead(BData& r) {
    // These guides were once stored with the letter counted among the digits.
    const wxString guide = r.GetStringValue(St::Guide);
    const bool bjcp = guide == "BJCP 2008" || guide == "BJCP 1999" || guide == "BJCP 2004";
    // Index 27, now the digit 0, becomes 1, the letter A, and 28 becomes B. The results lie
    // between 1 and 10, so a second pass over the same record changes nothing.
    if (bjcp && r.GetInt(St::Letter) > kLetterCount) r.SetInt(St::Letter, r.GetInt(St::Letter) - kLetterCount);
}

int GetStyleIcon(BData& r) {
    const int code = r.GetInt(St::ColorCode);
    // Icons advance one per hundred: code 1250 gives 9752 + 12 = 9764. Code 0 is a chosen colour,
    // so only negative codes go on to the range.
    if (code >= 0) return 9752 + code / 100;
    const double middle = (r.GetDouble(St::ColorMin) + r.GetDouble(St::ColorMax)) / 2;
    // Two SRM share an icon: the default limits 2 and 10 have the middle 6 and give 9773. Limiting
    // the middle to 30 makes 9785 the highest icon this branch can return.
    return 9770 + static_cast<int>(std::min(middle, 30.0) * 0.5);
}
