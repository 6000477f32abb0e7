// The report formats (which template renders a record type) and each type's default report.
#include "corekit/services/BOpts.h"
#include "corekit/services/Failure.h"

namespace {
constexpr const char* kFile = "Corekit/BOpts.cpp";

// Each format added takes the next number as its Sort, so formats keep their order of registration.
int& FormatCounter() {
    // One count serves the whole process, not each BOpts. It starts at 0 and is raised before use,
    // so the first format added gets Sort 1.
    static int counter = 0;
    return counter;
}

// Offered means the record type matches and the subtype is 0. Subtype variants are left out here
// and reached only through FindReportVariant. GetReportNames and GetReportFileName must share this
// test, or a position in the name list would pick another template.
bool IsOffered(const BData& format, const wxString& schemaName) {
    return format.GetStringValue(BOpts::kFormatSchemaName) == schemaName && format.GetInt(BOpts::kFormatSubtype) == 0;
}
}  // namespace

// The minus on kFormatSystem sorts that field downwards. Report indexes count along this order, so
// changing the keys changes which format an index means.
void BOpts::SortFormats() {
    // System formats first, then by Sort, Name and Type.
    Formats().SortTable({-kFormatSystem, kFormatSort, kFormatName, kFormatType});
}

void BOpts::AddReportFormat(const wxString& name, const wxString& schemaName, int type, const wxString& file,
                            int system, int subtype) {
    BData format(this, FindSchema(kFormats));
    if (!format.IsValid()) {
        SAssert(false, kFile, 113, __DATE__);
        return;
    }
    format.SetString(kFormatName, name);
    format.SetString(kFormatSchemaName, schemaName);
    format.SetInt(kFormatType, type);
    format.SetString(kFormatFile, file);
    format.SetInt(kFormatSystem, system);
    format.SetInt(kFormatSort, ++FormatCounter());
    format.SetInt(kFormatSubtype, subtype);
    BData formats = Formats();
    formats.Touch();
    // The table holds record ids, so the fields set above stay in the format record itself.
    formats.TableAppend(format.GetId());
    SortFormats();
}

bool BOpts::HasSystemFormats() const {
    BData formats = Formats();
    for (int i = 0; i < formats.TableSize(); ++i)
        if (BData(formats.GetDb(), formats.TableGetAt(i)).GetInt(kFormatSystem) != 0) return true;
    return false;
}

// Names are appended and the vector is not cleared. A name's place among those added here is the
// index that GetReportFileName takes.
void BOpts::GetReportNames(const wxString& schemaName, std::vector<wxString>& names) const {
    BData formats = Formats();
    for (int i = 0; i < formats.TableSize(); ++i) {
        BData format(formats.GetDb(), formats.TableGetAt(i));
        if (IsOffered(format, schemaName)) names.push_back(format.GetStringValue(kFormatName));
    }
}

// A record type without an entry answers 0, the index of its first offered format.
int BOpts::GetCurrentReport(const wxString& schemaName) const {
    BData current(const_cast<BOpts*>(this), GetTable(kCurrentReports));
    for (int i = 0; i < current.TableSize(); ++i) {
        BData entry(current.GetDb(), current.TableGetAt(i));
        if (entry.GetStringValue(kFormatSchemaName) == schemaName) return entry.GetInt(kCurrentIndex);
    }
    return 0;
}

// Keeps one entry per record type: an existing one is updated and a new one appended only when
// none matches. The index is stored unchecked.
void BOpts::SetCurrentReport(const wxString& schemaName, int index) {
    BData current(this, GetTable(kCurrentReports));
    for (int i = 0; i < current.TableSize(); ++i) {
        BData entry(this, current.TableGetAt(i));
        if (entry.GetStringValue(kFormatSchemaName) == schemaName) {
            entry.SetInt(kCurrentIndex, index);
            return;
        }
    }
    BData entry(this, FindSchema(kCurrentReports));
    if (!entry.IsValid()) {
        SAssert(false, kFile, 190, __DATE__);
        return;
    }
    entry.SetString(kFormatSchemaName, schemaName);
    entry.SetInt(kCurrentIndex, index);
    current.Touch();
    current.TableAppend(entry.GetId());
}

// The first format in table order with this name and subtype wins; the record type is not
// compared. Without a match, file keeps what the caller put there.
void BOpts::FindReportVariant(const wxString& name, int subtype, wxString& file) const {
    BData formats = Formats();
    for (int i = 0; i < formats.TableSize(); ++i) {
        BData format(formats.GetDb(), formats.TableGetAt(i));
        if (format.GetStringValue(kFormatName) == name && format.GetInt(kFormatSubtype) == subtype) {
            file = format.GetStringValue(kFormatFile);
            return;
        }
    }
}

wxString BOpts::GetReportFileName(wxString& file, const wxString& schemaName, int index, int subtype,
                                  int& kind) const {
    BData formats = Formats();
    int counted = 0;
    for (int i = 0; i < formats.TableSize(); ++i) {
        BData format(formats.GetDb(), formats.TableGetAt(i));
        if (!IsOffered(format, schemaName)) continue;
        // Counts offered formats only. With offered rows 0, 2 and 5 and index 1, row 0 is passed
        // at count 0 and row 2 is taken at count 1.
        if (counted++ != index) continue;
        file = format.GetStringValue(kFormatFile);
        const int type = format.GetInt(kFormatType);
        kind = (type == 1 || type == 2) ? type : 0;
        // The base template is already in file, so it remains the answer when a system format has
        // no variant for the subtype.
        if (subtype > 0 && format.GetInt(kFormatSystem) != 0)
            FindReportVariant(format.GetStringValue(kFormatName), subtype, file);
        return file;
    }
    if (subtype > 0)
        SLog(L"GetReportFileName: Could not find type specific report - defaulting to subtype zero");
    file = "File Not Found";
    return file;
}
