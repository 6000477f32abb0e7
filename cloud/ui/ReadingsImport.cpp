/*
 * Brings readings into the recipe from a web spreadsheet, a hydrometer log or a plain readings
 * file. Each path asks its questions first, then hands the source to a parser that changes the
 * recipe only if it took at least one reading. The parser's result decides what follows: readings
 * taken refresh the page and have their dates checked, and a source without any is reported by
 * name.
 */
#include "cloud/ReadingsText.h"
#include "cloud/ui/BrewDayReadings.h"
#include "corekit/data/BDb.h"
#include "corekit/services/BResource.h"
#include "corekit/services/MessageBox.h"
#include "corekit/ui/HtmlDialog.h"
#include "corekit/ui/Questions.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanel.h"
#include "documents/KWDocument.h"
#include "documents/LastFileFolder.h"
#include "recipe/RecipeSchema.h"
#include "recipe_editor/BrewDayPage.h"
#include "recipe_editor/ReadingImportDialogs.h"
#include "recipe_editor/ReadingsCommands.h"

namespace brew_day_readings {
namespace {
constexpr int kOpenTitleMenu = 7362;
constexpr int kCsvWildcard = 8837;
constexpr int kAskSource = 10073, kSheetButton = 10074, kLogFileButton = 10075;
constexpr int kSheetFailed = 10095;
constexpr int kNoReadings = 10125;
constexpr int kAskReadingsFile = 10099, kOkButton = 8690, kCancelButton = 8259;

// The page shows the readings taken, redraws them on its graph and warns about their dates.
void RefreshAfterImport(SPanel* pane, BData* recipe) {
    SListCtrl* list = readings::List(pane);
    if (!list) return;
    // The list is reloaded and the page updated before the date check, so any warning appears over
    // a page that already shows the new readings.
    list->ReloadKeepSelection();
    brew_day::BrewDayPaneUpdate(pane, recipe, 0);
    FinishReadingsImport(*recipe);
}

// The page follows readings taken; a file that gave none is named to the brewer, whose readings
// stay as they were.
void ShowImported(SPanel* pane, BData* recipe, ReadingsRead read, const wxString& path) {
    if (read == ReadingsRead::Taken) RefreshAfterImport(pane, recipe);
    if (read == ReadingsRead::NoReadings)
        MessageBox(wxString::Format(ResourceText(kNoReadings), path), "Message", MessageBoxStyle::Ok, pane);
}

// The text file the user chooses in the remembered folder, read in the mode; nothing on Cancel.
void ImportTextFile(SPanel* pane, BData* recipe, int mode) {
    const FileChoice choice = AskFileChoice(QuestionKind::OpenFile, ResourceMenuName(kOpenTitleMenu),
                                            ResourceText(kCsvWildcard), GetLastFileFolder(), pane, "filedlg");
    SetLastFileFolder(choice.folder);
    if (choice.ok) ShowImported(pane, recipe, ParseReadingsText(choice.path, recipe, mode), choice.path);
}

// The import's options on the recipe; both dialogs carry the import button's name.
bool EditOptions(SPanel* pane, BData* recipe, int dialogTemplate) {
    return recipe->EditInDialog(pane, dialogTemplate, ResourceShortName(reading_import_dialogs::kSheetDialog), false);
}

void ImportFromSheet(SPanel* pane, BData* recipe) {
    // The options come first because the link is read from the recipe this dialog edits. Leaving
    // the dialog without accepting ends the import before anything is downloaded.
    if (!EditOptions(pane, recipe, reading_import_dialogs::kSheetDialog)) return;
    wxString sheetId, stored;
    if (!GetSheetIdFromLink(recipe->GetStringValue(RecipeField::ReadingsLink), sheetId)) return;
    KWDocument* document = KWDocument::Of(*recipe);
    // The && order matters: the download fills in the stored path, and the parser reads that path
    // only after the download succeeded. No document or a failed download counts as Unread.
    const ReadingsRead read = document && DownloadSheetValues(*document, sheetId, stored)
                                  ? ImportTiltJSON(stored, recipe, true)
                                  : ReadingsRead::Unread;
    // Unread is dealt with here, so ShowImported is left with only Taken or NoReadings.
    if (read == ReadingsRead::Unread)
        ShowHtmlDialog(ResourceText(kSheetFailed), "Kettlewise", pane);
    else
        ShowImported(pane, recipe, read, stored);
}
}  // namespace

bool ImportReadings(int, SPanel* pane, BData* recipe) {
    const wxString sheet = ResourceText(kSheetButton), logFile = ResourceText(kLogFileButton);
    if (HtmlMessageBox(ResourceText(kAskSource), sheet.wc_str(), logFile.wc_str()) == MessageBoxStyle::Ok) {
        ImportFromSheet(pane, recipe);
    } else if (EditOptions(pane, recipe, reading_import_dialogs::kFileDialog)) {
        // Log mode takes its temperature unit, colour and minimum interval from the recipe, which
        // is why the options dialog comes before the file is chosen.
        ImportTextFile(pane, recipe, ReadingsMode::Log);
    }
    return true;
}

bool ImportReadingsFile(int, SPanel* pane, BData* recipe) {
    const wxString ok = ResourceText(kOkButton), cancel = ResourceText(kCancelButton);
    // File mode needs no options dialog: it uses the user's display units and a fixed interval of
    // 60 seconds. After a reading at 12:00:00, one at 12:00:40 is dropped and one at 12:01:10 can
    // be taken.
    if (HtmlMessageBox(ResourceText(kAskReadingsFile), ok.wc_str(), cancel.wc_str()) == MessageBoxStyle::Ok)
        ImportTextFile(pane, recipe, ReadingsMode::File);
    return true;
}

}  // namespace brew_day_readings
