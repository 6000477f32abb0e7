// The brew calendar's entries: the brewer's notes and the dates of the recipes, one entry per
// day, made only for the days the calendar shows. A range that began before the shown days
// keeps its label on its own first day, so it shows none there.
#include <algorithm>

#include "brewing/GenericFieldIds.h"
#include "brewing/HopsSchema.h"
#include "brewing/NotesSchema.h"
#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "documents/KWDocument.h"
#include "recipe/PhaseTables.h"
#include "recipe/RecipeSchema.h"

namespace {
// Any other value takes the whole recipe tree, subfolders included.
constexpr int kWhichRecipesOption = 8502;   // 1 the folder of option 7897, 2 the top level only
constexpr int kSameBrewerOption = 8503;
constexpr int kFolderNameOption = 7897;
constexpr int kNoteBackgroundOption = 7566;
constexpr int kNoteTextOption = 7567;
constexpr int kFolderChoice = 1;
constexpr int kTopLevelOnly = 2;

enum CalendarText : int {
    kBrewDay = 6818, kPrimary = 6819, kSecondary = 6820, kTertiary = 6821, kBulkAging = 10003,
    kBottling = 6822, kConditioning = 6823, kEndDay = 6824, kFirstDay = 6825,
};

const wxColour kRecipeBackground(85, 34, 0);
const wxColour kDryHopBackground(0, 102, 0);

using std::chrono::days;

// The option packs its colour with red in the high byte: 0x552200 gives 85, 34, 0. wxColour's own
// constructor from one integer expects blue there, so the channels are passed one by one.
wxColour OptionColour(int option) {
    const int rgb = Corekit::GetOptions().GetInt(option);
    return wxColour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// The zero start value matters: if GetDate writes nothing, the result is the day of time 0, far
// from any days usually shown.
CalendarDay DayOf(const BData& record, int dateField) {
    int64_t milliseconds = 0;
    record.GetDate(dateField, milliseconds);
    return LocalDayOf(milliseconds);
}

// The days of [first, last] that the calendar shows.
bool ShownPart(CalendarDay first, CalendarDay last, const CalendarDays& shown, CalendarDay& from, CalendarDay& to) {
    // Both ends count as days. A range whose last day lies before its first also gives false here,
    // so callers may pass an empty phase without checking it first.
    from = std::max(first, shown.from);
    to = std::min(last, shown.to);
    return from <= to;
}

// Start and end are the same moment, so an entry marks a single day and a longer range becomes a
// chain of entries.
std::unique_ptr<SCalendarEntry> NewEntry(CalendarDay day, const wxString& text, const BData& record) {
    auto entry = std::make_unique<SCalendarEntry>();
    entry->start = NoonOf(day);
    entry->end = entry->start;
    entry->text = text;
    entry->secondText = text;
    entry->record = record.GetId();
    entry->recordToOpen = record.GetId();
    return entry;
}

// The first day of a dry hop: counted from the date of its phase.
CalendarDay DryHopFirstDay(const BData& hop, const BData& recipe) {
    const int start = RecordDayCount(hop.GetDouble(HopsField::DryHopStart));
    // Phase 1 counts from the day after brewing, where the primary band begins: a start of 0 with
    // brewing on the 1st gives the 2nd. Any phase other than 1 to 4 counts backwards from
    // bottling: a start of 5 with bottling on the 20th gives the 15th.
    switch (hop.GetInt(HopsField::DryHopPhase)) {
    case 1: return DayOf(recipe, RecipeField::BrewDate) + days(start + 1);
    case 2: return DayOf(recipe, RecipeField::SecondaryDate) + days(start);
    case 3: return DayOf(recipe, RecipeField::TertiaryDate) + days(start);
    case 4: return DayOf(recipe, RecipeField::BulkAgeDate) + days(start);
    default: return DayOf(recipe, RecipeField::BottlingDate) - days(start);
    }
}
}  // namespace

void KWDocument::GetCalendarEntries(BDb* db, SCalendarEntryList& entries, const wxDateTime& from,
                                    const wxDateTime& to) {
    if (!db || !from.IsValid() || !to.IsValid()) return;
    const CalendarDays shown{LocalDayOf(from), LocalDayOf(to)};
    const BData notes(db, db->GetTable(NotesField::Type));
    for (int handle : notes.TableItems()) {
        const BData note(db, handle);
        if (note.GetSchemaId() != NotesField::Type) continue;
        const int kind = note.GetInt(NotesField::Kind);
        // Kind 0 gets no entries. Kind 1 is a range from its start date to its end date; any other
        // kind is a single day, the end date, and its start date is not read.
        if (kind == 0) continue;
        const CalendarDay end = DayOf(note, NotesField::EndDate);
        const CalendarDay first = kind == 1 ? DayOf(note, NotesField::StartDate) : end;
        if (shown.to < first || end < shown.from) continue;
        AddNoteEntries(entries, note, shown);
    }
    const BData options = Corekit::GetOptions();
    BData recipes(db, db->GetTable(RecipeField::TypeId));
    if (options.GetInt(kWhichRecipesOption) == kFolderChoice) {
        const BData folder(db, recipes.FindSubTableByName(options.GetStringValue(kFolderNameOption)));
        // If the name leads to no table, the notes added above stay and no recipes are shown;
        // there is no fallback to the whole tree.
        if (!folder.IsTable()) return;
        AddFolderRecipeEntries(db, folder, entries, shown);
        return;
    }
    AddFolderRecipeEntries(db, recipes, entries, shown);
}

void KWDocument::AddNoteEntries(SCalendarEntryList& entries, const BData& note, const CalendarDays& shown) {
    const CalendarDay last = DayOf(note, NotesField::EndDate);
    // Must follow the same rule for kinds as GetCalendarEntries, which filters the notes before
    // they get here.
    const CalendarDay first = note.GetInt(NotesField::Kind) == 1 ? DayOf(note, NotesField::StartDate) : last;
    CalendarDay from, to;
    if (!ShownPart(first, last, shown, from, to)) return;
    const wxString name = note.GetName();
    const wxColour background = OptionColour(kNoteBackgroundOption);
    const wxColour textColour = OptionColour(kNoteTextOption);
    const int icon = note.GetIconId();
    for (CalendarDay day = from; day <= to; day += days(1)) {
        wxString text = name;
        // The tests use the note's own ends, not the clipped ones, so a clipped range is not
        // labelled as starting or ending at the calendar's edge. The last day is tested first, so
        // a one-day note reads as an end day. A note from the 3rd to the 5th, shown from the 4th,
        // gives the plain name and then the end label.
        if (day == last)
            text = ResourceText(kEndDay) + name;
        else if (day == first)
            text = ResourceText(kFirstDay) + name;
        auto entry = NewEntry(day, text, note);
        entry->background = background;
        entry->textColour = textColour;
        entry->icon = icon;
        entry->showsBar = day == first || day == last;
        entries.push_back(std::move(entry));
    }
}

void KWDocument::AddFolderRecipeEntries(BDb* db, const BData& folder, SCalendarEntryList& entries,
                                        const CalendarDays& shown) {
    const BData options = Corekit::GetOptions();
    const bool sameBrewer = options.GetInt(kSameBrewerOption) != 0;
    // Stays empty when the option is off, or when the default record yields no brewer; an empty
    // name switches the filter below off.
    wxString brewer;
    if (sameBrewer)
        if (const BSchema* type = db->FindSchema(RecipeField::TypeId)) {
            const BData byDefault(db, type->GetDefaultRecord());
            if (byDefault.HasField(RecipeField::Brewer)) byDefault.ToString(RecipeField::Brewer, brewer, 0);
        }
    const bool topLevelOnly = options.GetInt(kWhichRecipesOption) == kTopLevelOnly;
    for (int handle : folder.TableItems()) {
        BData item(db, handle);
        if (item.IsTable()) {
            if (!topLevelOnly) AddFolderRecipeEntries(db, item, entries, shown);
            continue;
        }
        if (item.GetSchemaId() != RecipeField::TypeId) continue;
        // The span from brew date to end date decides for the whole recipe, dry hops included,
        // before the costlier work of building its entries.
        if (shown.to < DayOf(item, RecipeField::BrewDate) || DayOf(item, RecipeField::EndDate) < shown.from) continue;
        if (!brewer.empty()) {
            wxString itsBrewer;
            item.ToString(RecipeField::Brewer, itsBrewer, 0);
            if (itsBrewer != brewer) continue;
        }
        AddRecipeEntries(entries, item, shown);
    }
}

// Phases are cut so that each band stops the day before the next date: brewing on the 1st and
// secondary on the 8th give a brew day on the 1st and primary from the 2nd to the 7th. Phases left
// without days drop out in AddEntryRange.
void KWDocument::AddRecipeEntries(SCalendarEntryList& entries, BData& recipe, const CalendarDays& shown) {
    using namespace RecipeField;
    const CalendarDay brew = DayOf(recipe, BrewDate);
    const CalendarDay secondary = DayOf(recipe, SecondaryDate);
    const CalendarDay tertiary = DayOf(recipe, TertiaryDate);
    const CalendarDay bulk = DayOf(recipe, BulkAgeDate);
    const CalendarDay bottling = DayOf(recipe, BottlingDate);
    const CalendarDay end = DayOf(recipe, EndDate);
    const wxString name = recipe.GetName();
    const int stages = recipe.GetInt(FermentationStages);
    auto band = [&](int text) { return CalendarBand{ResourceText(text) + name, kRecipeBackground, *wxWHITE, 0, {}}; };
    const days one(1);

    AddEntryRange(entries, recipe, brew, brew, band(kBrewDay), shown);
    // Primary ends at the secondary date whatever the number of stages, so that date counts for
    // one-stage recipes too.
    AddEntryRange(entries, recipe, brew + one, secondary - one, band(kPrimary), shown);
    BData dryHops(recipe.GetDb(), MakePhaseIngredientTable(recipe, BottlingIngredients));
    for (int handle : dryHops.TableItems()) {
        const BData hop(recipe.GetDb(), handle);
        if (hop.GetSchemaId() != HopsField::TypeId) continue;
        const CalendarDay first = DryHopFirstDay(hop, recipe);
        // Both ends are included: a hop added on the 10th for 3 days gets entries from the 10th to
        // the 13th.
        const CalendarDay last = first + days(RecordDayCount(hop.GetDouble(HopsField::DryHopDays)));
        const CalendarBand hopBand{hop.GetStringValue(GenericId::LongName), kDryHopBackground, *wxWHITE,
                                   HopsField::TypeId, name};
        // The entries carry the recipe as their record, not the hop; the hop gives only the text
        // and the icon.
        AddEntryRange(entries, recipe, first, last, hopBand, shown);
    }
    // The table was made for this call, so it is deleted here, once the last hop has been read
    // from it.
    dryHops.Delete();
    // Each stage needs the date after it as its end, so a two-stage recipe still relies on its
    // tertiary date.
    if (stages >= 2) AddEntryRange(entries, recipe, secondary, tertiary - one, band(kSecondary), shown);
    if (stages >= 3) AddEntryRange(entries, recipe, tertiary, bulk - one, band(kTertiary), shown);
    if (stages >= 4) AddEntryRange(entries, recipe, bulk, bottling - one, band(kBulkAging), shown);
    AddEntryRange(entries, recipe, bottling, bottling, band(kBottling), shown);
    AddEntryRange(entries, recipe, bottling + one, end - one, band(kConditioning), shown);
    AddEntryRange(entries, recipe, end, end, band(kEndDay), shown);
}

void KWDocument::AddEntryRange(SCalendarEntryList& entries, const BData& recipe, CalendarDay first, CalendarDay last,
                               const CalendarBand& band, const CalendarDays& shown) {
    CalendarDay from, to;
    if (!ShownPart(first, last, shown, from, to)) return;
    // An icon of 0 means the recipe's own; the dry hop band brings a different one.
    const int icon = band.icon ? band.icon : recipe.GetIconId();
    for (CalendarDay day = from; day <= to; day += days(1)) {
        auto entry = NewEntry(day, band.text, recipe);
        entry->background = band.background;
        entry->textColour = band.textColour;
        entry->note = band.extra;
        entry->icon = icon;
        // Compared with the range's own first day, not the first shown one. Unlike a note, a
        // recipe range has no bar on its last day.
        entry->showsBar = day == first;
        entries.push_back(std::move(entry));
    }
}
