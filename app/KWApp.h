#pragma once
#include <memory>
#include <vector>
#include <wx/app.h>

class BData;
class CloudClient;
class CloudFolderChoices;
class KWDocument;
class KWFrame;
class SException;

// The application object: settles the folders, guards the data folder with a lock file, loads
// options and texts, builds the document and its library and the hidden main frame; at the
// end saves what was loaded and removes the lock file. Every event handler runs inside its
// exception guard.
class KWApp : public wxApp {
public:
    static constexpr const char* kAppName = "Kettlewise3";
    static constexpr const char* kLockFileName = "InUse.lck";

    KWApp();
    ~KWApp() override;

    bool OnInit() override;
    int OnExit() override;
    void HandleEvent(wxEvtHandler* handler, wxEventFunction func, wxEvent& event) const override;
    // Handlers bound to functions and lambdas pass here instead of HandleEvent: the same guard.
    void CallEventHandler(wxEvtHandler* handler, wxEventFunctor& functor, wxEvent& event) const override;
    // A file opened from the desktop (GTK hands files over on the command line instead).
    void MacOpenFile(const wxString& path);

    // Settles and checks the application data folder and the data folder, asking the user
    // where needed; false ends the start-up.
    bool InitDirectories(BData& options);
    // Lets the user pick a data folder (created when missing); false when not confirmed or
    // not writable.
    static bool ChooseDataFolder(wxString& path);
    // The options and the recipes: a folder with both holds a library.
    static bool HasLibraryFiles(const wxString& folder);
    // The class library's own English texts take the resource texts.
    static void InitLibraryTexts();
    // Reports an exception (null: one of unknown kind); true means go on.
    static bool ShowException(const SException* exception);
    // Gives every frame the current theme colours and lays it out again.
    void ApplyTheme();

    KWDocument* GetDocument() const { return document.get(); }
    const std::vector<KWFrame*>& GetFrames() const { return frames; }
    void AddFrame(KWFrame* frame) { frames.push_back(frame); }
    void RemoveFrame(KWFrame* frame);

    bool saveFlag = true;  // a restored backup clears it: the exit then writes nothing over it
    std::unique_ptr<KWDocument> document;
    std::unique_ptr<CloudClient> cloud;  // the document's cloud layer; goes before it
    std::unique_ptr<CloudFolderChoices> cloudFolders;  // the folder chooser's cloud branch
    wxString lockFilePath;
    wxString launchAtExitPath;  // never launched: a downloaded file is not run
    std::vector<KWFrame*> frames;  // the main frame first, then detached frames; not owned
    // The exit saves only what the start loaded: a start cut short by an exception leaves
    // files it never read untouched.
    bool optionsLoaded = false;
    bool libraryLoaded = false;

private:
    bool Start();
    // Runs the handler call inside the guard: an SException that should end the program asks
    // the top window to close; the event counts as handled.
    template <typename Call>
    void Guarded(Call call) const;
    void CreateLockFile();
    void ApplyNumberOptions();
    void AttachFrameOptionsHooks();
    void AttachDocumentFrameHooks();
    void CreateDocument();
    void MarkInstalled();
};

// The running application object when it is a KWApp (the program's, or a test's derived one).
KWApp* GetKWApp();

// The program's failure reports and questions in real dialogs; main() installs them before the
// toolkit starts (the tests keep their own).
void InstallProgramDialogs();

// The file to open once the main frame is built: the first command-line argument, or the last
// file the desktop handed over before the frame existed.
wxString& StartupFileName();
