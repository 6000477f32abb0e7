#pragma once
#include <functional>
#include <vector>
#include <wx/string.h>

class BData;
class BStream;

// BeerXML files are written through one template per record type ("Hops.xml" for the type named
// Hops), found in the report folders, so the element layout lives in the templates.
using TemplateFolders = std::vector<wxString>;

// The declaration every BeerXML file starts with (no line break after it).
extern const char* const kBeerXmlDeclaration;

// A template file by name: an existing absolute path as it is, else the first folder holding it.
bool FindTemplateFile(const TemplateFolders& folders, const wxString& fileName, wxString& path);

// One record, or a folder as its group element, as BeerXML. False, with an error reported and
// nothing written, when the template is missing or the folder's type has no group.
bool WriteBeerXml(BData& record, BStream& out, bool withDeclaration, const TemplateFolders& folders);
// A folder's group element: the template expanded for each item, the output's progress moved on
// after each. Items of subfolders are written as items of the group.
bool WriteBeerXmlFolder(BData& folder, BStream& templateStream, BStream& out);
// A table inside a report or a BeerXML record: in XML its group element, otherwise a report table
// captioned with the Label of groupLabelId in the list columns of its type (sorted, mash steps
// in their order). An empty table writes nothing.
void WriteXmlTable(BStream& out, int groupLabelId, BData& table, const TemplateFolders& folders);

// What keeps a table from being written as BeerXML, as the text id to report: nothing in it,
// no group for its type, no template; 0 when it can be written.
int BeerXmlWriteProblem(const BData& table, const TemplateFolders& folders);
// Writes a table to a BeerXML file through a temporary file renamed over it, so that a failed
// write never leaves half a file. Answers 0, or the text id of what kept it from being written
// (the one of BeerXmlWriteProblem, or the file that could not be written), which the caller
// reports once its progress dialog is closed.
int SaveBeerXmlFile(BData& table, const wxString& path, const TemplateFolders& folders,
                    const std::function<void(int percent)>& progress = {});
