// The document's side of user files: BeerXML and comma-separated text through the exchange
// library, with the document's template folders and progress dialogs.
#include <wx/filename.h>
#include <wx/progdlg.h>

#include "corekit/services/MessageBox.h"
#include "corekit/ui/SListCtrl.h"
#include "documents/DocumentHelpers.h"
#include "documents/KWDocument.h"
#include "exchange/CsvWriter.h"
#include "exchange/ExchangeTexts.h"

namespace {
constexpr int kSavingText = 8188;
}  // namespace

// The leading :: is needed here and in the wrappers below: inside the class the bare name finds
// the member, not the library function.
bool KWDocument::WriteBeerXml(BData& record, BStream& out, bool withDeclaration) {
    return ::WriteBeerXml(record, out, withDeclaration, reportFolders);
}

bool KWDocument::WriteBeerXmlFolder(BData& folder, BStream& templateStream, BStream& out) {
    return ::WriteBeerXmlFolder(folder, templateStream, out);
}

void KWDocument::WriteXmlTable(BStream& out, int groupLabelId, BData& table) {
    ::WriteXmlTable(out, groupLabelId, table, reportFolders);
}

BeerXmlRead KWDocument::ReadBeerXml(BData& folder, const wxString& path, wxProgressDialog* progress) {
    return ::ReadBeerXml(folder, path, DialogProgress(progress));
}

// A null list or one without columns writes nothing and raises no error.
void KWDocument::WriteCsv(SListCtrl* list, BStream& out) {
    if (list && list->GetColumns()) ::WriteCsv(out, list->GetTable(), *list->GetColumns());
}

// The extension alone picks the format, and lowercasing it lets "Beer.XML" take the xml branch.
// True means the file was written.
bool KWDocument::SaveFile(BData& table, const wxString& fileName) {
    const wxString extension = wxFileName(fileName).GetExt().Lower();
    if (extension == "xml") {
        // Nothing to write shows no progress; any report comes after the dialog has gone.
        int problem = BeerXmlWriteProblem(table, reportFolders);
        // Zero means no problem. A nonzero code from the check skips both dialog and write, then
        // reaches the same report as a failed save.
        if (problem == 0) {
            wxProgressDialog* progress = OpenProgressDialog("Saving", ExchangeMessage(kSavingText));
            problem = SaveBeerXmlFile(table, fileName, reportFolders, DialogProgress(progress));
            CloseProgressDialog(progress);
        }
        if (problem != 0) ReportExchangeError(problem);
        return problem == 0;
    }
    // SaveLegacyFile runs its own progress dialog and tells the user of a failure, so nothing is
    // added here.
    if (extension == "kwm") return SaveLegacyFile(table, fileName);
    if (extension == "kwmx") {
        wxProgressDialog* progress = OpenProgressDialog("Saving", ExchangeMessage(kSavingText));
        // The result is held so that the progress dialog closes before the error message opens.
        const bool saved = table.SaveTable(fileName, DialogProgress(progress));
        CloseProgressDialog(progress);
        if (!saved) MessageBox("Error writing file", "Message", wxOK, nullptr);
        return saved;
    }
    // Reached for any other extension, and for a name with none, since GetExt then gives an empty
    // string.
    MessageBox("Writing files of this type not yet completed", "Message", wxOK, nullptr);
    return false;
}
