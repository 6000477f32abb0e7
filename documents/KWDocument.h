#pragma once
#include <array>
#include <chrono>
#include <functional>
#include <set>
#include <vector>
#include <wx/string.h>

#include "corekit/data/BDb.h"
#include "corekit/data/BStream.h"
#include "corekit/data/SListColumns.h"
#include "corekit/ui/SDocument.h"
#include "corekit/ui/SCalendarEntry.h"
#include "documents/CalendarDays.h"
#include "documents/DocumentCloud.h"
#include "documents/DocumentBuilders.h"
#include "exchange/BeerXmlReader.h"
#include "exchange/BeerXmlWriter.h"

class DocumentCloud;
class DocumentFrame;
class SListCtrl;
class SPanel;
class SView;
class wxGauge;
class wxProgressDialog;
class wxObject;
class wxSizer;
class wxSplashScreen;
class wxZipInputStream;
class wxZipOutputStream;
class wxWindow;

constexpr int kColumnSetCount = 29;

// The one application document. It embeds the database of the running program: every record
// type, root table and record lives there and dies with the document. Construction registers
// the record types in their fixed order (the document's own, the builders handed in by higher
// layers at their places), creates the 25 root tables, the column sets and the report formats.
class KWDocument : public SDocument {
public:
    // dataFolder: the library's folder (ends with '/'); empty takes GetDataDir. Construction
    // runs Init; the library itself loads with LoadData.
    KWDocument(const DocumentBuilders& builders, const wxString& dataFolder);
    ~KWDocument() override;

    BDb& GetDb() { return m_db; }
    const wxString& GetDataFolder() const { return m_dataFolder; }
    // The document whose library holds the record; null for a record of no library.
    static KWDocument* Of(const BData& record);

    // Set when the data folder or its Reports/ could not be created: the main frame then closes
    // at its first idle. Process-wide.
    static bool StartupFailed();
    static void SetStartupFailed(bool failed);

    // The steps of start-up.
    void Init();
    void DeleteClipboardFile();
    wxString GetClipboardPath() const { return m_dataFolder + "Clipboard.kwmx"; }
    // Makes the file's recipe the default recipe new recipes copy; with fallback a missing file
    // is looked for among the shipped files.
    void ReadDefaultRecipe(const wxString& path, bool fallback);
    void Setup();
    void RegisterUnitSettings();
    void RegisterSchemas();
    void CreateRootTables();
    void LoadListColumns();
    void SaveListColumns();
    void RegisterReportTemplates();
    void ApplyLanguageFileOption();
    void LoadColorBitmaps();

    // A root table whose items this build cannot read (no record type of them is registered:
    // the calculators' Tools, the cloud tables before the cloud layer). The loader and the
    // savers leave its file untouched, so nothing another build wrote into it is ever dropped.
    bool IsRootTableOfThisBuild(int tableId) const { return m_foreignRootTables.count(tableId) == 0; }

    // The column set the document gives record type typeId (null for a type without one).
    SListColumns* GetColumnSet(int typeId);

    // The report and BeerXML template folders, searched in order: the program's Reports/,
    // then the data folder's. An existing absolute path is used as it is.
    bool FindReportFile(const wxString& fileName, wxString& path) const;

    // Loading and saving the library (KWDocumentLoad.cpp, KWDocumentSave.cpp).
    void LoadData();
    void LoadWithSplash();
    void LoadRootTable(int table, wxGauge* gauge);
    void SaveAll() { SaveAllTables(); }
    void SaveAllTables();
    void AutoSave();
    // Restarts the frame's autosave timer (after the autosave options changed).
    void ResetAutoSave() override;
    bool ShowStartupNotice();
    // A root table that failed to load while its file exists: no save ever writes over that
    // file (the brewer's data may still be in it).
    bool IsTableHeldBack(int tableId) const;
    // Copies kept beside the files of tables held back, written by the last SaveAllTables.
    const std::vector<wxString>& GetUnsavedCopies() const { return m_unsavedCopies; }

    // User files (KWDocumentExchange.cpp): BeerXML through the templates of the report folders,
    // comma-separated text of a list.
    bool WriteBeerXml(BData& record, BStream& out, bool withDeclaration);
    bool WriteBeerXmlFolder(BData& folder, BStream& templateStream, BStream& out);
    void WriteXmlTable(BStream& out, int groupLabelId, BData& table);
    BeerXmlRead ReadBeerXml(BData& folder, const wxString& path, wxProgressDialog* progress);
    void WriteCsv(SListCtrl* list, BStream& out);

    // Opens the record's report view (value: the report index) through the dispatcher.
    bool ShowRecordView(BData& record, int value);

    int FindToolRecord(int toolTypeId);
    void CleanRecipeFolder(BData& folder);

    void SetCloud(DocumentCloud* cloud) { m_cloud = cloud; }

    // SDocument.
    void GoBackInView(SView* view) override;
    bool HandlesBackInView(SView* view) override;
    bool SaveFile(BData& table, const wxString& fileName) override;
    bool GetRecordSummary(BData& record, wxArrayString& keys, wxArrayString& values) override;

    // Command execution and undo: every performed command turns itself into its inverse, and
    // every step is logged in its table file at once (KWDocumentExecute*.cpp, KWDocumentMove.cpp).
    bool ExecuteCommand(BCommand* cmd) override;
    // Updates every view with the command as hint, then refills the frame's folder tree. The
    // base's RefreshViews(bool) redisplays units and stays callable.
    using SDocument::RefreshViews;
    void RefreshViews(BCommand* hint);
    void MarkRecipeTableDirty(const BData& record);
    // Closes, without committing them, the views of a record being deleted (a folder's items
    // too); true when a view of the record itself was closed.
    bool CloseViewsOf(BDb* db, int record, bool cloud);
    // Edits a duplicate of the current record in a modal dialog; OK submits it as an edit commit.
    bool EditLibraryRecordInDialog(BCommand* cmd);
    // True when an item of the list is the folder or holds it at any depth.
    bool ContainsFolder(const BData& list, int folder) const;

    // The archive list (KWDocumentArchiveList.cpp).
    void CopyArchivedToClipboard(BCommand* cmd);
    void DeleteArchiveEntries(BCommand* cmd);
    void OpenArchivedRecipe(BCommand* cmd, int entry);

    // The clipboard file (KWDocumentClipboard.cpp); GetClipboardPath is above.
    bool CopyToClipboardFile(BData& table);
    bool CanPaste(int clipboardTypeId, int targetType) const;
    // Reads the clipboard into the table; its size, 0 without a clipboard file.
    int ReadClipboardFile(BData& table);

    // The folder text of an archived recipe: "/A/B/" for folder B in folder A of the recipes,
    // "<file>://..." inside a list of an opened file (KWDocumentFolders.cpp).
    wxString GetFolderPath(SView* view, int folder);
    bool FindFolderPath(const BData& root, int folder, wxString& path) const;

    // Inventory, shopping list and recipe tools (Inventory*.cpp, ShoppingList*.cpp,
    // KWDocumentInventory*.cpp, KWDocumentRecipeTools.cpp). The handlers taking a command answer as
    // ProcessCommand does: true, the document owns the command (kept on the undo list or freed).
    bool AddToInventory(BCommand* cmd);
    bool AddToShoppingList(BCommand* cmd);
    bool RecipeToolCommand(BCommand* cmd);
    // The inventory view's list: its table, its refresh callback (SView::UpdateCallback) and its
    // filter (a BFilterFunc whose user data is the database).
    static void BuildInventoryList(BDb* db, int inventoryTable);
    static void RefillInventoryList(BDb* db);
    static bool FilterInStock(int record, void* db);
    // The matching rules: the library record of an ingredient, the shopping item of an
    // ingredient, the library record of a shopping item; 0 for none.
    static int FindLibraryMatch(BDb* db, int libraryTable, const BData& record);
    static int FindShoppingItem(BDb* db, const BData& ingredient);
    static int FindLibraryItemForShopping(BDb* db, const BData& shopItem);
    static int GetShoppingKind(const BData& ingredient);
    static void FillShoppingItem(BData& shopItem, const BData& ingredient, const wxString& recipeName);
    static void SetShoppingAmount(BData& shopItem, const BData& ingredient);
    static void AdjustShoppingAmount(BData& shopItem, const BData& ingredient, bool add);
    static void BuyShoppingItem(BData& shopItem, BData& libraryRecord, bool buy, double savedPrice);
    // The undoable inventory and shopping commands; ExecuteCommand runs them for perform, undo
    // and redo alike (the command's saved values tell which).
    bool SubtractRecipeFromInventory(BCommand& cmd);
    bool AddRecipeToShoppingList(BCommand& cmd);
    bool CeilShoppingAmounts(BCommand& cmd);
    bool SetPrice(BCommand& cmd);
    bool MoveShoppingToInventory(BCommand& cmd);
    // Hands an adjusted recipe back to the open editor form the tool worked for: through the
    // recipe editor's hook (SetCommitToolResultHook) when attached, else into the form's copy.
    void CommitToolResult(SPanel* form, BData& adjusted, BCommand& cmd);
    // Keyword search, list filters, the brew calendar and the small commands beside the views
    // (KWDocumentSearch.cpp, KWDocumentSearchPage.cpp, KWDocumentFilters.cpp, KWDocumentCalendar.cpp,
    // KWDocumentSideCommands.cpp, KWDocumentExchangeCommands.cpp, RefractometerDialog.cpp).
    // Cut at commas, each piece trimmed, empty pieces dropped; duplicates stay.
    static std::vector<wxString> SplitKeywords(const wxString& text);
    // Raises the counter of every keyword found in the text, ignoring case (keywords upper-cased).
    static void CountKeywordHits(const wxString& text, const std::vector<wxString>& upperKeywords,
                                 std::vector<int>& counters);
    // How many of the keywords a recipe holds (name, style, and with 8881 its ingredients).
    static int ScoreRecipe(const BData& recipe, const BData& search, const std::vector<wxString>& keywords);
    // Appends the folder's matching recipes to the results, depth first; writes each visited
    // recipe's folder path.
    static void SearchFolder(const BData& folder, BData& results, const BData& search,
                             const std::vector<wxString>& keywords, const wxString& path);
    static void RunKeywordSearch(BDb* db, BData& results);
    // The refresh hook of the search results view (SView::updateCallback).
    static void RefillSearchResults(BDb* db);
    // List filters (BFilterFunc): the search results take every record; the style lists take
    // the styles of the guides option 7547 names. FilterStyleGuide's user data is the BDb*.
    static bool FilterAcceptAll(int record, void* userData);
    static bool FilterStyleGuide(int record, void* db);
    // The search page (template 8894), attached with AttachSearchPage.
    static wxSizer* LayoutSearchPage(SPanel* panel, BData* record, int flags);
    static void OnSearchPageUpdate(SPanel* panel, BData* record, int fieldId);
    static void AttachSearchPage();
    // The brew calendar's entry provider (SCalendarEntries) and its steps: one entry per day,
    // and only for the days from `from` to `to`.
    static void GetCalendarEntries(BDb* db, SCalendarEntryList& entries, const wxDateTime& from, const wxDateTime& to);
    static void AddNoteEntries(SCalendarEntryList& entries, const BData& note, const CalendarDays& shown);
    static void AddFolderRecipeEntries(BDb* db, const BData& folder, SCalendarEntryList& entries,
                                       const CalendarDays& shown);
    static void AddRecipeEntries(SCalendarEntryList& entries, BData& recipe, const CalendarDays& shown);
    static void AddEntryRange(SCalendarEntryList& entries, const BData& recipe, CalendarDay first, CalendarDay last,
                              const CalendarBand& band, const CalendarDays& shown);
    // Prints the record's report through a hidden preview made once.
    bool PrintRecord(BData& record, int report);
    // Command handlers: true when the document took the command (kept or freed), false when it
    // stays the caller's.
    bool ShiftCalendar(BCommand* cmd);
    bool ClearShoppingList(BCommand* cmd);
    bool SendExchangeRecord(BCommand* cmd);
    bool ShareLibraryRecord(BCommand* cmd) { return SendExchangeRecord(cmd); }
    void ExchangeDataDialog(wxWindow* parent, int viewType);
    void ShowExchangeDialog(wxWindow* parent, int viewType) { ExchangeDataDialog(parent, viewType); }
    // The recipe folder named by option 7897, made when missing.
    int GetOptionFolder();
    // The refractometer calculator over the readings: the corrected gravity, 0 when cancelled or
    // when this build has no refractometer calculator.
    double RefractometerDialog(wxWindow* parent, bool finalReading, double gravityBefore, double measuredGravity);
    // Makes this document's dialog the recipe model's refractometer hook.
    void AttachRefractometerDialog();
    void DetachRefractometerDialog();
    // The command dispatcher and the opening of views (KWDocumentDispatch*.cpp,
    // KWDocumentOpen*.cpp). Answering true, the document owns the command and ends with it kept
    // (undo list, editor, tool or calendar view) or freed; answering false, the caller keeps it.
    bool ProcessCommand(BCommand* cmd) override;
    void SelectAll(BCommand* cmd);
    void RefreshCloud();
    // The About page of the options dialog, through the hook its layer sets; false without it.
    bool ShowAbout();
    static void SetAboutHook(std::function<void()> hook);
    // The frame a command came from, else the document's; null when neither is a DocumentFrame.
    DocumentFrame* GetFrameOf(const BCommand& cmd) const;
    // The cloud folder the view shows; 0 outside the cloud list.
    int GetCurrentCloudFolder(SView* view) { return CurrentCloudFolder(view); }
    bool OpenRecord(BCommand* cmd);
    bool OpenRecordEditor(BCommand* cmd);
    bool EditNewRecordInDialog(BCommand* cmd);
    bool EditInventoryRecord(BCommand* cmd);
    bool OpenTableView(BCommand* cmd);
    bool OpenRecordView(BCommand* cmd);
    bool OpenToolView(BCommand* cmd);
    bool OpenCalendarView(BCommand* cmd);
    // 0 same tab, 1 new tab, 2 own window: the option's value turned by the modifier and the
    // commands that force a placement.
    int GetOpenMode(const BCommand& cmd, int optionId) const;
    void PlaceView(SView* view, BCommand& cmd, int optionId);
    void AdjustFolderOpenMode(BCommand& cmd, int& mode);
    void SetListAccelerators(SView* view);

    // Command enabling (KWDocumentEnable*.cpp). Sets the event's enabled state, and a recipe
    // editor's page button's selected state, from the command and the views; answers false when
    // only the edited template's own handler may have decided, so that the caller can.
    bool UpdateCommandUI(BCommand* cmd, wxUpdateUIEvent& event) override;
    // False for the commands this build cannot carry out: calculators whose record type is not
    // registered, and the cloud commands and those that fetch from the maker's server while no
    // cloud layer is attached. They are disabled everywhere until their layer arrives.
    bool IsCommandOfThisBuild(int id) const;

    std::vector<wxString> reportFolders;
    int clipboardType = 0;
    wxObject* printPreview = nullptr;  // created on first print; owned

    // User files through their dialogs: opening a file as a list of its own, importing an older
    // file, exporting a list or selection, the comma-separated export of a list
    // (KWDocumentFileDialogs.cpp, KWDocumentFiles.cpp, KWDocumentExportList.cpp). The command
    // handlers answer as ProcessCommand does.
    bool OpenFileDialog(BCommand* cmd);
    // Takes the command: it shows the file's folder, or it is freed. True when the file opened.
    bool OpenFile(BCommand* cmd, const wxString& path, bool showProgress);
    // Reads an older file into the table and names it; on failure the table is deleted.
    bool ImportFile(BData& table, const wxString& path, const wxString& folderName, bool showProgress);
    bool ImportExportDialog(BCommand* cmd);
    // The save dialog of an export; true when the file was written.
    bool ImportExportFileDialog(BCommand* cmd, BData& table);
    bool ExportList(BCommand* cmd);
    // SaveFile for an older-format file.
    bool SaveLegacyFile(BData& table, const wxString& path);

    // Replacing the library (an import, a table recovery, a zip restore): while a scope of this
    // kind lives, autosave writes nothing, so no half-replaced table reaches disk.
    class LibraryReplaceScope {
    public:
        explicit LibraryReplaceScope(KWDocument& doc) : m_doc(doc) { ++m_doc.m_libraryReplaceDepth; }
        ~LibraryReplaceScope() { --m_doc.m_libraryReplaceDepth; }
        LibraryReplaceScope(const LibraryReplaceScope&) = delete;
        LibraryReplaceScope& operator=(const LibraryReplaceScope&) = delete;

    private:
        KWDocument& m_doc;
    };
    bool IsReplacingLibrary() const { return m_libraryReplaceDepth > 0; }

    // updates and add-ons (KWDocumentUpdates.cpp, KWDocumentAddOns.cpp). Every transfer goes
    // through the cloud layer; without it nothing is sent and the requests fail quietly.
    // Asks for the maker's version file; its answer comes back later as command 8960.
    void RequestVersionCheck(bool userAsked);
    void CheckForUpdates(bool userAsked) { RequestVersionCheck(userAsked); }
    // Command 8960: tells the user of a newer version; a check nobody asked for stays silent
    // unless there is one. True when a newer version was announced.
    bool CompareVersion(BCommand* cmd);
    // Command 8962: keeps a downloaded installer in the reports folder and says where it lies;
    // nothing downloaded is ever run. Always true.
    bool DownloadInstaller(BCommand* cmd);
    void ConfirmInstall(const wxString& installerPath);
    // With one chance in n: the maker's news, shown when newer than the last shown.
    bool CheckNews(int n);
    // Downloads an add-on file (a bare file name of the download folder, or a full address) into
    // the data folder's "Updates/"; localName, when given, names the local copy. False when the
    // name could reach outside that folder, the folder cannot be made or the download fails.
    bool DownloadFile(const wxString& source, wxString& localPath, const wxString& localName = {});
    // The download itself, for names already checked: into "Updates/" + localName, replacing a
    // file of that name only once the transfer succeeded.
    bool FetchIntoUpdates(const wxString& source, const wxString& localName, wxString& localPath);
    bool GetAddOnList(std::vector<wxString>& names, std::vector<wxString>& files, std::vector<int>& categories);
    // Merges the add-on table file into the library table of that type (install), or deletes the
    // library records still equal to one of its records (the brewer's changed ones stay).
    bool InstallAddOn(const wxString& path, int tableType, bool install);
    // The add-on page of the options dialog, through the hook its layer sets, filtered to the
    // table type (0 leaves the filter as it is); the views are refreshed afterwards. False
    // without the hook.
    bool ShowAddOns(int tableType);
    bool ShowAddOns(BDb* db, int tableId);
    // The hook gets the filter position to set, -1 for none.
    static void SetAddOnsHook(std::function<void(int filterIndex)> hook);
    // Recovery of table backups and the import of the previous version (KWDocumentRecovery.cpp,
    // TableBackups.cpp, KWDocumentImportOld.cpp, OldOptions.cpp, MergeOldTable.cpp,
    // TableViews.cpp).
    void RecoverDialog(BCommand& cmd);
    // Puts the present table aside under saveName in the data folder, then replaces it by the
    // backup copy of that name in the application data folder. False, with the table as it was,
    // when the name is refused, a view of the table stays open, or the copy cannot be written or
    // read (each reported).
    bool RestoreTableBackup(int tableType, const wxString& backupName, const wxString& saveName);
    void ImportPreviousVersion(bool automatic);
    // Copies the options a previous version's opts.xml holds into the running options; false
    // when the file cannot be read (nothing copied).
    bool ReadOldOptions(const wxString& oldFolder);
    // Merges the previous version's table of that type into the running root table: of a pair
    // the later modification wins. False when the old table is unreadable or empty, the table is
    // not of this build, or a view of it refused to close; the running table is then unchanged.
    bool MergeOldTable(const wxString& oldFolder, BDb& db, int tableType);
    // Closes the views that show records of the root table, asking each as on any close; false
    // as soon as one stays open.
    bool CloseViewsOfTable(int tableType);
    // Empties the root table (each removal logged) and moves the items of source into it, from
    // the last to the first. The undo and redo lists are dropped.
    void ReplaceRootItems(BData& root, BData& source);
    // Told of the options after passwords may have come in from a previous version, so that the
    // layer that keeps secrets takes them; nothing happens without it.
    static void SetSecretOptionsHook(std::function<void(const BData&)> hook);
    // Data folder: the start-up checks at the main frame's first idle and the move of the library
    // to another folder (KWDocumentStartup.cpp, KWDocumentDataFolder.cpp, DataFolderCopy.cpp).
    // The zip backup offered before a move and the import of the previous version's library on
    // the first start are reached through these slots (tests replace them); an empty slot offers
    // no backup, imports nothing.
    std::function<void(BCommand& cmd)> backupBeforeMove = [this](BCommand& cmd) { BackupDialog(&cmd, false); };
    std::function<void(bool automatic)> importPreviousVersion = [this](bool automatic) {
        ImportPreviousVersion(automatic);
    };
    void OnStartup();
    // The one offer to move the library into the application data folder.
    void CheckDataFolderChange();
    // Command 8477: the user picks another data folder.
    void ChangeDataDirectory();
    // Asks the views to close, saves what the exit would save, copies source into target (given
    // a trailing '/') and makes target the data folder of the next start. False, with "Directory"
    // as it was, when a view stayed open (nothing copied) or anything could not be copied (the
    // failures told); the program then goes on.
    bool CopyDataFolder(const wxString& source, wxString& target);
    // Zip backup and restore (KWDocumentZipBackup.cpp, KWDocumentZipRestore.cpp, RestoreSwitch.h).
    // The backup packs the library's files as the exit would save them; a restore checks the
    // whole zip, unpacks it beside the library and switches to it only when every entry came out
    // whole, then ends the program without saving. The dialogs answer false when cancelled or
    // failed; BackupDialog does not take the command.
    bool BackupDialog(BCommand* cmd, bool beforeRestore);
    bool RestoreDialog(BCommand* cmd);
    bool WriteBackup(const wxString& zipPath);
    // The bytes written; 0 and no entry for a missing or unreadable file, -1 when the zip failed.
    wxFileOffset WriteZipEntry(wxZipOutputStream& zip, const wxString& name, wxProgressDialog* progress);
    // False, after telling why, when nothing was restored.
    bool RestoreBackup(const wxString& zipPath, const wxString& folder);
    // The bytes written, -1 when the file could not be written or the entry was damaged.
    wxFileOffset ExtractZipEntry(wxZipInputStream& zip, const wxString& path, wxProgressDialog* progress,
                                 wxFileOffset size);
    // The data folder's files a backup holds, in order: the root tables', opts.xml, DefRecipe.kwopt.
    std::vector<wxString> BackupFileNames();
    // Saves the options and the library as the exit does; nothing once the save flag is cleared.
    void SaveAsAtExit();
    // Cleared by a restore: from then on neither autosave nor the exit writes anything.
    bool SaveFlag() const { return m_saveFlag; }
    void ClearSaveFlag() { m_saveFlag = false; }
    // ---- cloud recipes: the document's side of the cloud list, reaching the cloud layer only
    // through DocumentCloud (KWDocumentCloudRecipes.cpp, KWDocumentCloudLock.cpp,
    // KWDocumentCloudFolders.cpp, KWDocumentCloudCommands.cpp).
    DocumentCloud* GetCloud() const { return m_cloud; }
    // A new Cloud entry in no table for the recipe: its summary, uploaded 1, the folder id and a
    // full copy of the recipe in its link; 0 when none could be made.
    int AddCloudEntry(BDb* db, int recipe, int cloudFolder);
    // Queue the upload of a new or a changed recipe, or the deletion of an entry or folder.
    bool UploadRecipe(BDb* db, int entry);
    // After the service refused the entry's upload: offers to copy its recipe into the local
    // recipes, then asks the service for its lists again.
    bool CopyCloudRecipe(const BData& entry);
    bool UpdateCloudRecipe(BDb* db, int entry);
    bool EditCloudRecipe(BDb* db, int entry) { return UpdateCloudRecipe(db, entry); }
    bool DeleteCloudRecipe(BDb* db, int handle);
    // Empties the target, then adds the linked recipe of each selected entry and a new local copy
    // of each selected cloud folder.
    bool CollectCloudRecipes(BData& selection, BData& target);
    // The form fields of a recipe upload and the file holding the entry's recipe.
    bool PrepareRecipeUpload(DocumentCloud::Request& request, const BData& entry);
    // The edit lock of a cloud recipe, asked and released at once; each waits at most the
    // lock's time-out.
    bool StartCloudEdit(const BData& entry);
    bool CancelCloudEdit(const BData& entry);
    void CancelCommand(BCommand* cmd) override;
    static std::chrono::milliseconds CloudLockTimeout();
    static void SetCloudLockTimeout(std::chrono::milliseconds timeout);
    // The folders of the cloud list.
    bool ContainsCloudFolder(BDb* db, const BData& list, int cloudFolderId) const;
    // A new local recipe folder of the cloud folder's name holding copies of its recipes, its
    // subfolders copied the same way.
    int CopyCloudFolder(BDb* db, const BData& folder);
    int FindCloudFolderRecord(BDb* db, int cloudFolderId) const;
    void ResetCloudFolderView(BDb* db, int cloudFolderId);

private:
    void CreateDataFolders();
    bool LoadOrdinaryTable(BData& table, wxGauge* gauge);
    void LoadSearchSettings(BData& table, wxGauge* gauge);
    void FirstArchiveScan();
    void KeepUnsavedCopy(BData& table);
    void TellAboutUnsavedCopies();
    void SaveDefaultRecipe();
    void BuildDefaultColumnSets();
    void ReadColumnFiles();
    void RepairColumnSets();
    int CurrentCloudFolder(SView* view);

    // Steps of ExecuteCommand, one per kind of change.
    bool ClearInventoryAmounts(BCommand& cmd);
    bool CopySelectionToClipboard(BCommand& cmd);
    bool DeleteItems(BCommand& cmd);
    bool CommitEdit(BCommand& cmd);
    bool AddItems(BCommand& cmd);
    bool RenameItem(BCommand& cmd);
    bool MoveOrCopy(BCommand& cmd);
    // The cloud variants of the steps above (KWDocumentCloudCommands.cpp).
    bool AddToCloud(BCommand& cmd);
    bool DeleteFromCloud(BCommand& cmd);
    bool CommitCloudEdit(BCommand& cmd);
    bool RenameCloudEntry(BCommand& cmd);
    bool MoveOrCopyCloud(BCommand& cmd, BData& selection, BData& source, BData& destination);
    bool PostCloudLock(const wxString& path, const BData& entry, bool withTime);
    bool IsArchiveList(BCommand& cmd) const;
    // Archives a recipe when the option is on, with the reason text of that id.
    void ArchiveOnOption(const BData& record, int option, int reasonText, const wxString& location);
    DocumentFrame* GetDocumentFrame() const;

    // Declared before the database, which holds pointers to them: the database goes first.
    std::array<SListColumns, kColumnSetCount> m_columnSets;
    BDb m_db;
    DocumentBuilders m_builders;
    wxString m_dataFolder;
    std::set<int> m_foreignRootTables;
    std::set<int> m_failedTables;  // root tables that loaded from no file
    std::vector<wxString> m_unsavedCopies;
    bool m_autoSaveTurn = false;  // false: the recipes' turn
    wxSplashScreen* m_splash = nullptr;
    DocumentCloud* m_cloud = nullptr;
    // Cloud entries whose editor stored a change since their lock was granted: that upload ends
    // the edit, so the editor's later close releases nothing.
    std::set<int> m_cloudEditsStored;
    int m_libraryReplaceDepth = 0;
    bool m_saveFlag = true;
    // Asks every view to close, then closes them and their frames; false at the first refusal
    // (CloseEveryView.cpp: before a zip restore unpacks, before the data folder moves).
    bool CloseEveryView();
    // Steps of the zip restore.
    wxString UnpackToStaging(const wxString& zipPath, const wxString& folder, const std::vector<wxString>& names);
};
