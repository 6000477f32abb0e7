// The report formats of the reports page: adding, editing and deleting the user's formats in the
// working record's Reports table, and bringing their template files into the reports folder.
#include <optional>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "app/KWOptionsPairs.h"
#include "app/OptionsPages.h"
#include "app/ReportFileExists.h"
#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Folders.h"
#include "corekit/services/MessageBox.h"
#include "corekit/ui/HtmlDialog.h"
#include "corekit/ui/Questions.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanel.h"

namespace optionspages {
namespace {
// Lets the user manage report formats and their template files. Adding and editing both go through
// EditFormat, which accepts a format only when its file is in the reports folder; afterwards the
// working record's table is changed first and the list control is reloaded from it. Import and
// export run inside the format dialog and copy files at once, so cancelling that dialog does not
// undo the copy.
constexpr int kTemplateMissing = 8329;
constexpr int kFileMessage = 8606;
constexpr int kFileWildcard = 8607;
constexpr int kOverwriteQuestion = 10142;
constexpr int kReplaceLabel = 8690;
constexpr int kKeepLabel = 8259;

wxString FormatTitle() { return ResourceText(kReportFormat, Fid::ResShortName); }

// Opens the table the record links to. The link may lead to no table, so callers test IsTable
// before they use it.
BData ReportsTable(const BData& record) { return BData(record.GetDb(), record.GetLink(OptsField::Reports)); }

// Null when the pane has no such control or it is of another type, so callers test the result.
SListCtrl* ReportsList(SPanel* pane) { return dynamic_cast<SListCtrl*>(SPanel::FindControl(pane, OptsField::Reports)); }

// Edits the format until its template file is in the reports folder, giving the user one more try
// after the first refusal. False after Cancel or a second refusal.
bool EditFormat(SPanel* pane, BData& format) {
    // What the user entered stays in the format between the rounds, so the second dialog opens
    // with the refused values. The message also follows the second refusal.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!format.EditInDialog(pane, kReportFormat, FormatTitle(), false)) return false;
        if (ReportFileExists(format.GetStringValue(ReportsField::File))) return true;
        MessageBox(ResourceText(kTemplateMissing), "Message", MessageBoxStyle::Ok, pane);
    }
    return false;
}

// The file dialogs start in the user's documents with the format's file name.
wxString ProposedFile(const BData& format) {
    wxString folder;
    GetUserDocumentsDir(folder);
    return wxFileName(folder, format.GetStringValue(ReportsField::File)).GetFullPath();
}

// Callers append the file name directly, so the path has to end with its separator.
wxString ReportsFolder() {
    wxString folder;
    GetReportsDir(folder);
    return folder;
}

}  // namespace

// The dialog needs a record to edit, so the format is created first and joins the table only once
// it is accepted. After a cancel it is deleted, or it would stay in the database with nothing
// referring to it.
bool OnAddReport(int, SPanel* pane, BData* record) {
    BData reports = ReportsTable(*record);
    if (!reports.IsTable()) return false;
    BData format(record->GetDb(), record->GetDb()->NewRecordById(kReportFormat));
    if (!EditFormat(pane, format)) {
        format.Delete();
        return true;
    }
    reports.TableAddItem(format.GetId());
    if (SListCtrl* list = ReportsList(pane)) {
        list->Reload();
        // The new format was added last, so after the reload it is the last row.
        list->SelectItem(list->GetItemCount() - 1, true);
    }
    return true;
}

// The user edits a duplicate, so a cancelled or refused edit leaves the chosen format untouched.
// On success the values are copied back into the original record, which keeps its id and thus its
// place in the table. The duplicate is deleted either way.
bool OnEditReport(int, SPanel* pane, BData* record) {
    SListCtrl* list = ReportsList(pane);
    // Zero stands for no list or no selection. Past the next check list is therefore not null.
    const int selected = list && list->GetFirstSelected() >= 0 ? list->GetSelectedRecord() : 0;
    if (!selected) return true;
    BData chosen(record->GetDb(), selected);
    BData copy(record->GetDb(), chosen.Duplicate());
    if (EditFormat(pane, copy)) {
        chosen.CopyFrom(copy.GetId());
        list->Reload();
        list->SelectRecord(selected, true);
    }
    copy.Delete();
    return true;
}

// Takes the selected format out of the table without asking. Its template file stays in the
// reports folder, where another format may use it.
bool OnDeleteReport(int, SPanel* pane, BData* record) {
    BData reports = ReportsTable(*record);
    if (!reports.IsTable()) return false;
    SListCtrl* list = ReportsList(pane);
    const int selected = list && list->GetFirstSelected() >= 0 ? list->GetSelectedRecord() : 0;
    if (!selected) return true;
    reports.TableDeleteItem(selected);
    list->Reload();
    return true;
}

// Copies the chosen file into the reports folder under its own name and stores just that name,
// without a folder, in the format. The field is set only after the copy succeeded, so it does not
// name a file that failed to arrive.
bool OnImportReportTemplate(int, SPanel* pane, BData* record) {
    const std::optional<wxString> chosen = AskOpenFile(ResourceText(kFileMessage), ResourceText(kFileWildcard),
                                                       ProposedFile(*record), pane);
    if (!chosen) return true;
    const wxString name = wxFileName(*chosen).GetFullName();
    const wxString target = ReportsFolder() + name;
    // Has to come before CopyTold, which overwrites an existing file without asking.
    if (wxFileExists(target) &&
        HtmlMessageBox(ResourceText(kOverwriteQuestion), ResourceText(kReplaceLabel).wc_str(),
                       ResourceText(kKeepLabel).wc_str()) != MessageBoxStyle::Ok)
        return true;
    if (!CopyTold(*chosen, target, pane)) return true;
    record->SetString(ReportsField::File, name);
    ShowField(pane, *record, ReportsField::File);
    return true;
}

bool OnExportReportTemplate(int, SPanel* pane, BData* record) {
    const std::optional<wxString> chosen = AskSaveFile(ResourceText(kFileMessage), ResourceText(kFileWildcard),
                                                       ProposedFile(*record), pane);
    // The result of the copy is not needed: CopyTold reports a failure itself, and the format does
    // not change on export.
    if (chosen) CopyTold(ReportsFolder() + record->GetStringValue(ReportsField::File), *chosen, pane);
    return true;
}
}  // namespace optionspages
