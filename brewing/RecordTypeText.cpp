/*
 * Reads the Value, Column Name and Name texts of resources, turns character and line counts into
 * display sizes, and builds record tips. The name-and-kind tip first overwrites its output, then
 * hands the same string to the notes step, which appends; in the opposite order the notes would be
 * lost.
 */
#include "brewing/RecordTypeText.h"

#include "corekit/data/BData.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/TextUtils.h"

namespace {
constexpr int kTipWidth = 50;
constexpr int kTipNoteLines = 4;
}  // namespace

wxString ResourceValue(int rid) {
    wxString text;
    GetResourceText(rid, Fid::ResValue, text);
    return text;
}

std::vector<wxString> ResourceValues(std::initializer_list<int> rids) {
    std::vector<wxString> texts;
    for (int rid : rids) texts.push_back(ResourceValue(rid));
    return texts;
}

wxString ResourceColumnName(int rid) {
    wxString text;
    GetResourceText(rid, Fid::ResColumnName, text);
    return text;
}

wxString ResourceFieldName(int rid) {
    wxString text;
    GetResourceText(rid, Fid::ResName, text);
    return text;
}

int CharsWide(int characters) { return characters * Corekit::Get().m_xpix; }
int LinesHigh(int lines) { return lines * Corekit::Get().m_ypix; }

void AppendWrappedNotes(const BData& record, int notesId, wxString& out) {
    wxString notes;
    record.ToString(notesId, notes, 0);
    // Wraps and cuts the local copy in place, so the notes held by the record keep their full
    // text.
    HardWrap(notes, kTipWidth, kTipNoteLines);
    out << notes;
}

void NameKindNotesTip(const BData& record, int nameId, int kindId, int notesId, wxString& out) {
    wxString name;
    wxString kind;
    record.ToString(nameId, name, 0);
    record.ToString(kindId, kind, TextWithUnits);
    out = wxString::Format("%s (%s)\n", name, kind);
    AppendWrappedNotes(record, notesId, out);
}
