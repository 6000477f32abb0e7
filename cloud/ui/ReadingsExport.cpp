/*
 * Saves the readings list, as the page shows it, to a file the user picks. The list supplies both
 * the columns and the rows, so the recipe argument is not used, and the handler answers true on
 * every path.
 */
#include "cloud/ReadingsText.h"
#include "cloud/ui/BrewDayReadings.h"
#include "corekit/data/BStream.h"
#include "corekit/services/AtomicFile.h"
#include "corekit/services/BResource.h"
#include "corekit/services/MessageBox.h"
#include "corekit/ui/Questions.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanel.h"
#include "documents/LastFileFolder.h"
#include "recipe_editor/ReadingsCommands.h"

namespace brew_day_readings {
namespace {
constexpr int kTitleMenu = 7364;
constexpr int kCsvWildcard = 8837;
}  // namespace

bool ExportReadings(int, SPanel* pane, BData*) {
    SListCtrl* list = readings::List(pane);
    if (!list || !list->GetColumns()) return true;
    const FileChoice choice = AskFileChoice(QuestionKind::SaveFile, ResourceMenuName(kTitleMenu),
                                            ResourceText(kCsvWildcard), GetLastFileFolder(), pane, "filedlg");
    // Runs before the test of ok, so the folder is stored whether or not a file was chosen.
    SetLastFileFolder(choice.folder);
    if (!choice.ok) return true;
    // Written beside the file and renamed over it: a failed write leaves an older file whole.
    const bool written = WriteFileAtomically(choice.path, [list](const wxString& temporaryPath) {
        BStream out;
        if (!out.Open(temporaryPath, BStream::ModeWrite, BStream::FormatText)) return false;
        WriteReadingsText(*list->GetColumns(), list->GetTable(), out);
        out.Close();
        // Asked after Close, once all the text has been handed over. A false answer, here or from
        // Open, reports the write as failed.
        return !out.WriteFailed();
    });
    if (!written) MessageBox("Could not open file for writing to save report", "Message", MessageBoxStyle::Ok, pane);
    return true;
}

}  // namespace brew_day_readings
