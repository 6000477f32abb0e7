/*
 * Brings the program up, keeps it running through exceptions and saves on the way out. OnInit
 * wraps Start, which settles the folders, sets the lock file, loads the options and then builds
 * the document and the hidden main frame; later steps use what earlier ones set up, so their order
 * matters. During the run both event entry points go through Guarded, which hands exceptions to
 * ShowException. OnExit saves what the loaded flags allow and removes the lock file, and the
 * destructor empties global hooks before the document goes.
 */
#include "app/KWApp.h"

#include <algorithm>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/html/htmprint.h>
#include <wx/msgdlg.h>

#include "app/AppPageServices.h"
#include "app/FrameHooks.h"
#include "app/KWFrame.h"
#include "app/KWOptionsHooks.h"
#include "app/KWOptionsRun.h"
#include "app/SecretOptions.h"
#include "app/ShellHooks.h"
#include "app/WebHooks.h"
#include "brewing_ui/PageServices.h"
#include "brewing_ui/RecordPages.h"
#include "cloud/CloudClient.h"
#include "cloud/CloudFolderChoices.h"
#include "cloud/CloudLoginHook.h"
#include "cloud/CloudSchemas.h"
#include "cloud/ui/CloudPages.h"
#include "corekit/services/BOpts.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Failure.h"
#include "corekit/services/Folders.h"
#include "corekit/services/MessageBox.h"
#include "corekit/services/NumberFormat.h"
#include "corekit/services/SException.h"
#include "corekit/services/Settings.h"
#include "corekit/ui/AlarmPlayer.h"
#include "corekit/ui/HtmlDialog.h"
#include "corekit/ui/HtmlPrinting.h"
#include "corekit/ui/ImageHandlers.h"
#include "corekit/ui/PaneKeys.h"
#include "corekit/ui/Questions.h"
#include "corekit/ui/STheme.h"
#include "documents/KWDocument.h"
#include "documents/RestoreSwitch.h"
#include "recipe_editor/RecipeEditor.h"
#include "tools/ui/ToolPages.h"

namespace {
enum : int {
    kTextUnknownException = 8667,
    kTextLockQuestion = 9913,
    kTextLockGoOn = 9914,
    kTextCancel = 9889,
};
enum : int {
    kOptionFieldStatus = 10104,
    kOptionMenuIcons = 10103,
    kOptionCurrencySymbol = 8425,
    kOptionDecimalComma = 8426,
    kOptionSymbolFirst = 8427,
    kOptionCurrencySet = 8428,
    kOptionCurrencyDecimals = 9316,
};

wxString ExceptionReport(const SException& e, const char* ending) {
    return wxString::Format("%s -%s\n[%s:%d compiled %s]\n\n%s", e.message, e.detail, e.file, e.line, e.compileDate,
                            ending);
}

bool AskGoOn(const wxString& text) { return MessageBox(text, "Exception", wxOK | wxCANCEL, nullptr) != 16; }

}  // namespace

// A local static is built on the first call, so the name can be stored before Start has run.
wxString& StartupFileName() {
    static wxString name;
    return name;
}

void InstallProgramDialogs() {
    SetFailureSink([](const FailureReport& report) {
        // Every report gets the message box; an assertion then goes on to the toolkit's own assert
        // handling as well.
        wxMessageBox(report.message, "Error Message", wxOK | wxICON_ERROR);
        if (report.isAssertion) wxOnAssert(__FILE__, __LINE__, "SAssert", "0", report.message);
    });
    InstallMessageBoxWindows();
}

// The cast gives null when there is no application object or it is of another class.
KWApp* GetKWApp() { return dynamic_cast<KWApp*>(wxTheApp); }

KWApp::KWApp() = default;

// The document goes with the whole database; the frames are the toolkit's.
KWApp::~KWApp() {
    // The hooks are global and some of their lambdas capture this object, so they are emptied
    // before the things they reach are destroyed.
    ResetOptionsHooks();
    GetFrameHooks().openFile = nullptr;
    GetFrameHooks().setListAccelerators = nullptr;
    SetPageServices(nullptr);
    SetCloudLoginHook(nullptr);
    SetCloudFolderHook(nullptr);
    // The document was given a bare pointer to the client, so it must let go of it before the
    // client is deleted.
    if (document) document->SetCloud(nullptr);
    cloud.reset();
    document.reset();
}

bool KWApp::OnInit() {
    bool goOn = false;
    try {
        // A plain false, such as a cancelled folder question, ends the program without the
        // exception dialog.
        return Start();
    } catch (const SException& e) {
        goOn = ShowException(&e);
    } catch (...) {
        goOn = ShowException(nullptr);
    }
    // Going on without a main frame would leave an event loop that nothing ends: it ends at
    // once, and the exit saves only what the start got to.
    if (goOn && frames.empty()) CallAfter([this] { ExitMainLoop(); });
    return goOn;
}

bool KWApp::Start() {
    // Before anything reads a picture: the document loads its colour swatches when it starts.
    RegisterImageHandlers();
    if (GetShellHooks().startNetwork) GetShellHooks().startNetwork();
    SetAppName(kAppName);
    InstallHtmlPrinting();
    Corekit::Init(kAppName);
    if (!InitDirectories(Corekit::GetOptions())) return false;
    wxString dataFolder;
    // Read only after InitDirectories, which may have moved the data folder; the language, the
    // lock file and the restore below all use this path.
    GetDataDir(dataFolder, false);
    Corekit::GetResource()->LoadLanguage(dataFolder);

    lockFilePath = dataFolder + kLockFileName;
    // A lock file already there means asking first. On going on, the existing file is kept and
    // OnExit removes it later. On Cancel it stays, because wxWidgets does not call OnExit after a
    // failed OnInit.
    if (wxFileExists(lockFilePath)) {
        const wxString goOn = ResourceText(kTextLockGoOn), cancel = ResourceText(kTextCancel);
        if (HtmlMessageBox(ResourceText(kTextLockQuestion), goOn.wc_str(), cancel.wc_str()) == 16) return false;
    } else {
        CreateLockFile();
    }

    FinishLibrarySwitch(dataFolder);  // a restore cut short by a kill, before anything is read
    if (Corekit::Get().m_opts) {
        Corekit::Get().m_opts->LoadAll();
        // Set only after LoadAll has returned: if it throws, the flag stays false and OnExit does
        // not write half-read options over the file.
        optionsLoaded = true;
    }
    BData& options = Corekit::GetOptions();
    UseDesktopSecretStore();
    TakeSecretOptions(options);
    // Passwords a previous version's options bring in go to the secret store too.
    KWDocument::SetSecretOptionsHook(KeepSecretOptions);
    // From here the settings come out of the options, so these calls must follow LoadAll.
    SetShowFieldStatus(options.GetInt(kOptionFieldStatus) != 0);
    SetShowMenuIcons(options.GetInt(kOptionMenuIcons) != 0);
    ApplyEnterEscapeOption(options);
    ApplyNumberOptions();
    InitLibraryTexts();
    // A command-line argument replaces a name that MacOpenFile stored earlier.
    if (argc > 1) StartupFileName() = argv[1];
    ApplyStartupTheme();

    CreateDocument();
    // Filled before the frame is built, so its windows find the hooks in place.
    AttachDocumentFrameHooks();
    AttachWebHooks();
    auto* frame = new KWFrame(nullptr, document.get(), nullptr);
    frame->Hide();
    // From here frames is not empty: if a later step throws and the user goes on, OnInit keeps the
    // event loop running with this frame.
    frames.push_back(frame);
    SetTopWindow(frame);
    AttachFrameOptionsHooks();
    if (auto* printing = dynamic_cast<wxHtmlEasyPrinting*>(Corekit::Get().m_printing))
        printing->SetParentWindow(frame);
    return true;
}

// Four bytes, the integer 1; only its presence is ever tested. A folder that refuses the file
// leaves the start without one.
void KWApp::CreateLockFile() {
    wxFFile file(lockFilePath, "wb");
    if (!file.IsOpened()) return;
    const unsigned char one[4] = {1, 0, 0, 0};
    // The file is closed by wxFFile's destructor at the end of the function.
    file.Write(one, sizeof one);
}

// Saving the options repaints and rebuilds the menus of the open frames.
void KWApp::AttachFrameOptionsHooks() {
    OptionsHooks& hooks = GetOptionsHooks();
    hooks.applyTheme = [this](int scheme) {
        Theme().SetTheme(scheme);
        ApplyTheme();
    };
    hooks.rebuildMenus = [this](BDb* documentDb) {
        // Frames are matched by the address of their document's database, so frames of another
        // document keep their menus.
        for (KWFrame* frame : frames)
            if (KWDocument* doc = frame->GetDocument(); doc && &doc->GetDb() == documentDb) frame->RebuildMenuBar();
    };
}

// The frames' windows open dropped and command-line files, and give lists their keys, through
// the document.
void KWApp::AttachDocumentFrameHooks() {
    FrameHooks& hooks = GetFrameHooks();
    hooks.openFile = [](KWDocument& doc, BCommand* cmd, const wxString& path, bool showProgress) {
        doc.OpenFile(cmd, path, showProgress);
    };
    hooks.setListAccelerators = [](KWDocument& doc, SView& view) { doc.SetListAccelerators(&view); };
}

// The first start stores the locale's money format; later starts take it from the options.
void KWApp::ApplyNumberOptions() {
    BData& options = Corekit::GetOptions();
    NumberFormat& format = Corekit::Get().m_numberFormat;
    // This flag tells a stored format from a first start, where the other fields hold nothing yet.
    if (options.GetInt(kOptionCurrencySet) != 0) {
        const wxString symbol = options.GetStringValue(kOptionCurrencySymbol);
        // An empty stored symbol leaves the one already in the format.
        if (!symbol.empty()) format.currencySymbol = symbol;
        format.decimalPoint = options.GetInt(kOptionDecimalComma) != 0 ? ',' : '.';
        format.symbolBeforePositive = format.symbolBeforeNegative = options.GetInt(kOptionSymbolFirst) != 0;
        format.currencyDecimals = options.GetInt(kOptionCurrencyDecimals);
        return;
    }
    // The format itself stays as it is here; the values reach the disk when OnExit saves the
    // options.
    options.SetInt(kOptionCurrencySet, 1);
    options.SetString(kOptionCurrencySymbol, format.currencySymbol);
    // Only two decimal points survive storing: '.' is kept as 0, and anything else is kept as 1
    // and comes back as ',' on the next start.
    options.SetInt(kOptionDecimalComma, format.decimalPoint != '.' ? 1 : 0);
    options.SetInt(kOptionSymbolFirst, format.symbolBeforePositive ? 1 : 0);
    options.SetInt(kOptionCurrencyDecimals, format.currencyDecimals);
}

// The record types are registered by the document's construction; every layer above attaches
// its callbacks before the library loads.
void KWApp::CreateDocument() {
    // The builders must be complete before the document is constructed, because its constructor
    // receives them.
    DocumentBuilders builders;
    AddToolBuilders(builders);
    builders.cloud.push_back(CreateCloudSchemas);
    document = std::make_unique<KWDocument>(builders, wxString());
    AttachRecordPages();
    AttachRecipeEditor();
    AttachToolPages();
    AttachCloudPages();
    SetPageServices(&AppPageServices());
    InstallOptionsDialogHooks();
    InstallAlarmPlayer();
    GetShellHooks().onStartup = [](KWDocument& doc) { doc.OnStartup(); };
    cloud = std::make_unique<CloudClient>(*document);
    document->SetCloud(cloud.get());
    // The lambda looks at the document when it is called, not now, so it passes null once the
    // document is gone.
    SetCloudLoginHook([this] { return ShowCloudLoginDialog(document ? &document->GetDb() : nullptr); });
    cloudFolders = std::make_unique<CloudFolderChoices>(*document);
    SetCloudFolderHook(cloudFolders.get());
    // Comes last, after the pages, hooks and cloud client are in place, so that loaded records
    // find them.
    document->LoadData();
    libraryLoaded = true;
}

int KWApp::OnExit() {
    try {
        // A restore clears the document's flag: the files on disk are then newer than memory.
        if (saveFlag && (!document || document->SaveFlag())) {
            if (optionsLoaded) Corekit::SaveOptions();
            if (document && libraryLoaded) document->SaveAll();
        }
        // The path is still empty when the start ended before it reached the lock file.
        if (!lockFilePath.empty() && wxFileExists(lockFilePath)) wxRemoveFile(lockFilePath);
        // Follows the saving, so library files written just now already count when it looks for
        // them.
        MarkInstalled();
        if (GetShellHooks().stopNetwork) GetShellHooks().stopNetwork();
    } catch (const SException& e) {
        ShowException(&e);
    } catch (...) {
        ShowException(nullptr);
    }
    // Outside the try block, so the toolkit's own clean-up also runs after a reported exception.
    wxApp::OnExit();
    return 0;
}

void KWApp::MarkInstalled() {
    wxString value, dataFolder;
    if (GetSetting("Installed", value)) return;
    GetDataDir(dataFolder, false);
    // Setting the mark without a library would make the next InitDirectories ask for files that
    // never existed.
    if (!HasLibraryFiles(dataFolder)) return;
    SetSetting("Installed", "true");
    LoadSaveSettings(true);
}

// Runs one handler call and turns anything it throws into a dialog, so that no exception travels
// on into the toolkit's event loop. A template, because the two callers pass different lambdas.
template <typename Call>
void KWApp::Guarded(Call call) const {
    try {
        call();
    } catch (const SException& e) {
        const SException copy(e);
        if (!ShowException(&copy)) {
            // Close(false) does not force: the window may still veto, for instance to ask about
            // unsaved work.
            if (wxWindow* top = GetTopWindow()) top->Close(false);
        }
    } catch (...) {
        ShowException(nullptr);
    }
}

void KWApp::HandleEvent(wxEvtHandler* handler, wxEventFunction func, wxEvent& event) const {
    // The base class is named explicitly; an unqualified call would come back to this override and
    // never end.
    Guarded([&] { wxApp::HandleEvent(handler, func, event); });
}

void KWApp::CallEventHandler(wxEvtHandler* handler, wxEventFunctor& functor, wxEvent& event) const {
    Guarded([&] { wxApp::CallEventHandler(handler, functor, event); });
}

// Null asks with a general text. A fatal exception is reported and returns false without giving a
// choice; any other shows its message and source position, and the user's answer decides.
bool KWApp::ShowException(const SException* exception) {
    if (!exception) return AskGoOn(ResourceText(kTextUnknownException));
    if (exception->IsFatal()) {
        CorekitError(ExceptionReport(*exception, "This is a fatal error - shutting down Kettlewise").wc_str(), nullptr);
        return false;
    }
    return AskGoOn(ExceptionReport(*exception, "Press OK to continue, or CANCEL to Quit Kettlewise"));
}

void KWApp::ApplyTheme() {
    for (KWFrame* frame : frames) {
        frame->ApplyThemeColours();
        // Only posts the size event, so the layout happens once the event loop gets to it.
        frame->PostSizeEvent();
    }
}

void KWApp::MacOpenFile(const wxString& path) {
    // Until Start has set the main frame as top window the cast gives null, and the path waits in
    // StartupFileName.
    if (auto* main = dynamic_cast<KWFrame*>(GetTopWindow())) {
        main->OpenFileCommand(path, false);
        return;
    }
    StartupFileName() = path;
}

// Drops the pointer only and does not delete the frame; a frame that is not in the list changes
// nothing.
void KWApp::RemoveFrame(KWFrame* frame) { frames.erase(std::remove(frames.begin(), frames.end(), frame), frames.end()); }
