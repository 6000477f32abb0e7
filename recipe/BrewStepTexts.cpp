#include "recipe/BrewStepTexts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "brewing/GenericFieldIds.h"
#include "brewing/MashStepSchema.h"
#include "brewing/RecordTypeText.h"
#include "corekit/data/BData.h"
#include "corekit/data/BField.h"
#include "corekit/services/Units.h"
#include "recipe/BrewAlarm.h"
#include "recipe/HtmlText.h"
#include "recipe/PhaseTables.h"
#include "recipe/RecipeAccess.h"
#include "recipe/RecipeSchema.h"
#include "recipe/TemporaryTable.h"

namespace R = RecipeField;
namespace S = MashStepField;

namespace {
// Texts of the resources; the headings open a <ul> that the builders close.
constexpr int kMashStepLine = 8825;   // start, name, ramp, temperature, time, description
constexpr int kMashDone = 10175;
constexpr int kSteepHeading = 10176;  // minutes, degrees F, degrees C
constexpr int kSteepDone = 10177;     // minutes
constexpr int kNothingToSteep = 10178;
constexpr int kFirstWortHeading = 8826;
constexpr int kBoilGroupHeading = 10179;  // the group's time
constexpr int kLongerThanBoil = 10180;    // the ingredient's name
constexpr int kBoilDone = 10181;          // the end time
constexpr int kStandGroupHeading = 10182;  // the group's time
constexpr int kStandDone = 10183;          // the end time

constexpr int kGreyAfter = 180;  // seconds past a line's time before it turns grey
constexpr int kDropAfter = 300;  // seconds past a line's time before it is no longer listed
constexpr int kSoonWithin = 180;  // seconds ahead within which the coming line is blue

// Whole minutes of a time in minutes, after the offset (0.5 for additions, 0.4 for the end of
// the boil and the stand): truncated toward zero. Times from files are limited first, so a
// damaged value can never make the conversion undefined.
constexpr int kMaxMinutes = 1000000;  // about two years: 60 times it still fits an int
int WholeMinutes(double minutes, double offset) {
    const double x = minutes + offset;
    if (std::isnan(x)) return 0;
    return static_cast<int>(std::clamp(x, double{-kMaxMinutes}, double{kMaxMinutes}));
}

wxString FontLine(const wxString& colour, const wxString& line) {
    return wxString::Format("<font color='%s'>%s</font>", colour, line);
}

// A field's text (a choice as its text), escaped.
wxString RecordText(const BData& record, int fieldId, int flags = 0) {
    wxString text;
    record.ToString(fieldId, text, flags);
    return EscapeHtml(text);
}
wxString ValueWithUnits(const BData& record, int fieldId) { return RecordText(record, fieldId, TextWithUnits); }

// The stand-alone lists of the texts, each a temporary table deleted with this.
class PhaseList {
public:
    PhaseList(BData& recipe, int listFieldId) : m_table(recipe.GetDb(), MakePhaseIngredientTable(recipe, listFieldId)) {}
    std::vector<int> Items() { return m_table.Table().IsValid() ? m_table.Table().TableItems() : std::vector<int>(); }

private:
    TemporaryTable m_table;
};

// The additions of one stage grouped by their minute: a group is shown with its items under a
// heading of its minute, and groups follow in time order.
class MinuteGroups {
public:
    MinuteGroups(wxString& text, int headingRid, int stopwatchSeconds)
        : m_text(text), m_headingRid(headingRid), m_seconds(stopwatchSeconds) {}
    void Add(const BData& item, int minute) {
        if (m_group.empty()) {
            Start(minute);
        } else if (m_minute < minute) {
            Close();
            Start(minute);
        }
        AppendIngredientLine(item, m_group);
        m_minute = minute;
    }
    void Finish() {
        if (!m_group.empty()) Close();
    }

private:
    void Start(int minute) { m_group = wxString::Format(ResourceValue(m_headingRid), FormatStepTime(minute)); }
    void Close() {
        m_group += "</ul>";
        AppendTimedLine(m_text, m_group, m_minute, m_seconds);
        m_group.clear();
    }

    wxString& m_text;
    int m_headingRid;
    int m_seconds;
    wxString m_group;
    int m_minute = 0;
};

// The second of the next boil event, written into 8856 once: the first event still ahead.
class NextBoilEvent {
public:
    NextBoilEvent(BData& recipe, int stopwatchSeconds) : m_recipe(recipe), m_seconds(stopwatchSeconds) {}
    void Offer(int minute) {
        if (m_pending && 60 * minute > m_seconds) {
            m_pending = false;
            m_recipe.SetInt(R::BoilTimerTarget, 60 * minute);
        }
    }

private:
    BData& m_recipe;
    int m_seconds;
    bool m_pending = true;
};

void AlarmAt(int second, int stopwatchSeconds) {
    if (stopwatchSeconds > 0 && second == stopwatchSeconds) PlayBrewAlarm();
}

// Seconds from the start of the mash at which each step starts; the entry after the last step
// is the end of the mash.
std::vector<int> MashStartSeconds(const BData& recipe, const std::vector<int>& steps) {
    std::vector<int> starts = {0};
    for (int handle : steps) {
        const BData step(recipe.GetDb(), handle);
        const double minutes = step.GetDouble(S::RampTime) + step.GetDouble(S::StepTime) + starts.back() / 60;
        starts.push_back(WholeMinutes(minutes, 0.5) * 60);
    }
    return starts;
}

std::vector<int> MashStepItems(const BData& recipe) {
    const BData steps(recipe.GetDb(), recipe.GetInt(R::MashSteps));
    return steps.IsTable() ? steps.TableItems() : std::vector<int>();
}

wxString MashStepLine(const BData& step, int startSeconds) {
    return wxString::Format(ResourceValue(kMashStepLine), FormatStepTime(startSeconds / 60),
                            RecordText(step, S::Name), ValueWithUnits(step, S::RampTime),
                            ValueWithUnits(step, S::StepTemp), ValueWithUnits(step, S::StepTime),
                            RecordText(step, S::Description));
}

void AppendMashSteps(BData& recipe, wxString& out) {
    const int now = recipe.GetInt(R::MashTimer);
    const std::vector<int> steps = MashStepItems(recipe);
    const std::vector<int> starts = MashStartSeconds(recipe, steps);
    int next = -1;
    for (size_t i = 0; i < steps.size(); ++i) {
        const int s = starts[i];
        if (s + kDropAfter < now) continue;
        wxString line = MashStepLine(BData(recipe.GetDb(), steps[i]), s);
        wxString colour;
        if (s + kGreyAfter < now) {
            colour = "#808080";
        } else if (s <= now) {
            AlarmAt(s, now);
            colour = "#0000FF";
            line = "<b>" + line + "</b>";
        } else if (next < 0 || s == next) {
            // Only the first step ahead (and any step starting with it) is the one to count to.
            next = s;
            recipe.SetInt(R::MashTimerTarget, s);
            colour = "#0000FF";
        } else {
            colour = "#000000";
        }
        out += FontLine(colour, line) + "<br>";
    }
    const int end = starts.back();
    if (next < 0) recipe.SetInt(R::MashTimerTarget, end);
    wxString line = FormatStepTime(end / 60) + " - " + ResourceValue(kMashDone) + "<br>";
    AlarmAt(end, now);
    if (now >= end) line = "<b>" + FontLine("#0000ff", line) + "</b>";
    out += line;
}

// The boil additions by minute; an item boiled longer than the boil is named and goes in at 0.
void AppendBoilAdditions(BData& recipe, double boilMinutes, NextBoilEvent& next, wxString& out) {
    const int now = recipe.GetInt(R::BoilTimer);
    PhaseList boil(recipe, R::BoilIngredients);
    MinuteGroups groups(out, kBoilGroupHeading, now);
    for (int handle : boil.Items()) {
        const BData item(recipe.GetDb(), handle);
        int minute = WholeMinutes(boilMinutes - item.GetDouble(GenericId::Time), 0.5);
        next.Offer(minute);
        if (minute < 0) {
            out += wxString::Format(ResourceValue(kLongerThanBoil), RecordText(item, GenericId::Name));
            minute = 0;
        }
        groups.Add(item, minute);
    }
    groups.Finish();
}

// The hot stand after the boil: its length is the longest stand time.
void AppendHotStand(BData& recipe, double boilMinutes, int boilEnd, NextBoilEvent& next, wxString& out) {
    const int now = recipe.GetInt(R::BoilTimer);
    PhaseList stand(recipe, R::SteepHops);
    const std::vector<int> items = stand.Items();
    if (items.empty()) return;
    int length = 0;
    for (int handle : items) length = std::max(length, WholeMinutes(BData(recipe.GetDb(), handle).GetDouble(GenericId::Time), 0.4));
    const double base = boilMinutes + length;
    MinuteGroups groups(out, kStandGroupHeading, now);
    for (int handle : items) {
        const BData item(recipe.GetDb(), handle);
        const int minute = WholeMinutes(base - item.GetDouble(GenericId::Time), 0.5);
        AlarmAt(60 * minute, now);
        next.Offer(minute);
        groups.Add(item, minute);
    }
    groups.Finish();
    const int end = boilEnd + length;
    AppendTimedLine(out, wxString::Format(ResourceValue(kStandDone), FormatStepTime(end)), end, now);
    next.Offer(end);
    AlarmAt(60 * end, now);
}
}  // namespace

wxString FormatStepTime(int minutes) {
    if (minutes < 60) return wxString::Format("%d min", minutes);
    if (minutes == 60) return wxString::Format("%d:%02d hour", 1, 0);
    return wxString::Format("%d:%02d hours", minutes / 60, minutes % 60);
}

void AppendTimedLine(wxString& out, const wxString& line, int minutes, int stopwatchSeconds) {
    const int64_t s = int64_t{60} * minutes;
    const int64_t now = stopwatchSeconds;
    if (now > 0 && s == now) PlayBrewAlarm();
    if (s + kDropAfter < now) return;
    if (s + kGreyAfter < now)
        out += FontLine("#808080", line);
    else if (s <= now)
        out += FontLine("#0000ff", "<b>" + line + "</b>");
    else if (s <= now + kSoonWithin)
        out += FontLine("#0000ff", line);
    else
        out += FontLine("#000000", line);
}

void AppendIngredientLine(const BData& ingredient, wxString& out) {
    out += wxString::Format("<li>%s - %s - [%s]</li>", ValueWithUnits(ingredient, GenericId::Amount),
                            RecordText(ingredient, GenericId::LongName), RecordText(ingredient, GenericId::TypeText));
}

void GetMashStepsHtml(BData& recipe, wxString& out) {
    out.clear();
    const int type = recipe.GetInt(R::Type);
    if (type == RecipeType::Extract)
        GetSteepStepsHtml(recipe, out);
    else if (RecipeTypeHasMash(type))
        AppendMashSteps(recipe, out);
}

void GetSteepStepsHtml(BData& recipe, wxString& out) {
    out.clear();
    const int now = recipe.GetInt(R::MashTimer);
    PhaseList steep(recipe, R::SteepIngredients);
    const std::vector<int> items = steep.Items();
    if (items.empty()) {
        AppendTimedLine(out, ResourceValue(kNothingToSteep), 0, now);
        return;
    }
    const double tempF = recipe.GetDouble(R::SteepTemp);
    const int minutes = std::clamp(recipe.GetInt(R::SteepTime), -kMaxMinutes, kMaxMinutes);
    wxString group =
        wxString::Format(ResourceValue(kSteepHeading), minutes, tempF, ConvertTemperature(Unit::F, Unit::C, tempF));
    for (int handle : items) AppendIngredientLine(BData(recipe.GetDb(), handle), group);
    group += "</ul>";
    AppendTimedLine(out, group, 0, now);
    recipe.SetInt(R::MashTimerTarget, minutes * 60);
    AppendTimedLine(out, wxString::Format(ResourceValue(kSteepDone), minutes), minutes, now);
}

void GetBoilStepsHtml(BData& recipe, wxString& out) {
    out.clear();
    const int now = recipe.GetInt(R::BoilTimer);
    const double boilMinutes = recipe.GetDouble(R::BoilTime);
    NextBoilEvent next(recipe, now);

    // First-wort hops go in before the boil: they take no part in the countdown.
    PhaseList firstWort(recipe, R::FirstWortHops);
    const std::vector<int> hops = firstWort.Items();
    if (!hops.empty()) {
        wxString group = ResourceValue(kFirstWortHeading);
        for (int handle : hops) AppendIngredientLine(BData(recipe.GetDb(), handle), group);
        group += "</ul>";
        AppendTimedLine(out, group, 0, now);
    }

    AppendBoilAdditions(recipe, boilMinutes, next, out);

    const int boilEnd = WholeMinutes(boilMinutes, 0.4);
    next.Offer(boilEnd);
    AppendTimedLine(out, wxString::Format(ResourceValue(kBoilDone), FormatStepTime(boilEnd)), boilEnd, now);
    AlarmAt(60 * boilEnd, now);  // ignored while the line's own alarm plays

    AppendHotStand(recipe, boilMinutes, boilEnd, next, out);
}
