// Readings as comma-separated text: the export of the readings list, and the import of plain
// readings files and hydrometer logs.
#include "cloud/ReadingsText.h"

#include <array>
#include <vector>
#include <wx/datetime.h>

#include "brewing/OptionIds.h"
#include "cloud/ReadingsTaker.h"
#include "corekit/data/BStream.h"
#include "corekit/data/SListColumns.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/NumberFormat.h"
#include "corekit/services/Units.h"
#include "recipe/RecipeSchema.h"

namespace {
namespace A = AgeDataField;
namespace R = RecipeField;

// Where a line's values stand; the header may move them. No colour column unless named.
struct Columns {
    int time = 0;
    int temperature = 1;
    int gravity = 2;
    int colour = -1;

    // A line shorter than a column its header named is not read at all.
    bool Within(size_t fieldCount) const {
        const int count = static_cast<int>(fieldCount);
        return time < count && temperature < count && gravity < count && colour < count;
    }
};

Columns ColumnsOfHeader(const std::vector<wxString>& names, int mode) {
    const bool log = mode == ReadingsMode::Log;
    Columns columns;
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
        const wxString& name = names[i];
        if (name == "Time" || (!log && name == "Date"))
            columns.time = i;
        else if (name == "Temp" || (!log && name == "Temperature"))
            columns.temperature = i;
        else if (name == "SG" || (!log && name == "Gravity"))
            columns.gravity = i;
        else if (log && name == "Color")
            columns.colour = i;
    }
    return columns;
}

double NumberIn(const wxString& text) { return ParseNumber(text, kNumberStoredForm).value; }

// A log's values are Fahrenheit (or Celsius when the recipe says so) and specific gravity; a
// readings file's are in the user's display units.
struct ValueUnits {
    bool celsius = false;
    int gravityUnit = Unit::SG;

    ValueUnits(const BData& recipe, int mode) {
        if (mode == ReadingsMode::Log) {
            celsius = recipe.GetInt(R::ReadingsCelsius) != 0;
            return;
        }
        const BData& options = Corekit::GetOptions();
        celsius = options.GetInt(OptionId::TemperatureUnit) == Unit::C;
        const int gravity = options.GetInt(RecipeOption::GravityUnit);
        if (gravity == Unit::Plato || gravity == Unit::Brix) gravityUnit = gravity;
    }
    double Fahrenheit(double x) const { return celsius ? ConvertTemperature(Unit::C, Unit::F, x) : x; }
    double Sg(double x) const { return gravityUnit == Unit::SG ? x : ConvertGravity(gravityUnit, Unit::SG, x); }
};

// The text as a local date and time, in whole seconds since 1970 (truncated); false when it
// begins with no date and time. The line was read as bytes: a month name of the user's language,
// as the export writes it, is UTF-8.
bool SecondsOf(const wxString& bytes, int64_t& seconds) {
    const wxString decoded = wxString::FromUTF8(bytes.To8BitData());
    const wxString& text = decoded.empty() ? bytes : decoded;
    wxDateTime when;
    wxString::const_iterator end;
    if (!when.ParseDateTime(text, &end)) return false;
    seconds = when.GetValue().GetValue() / 1000;
    return true;
}

// The colour a log line must name, empty for every colour.
wxString ChosenColour(const BData& recipe, int mode) {
    wxString colour;
    if (mode == ReadingsMode::Log && recipe.GetInt(R::TiltColor) > 0) recipe.ToString(R::TiltColor, colour, 0);
    return colour;
}

void WriteValue(BStream& out, const wxString& value) { out.WriteText("\"" + value + "\","); }

// A reading of one kind has no value for the other kind's column.
bool LacksValue(const BData& reading, int fieldId) {
    const int kind = reading.GetInt(A::Kind);
    return (fieldId == A::GravityCol && kind == 1) || (fieldId == A::TempCol && kind == 2);
}

int StoredField(int fieldId) {
    if (fieldId == A::GravityCol) return A::Gravity;
    if (fieldId == A::TempCol) return A::Temperature;
    return fieldId;
}
}  // namespace

ReadingsRead ParseReadingsText(const wxString& path, BData* recipe, int mode) {
    BStream in;
    if (!in.Open(path, BStream::ModeRead, BStream::FormatText)) return ReadingsRead::Unread;
    const int64_t interval = mode == ReadingsMode::File ? 60 : ReadingsTaker::IntervalOf(*recipe);
    ReadingsTaker taker(*recipe, interval);
    const ValueUnits units(*recipe, mode);
    const wxString colour = ChosenColour(*recipe, mode);
    PointDecimals point;
    Columns columns;
    bool headerRead = false;
    std::vector<wxString> fields;
    while (in.ReadCsvLine(fields) && !fields.empty()) {
        if (fields.size() < 4) continue;
        if (!headerRead) {
            columns = ColumnsOfHeader(fields, mode);
            headerRead = true;
            continue;
        }
        if (!columns.Within(fields.size())) continue;
        const double fahrenheit = units.Fahrenheit(NumberIn(fields[columns.temperature]));
        const double gravity = units.Sg(NumberIn(fields[columns.gravity]));
        int64_t seconds = 0;
        if (!ReadingsTaker::Plausible(fahrenheit, gravity) || !SecondsOf(fields[columns.time], seconds)) continue;
        if (!taker.MovesOn(seconds) || !ReadingsTaker::Storable(seconds)) continue;
        if (!colour.empty() && columns.colour >= 0 && fields[columns.colour] != colour) continue;
        taker.Take(seconds, fahrenheit, gravity);
    }
    return taker.PutIntoRecipe(true) ? ReadingsRead::Taken : ReadingsRead::NoReadings;
}

void WriteReadingsText(const SListColumns& columns, const BData& rows, BStream& out) {
    PointDecimals point;
    const int count = columns.GetCount();
    wxString text;
    for (int i = 0; i < count; ++i) {
        columns.GetColumnTitle(i, text);
        WriteValue(out, text);
    }
    out.WriteText("\n");
    for (int handle : rows.TableItems()) {
        const BData reading(rows.GetDb(), handle);
        for (int i = 0; i < count; ++i) {
            const int fieldId = columns.GetFieldId(i);
            text.clear();
            if (LacksValue(reading, fieldId))
                text = "-";
            else
                reading.ToString(StoredField(fieldId), text, 0);
            WriteValue(out, text);
        }
        out.WriteText("\n");
    }
}
