#pragma once
#include <vector>
#include <wx/string.h>

class BData;

// Texts the record types of the library read from the resources and build for their tips.

// The Value text of a Strings resource; empty when the resource is missing.
wxString ResourceValue(int rid);
// The Value texts of several Strings resources, in order (choice lists).
std::vector<wxString> ResourceValues(std::initializer_list<int> rids);
// The Column Name of a Fields resource: the name of fields that are named after their column.
wxString ResourceColumnName(int rid);

// The Name of a Fields resource: the element name of a field named after its resource.
wxString ResourceFieldName(int rid);
// Display sizes in the library's character widths and line heights.
int CharsWide(int characters);
int LinesHigh(int lines);

// Unit kinds of money fields (BSchema::SetUnits).
constexpr int kMoneyPerUnit = 256;
constexpr int kMoneyAmount = 512;

// The common tip: "name (kind)" on the first line, then the notes wrapped at 50 characters
// and cut after 4 lines. The kind is shown with its units, as lists show it.
void NameKindNotesTip(const BData& record, int nameId, int kindId, int notesId, wxString& out);
// The notes part of a tip alone, appended to out.
void AppendWrappedNotes(const BData& record, int notesId, wxString& out);
