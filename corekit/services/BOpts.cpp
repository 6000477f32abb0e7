/*
 * Builds the options record and the two report tables, and works out where option files lie. The
 * options schema takes its fields from a table of definition records, while the report schemas are
 * fixed here. Each schema is filled before a record or table is made from it.
 */
#include "corekit/services/BOpts.h"

#include <wx/filefn.h>

#include "corekit/services/BResource.h"
#include "corekit/services/Failure.h"
#include "corekit/services/Folders.h"
#include "corekit/services/NumberFormat.h"

namespace {
// These numbers are compared with the type stored in each definition, so they must not be
// renumbered.
enum OptionType { OptionText = 0, OptionInteger = 1, OptionDouble = 2, OptionDate = 3 };
}  // namespace

BOpts::BOpts(const BData& definitions) { BuildSchema(definitions); }

void BOpts::BuildSchema(const BData& definitions) {
    auto* options = new BSchema(this, kOptionsType, "Schema.Opts");
    const int count = definitions.TableSize();
    for (int i = 0; i < count; ++i) {
        BData option(definitions.GetDb(), definitions.TableGetAt(i));
        // The table may hold other records too; only option definitions become fields.
        if (option.GetSchemaId() != BResource::kOptions) continue;
        const int id = option.GetInt(BResource::kRidField);
        const wxString name = option.GetStringValue(Fid::ResName);
        const wxString byDefault = option.GetStringValue(BResource::kOptionDefault);
        // Defaults are written with '.' whatever the locale; a number is read from the start of
        // the text ("12px" gives 12, an empty text 0).
        switch (option.GetInt(BResource::kOptionType)) {
            case OptionText: options->AddText(id, name, byDefault); break;
            case OptionInteger: options->AddInt(id, name, wxAtoi(byDefault), 0); break;
            case OptionDouble: options->AddDouble(id, name, 0, ParseNumber(byDefault, kNumberStoredForm).value); break;
            case OptionDate: options->AddDate(id, name, 0, 0); break;
            // A definition of an unknown type adds no field, and the rest are still read.
            default: break;
        }
    }
    // Made only after the loop, when the schema has all its fields.
    m_options = BData(this, options);

    auto* formats = new BSchema(this, kFormats, "Report.Formats");
    formats->AddString(kFormatName, "Name", 80, "Report1");
    formats->AddString(kFormatSchemaName, "Schema Name", 80, "");
    formats->AddChoice(kFormatType, "Type", {"Text", "Web page", "XML File"}, 0);
    formats->AddText(kFormatFile, "File", "");
    formats->AddInt(kFormatSystem, "System Report", 1, 0);
    formats->AddInt(kFormatSort, "Sort", 1, 0);
    formats->AddInt(kFormatSubtype, "Subtype", 0, 0);

    auto* current = new BSchema(this, kCurrentReports, "Reports.Current");
    current->AddInt(kCurrentIndex, "index", 0, 0);
    // Uses the same field id as the schema name in Report.Formats, so one id reads it from either
    // table.
    current->AddString(kFormatSchemaName, "Schema Name", 80, "");

    RegisterTable(NewTable(kFormats, kFormats, L"Report.Formats", true, 16), false);
    RegisterTable(NewTable(kCurrentReports, kCurrentReports, L"Reports.Current", true, 16), false);
}

void BOpts::GetFilePath(wxString& path, bool fallback, const wxString& name) const {
    const wxString file = name.empty() ? wxString("opts.xml") : name;
    wxString folder;
    GetDataDir(folder, false);
    path = folder + file;
    // The resources path is given without checking that a file is there, so the caller must be
    // ready for a missing one.
    if (fallback && !wxFileExists(path)) path = GetResourcesFolder() + file;
}

// Replaces path with the data folder and a file name: 0 gives opts.xml, 2 gives opts2.xml.
void GetOptionsFileName(wxString& path, int n) {
    GetDataDir(path, false);
    if (n == 0)
        path += "opts.xml";
    else
        path += wxString::Format("opts%d.xml", n);
}
