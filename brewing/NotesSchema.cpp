/*
 * Builds the Notes record type, with its texts, choices and two dates, and separately keeps the
 * number of the chosen folder. That folder is not part of the schema: it is one value shared by
 * the whole process, reached through a getter and a setter.
 */
#include "brewing/DeclaredTemplates.h"
#include "brewing/NotesSchema.h"

#include "brewing/GenericFieldIds.h"
#include "brewing/Kettlewise.h"
#include "brewing/RecordTypeText.h"
#include "corekit/data/BData.h"
#include "corekit/data/BSchema.h"

namespace {
using namespace NotesField;

// Stays 0 until the first SetChosenFolder and then holds the last folder set, since nothing here
// resets it.
int gChosenFolder = 0;

void NotesTipText(BData& r, wxString& out) { NameKindNotesTip(r, Name, Kind, Notes, out); }

const int kTemplateFields[] = {Name, Description, Kind, Priority, StartDate, EndDate, Notes, GenericId::TipText, 0};
const int kMatchFields[] = {Name, Description, Kind, Notes, Priority, StartDate, EndDate, 0};
// One weight per match field, in the same order; the end date counts least, with 2000.
const int kMatchWeights[] = {256000, 128000, 64000, 32000, 16000, 8000, 2000};
const int kCompareFields[] = {Name, Description, Kind, Priority, StartDate, EndDate, Notes, 0};

// The note's page and the folder chooser.
}  // namespace

int GetChosenFolder() { return gChosenFolder; }
void SetChosenFolder(int folder) { gChosenFolder = folder; }

void CreateNotesSchema(BDb* db) {
    auto* s = new BSchema(db, Type, "Notes");
    s->AddTextRid(Name, ResourceValue(6555));
    s->SetDisplayWidth(Name, CharsWide(32));
    s->AddTextRid(Description, "");
    s->SetDisplayWidth(Description, CharsWide(32));
    s->AddChoice(Kind, ResourceFieldName(Kind), ResourceValues({6546, 6547, 6548, 6549}), 0);
    // The resource ids run downwards while the positions run from 0 to 4; the default 2 is the
    // middle one.
    s->AddChoice(Priority, ResourceFieldName(Priority), ResourceValues({6554, 6553, 6552, 6551, 6550}), 2);
    // Both dates carry the same range check, so it covers a change to either end.
    for (int date : {StartDate, EndDate}) {
        s->AddDateRid(date);
        s->SetValidator(date, Kettlewise::ValidateDateRange);
    }
    s->AddTextRid(Notes, "");
    s->SetDisplayWidth(Notes, CharsWide(50), LinesHigh(14));
    s->AddComputedString(GenericId::TipText, "TipText", NotesTipText, 0);
    const std::pair<const char*, int> names[] = {{"name", Name},         {"description", Description},
                                                 {"type", Kind},         {"priority", Priority},
                                                 {"start_date", StartDate}, {"end_date", EndDate},
                                                 {"notes", Notes}};
    for (const auto& [name, id] : names) s->AddFieldName(name, id);

    // 480000 is the sum of the first four weights: name, description, kind and notes.
    s->SetMatch(kMatchFields, kMatchWeights, 480000);
    s->SetCompareFields(kCompareFields);
    s->iconId = Type;
    s->tipField = GenericId::TipText;
    AddTemplates(s, {7391, 9107}, kTemplateFields);
}
