#pragma once
// Starts of the program on folders of their own: each test gets a scratch home with an empty
// application data folder (KW_APPDATA_DIR) and temporary folder (KW_TEMP_DIR), the options
// record the shipped Res.xml defines at its defaults, and no settings. The application object is
// the test program's own KWApp; TearDown destroys what a start built.
#include <gtest/gtest.h>

#include <memory>
#include <wx/filefn.h>
#include <wx/utils.h>

#include "app/KWApp.h"
#include "app/KWFrame.h"
#include "app/ShellHooks.h"
#include "corekit/services/BOpts.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Folders.h"
#include "corekit/services/MessageBoxHook.h"
#include "corekit/services/Settings.h"
#include "documents/KWDocument.h"
#include "support/ScratchFolder.h"
#include "support/TestSupport.h"
#include "support/gui/ScriptedAnswers.h"

namespace apptest {

// The sample recipe of a first start's library, and the option that says where a recipe opens.
constexpr const char* kShippedRecipe = "Backyard Pale Ale";
constexpr int kRecipeEditorOption = 7551;  // 0: a recipe opens in the tab of the list

// Sets an environment variable while it lives.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const wxString& value) : m_name(name) {
        m_had = wxGetEnv(name, &m_before);
        wxSetEnv(name, value);
    }
    ~ScopedEnv() {
        if (m_had)
            wxSetEnv(m_name, m_before);
        else
            wxUnsetEnv(m_name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* m_name;
    wxString m_before;
    bool m_had = false;
};

// The options record at the shipped defaults, as a fresh process has it before its start.
inline void FreshShippedOptions() {
    SetMessageBoxHook([](const wxString&, const wxString&, int) { return 4; });
    Corekit::Init(KWApp::kAppName);
    SetMessageBoxHook(nullptr);
    Corekit& kit = Corekit::Get();
    kit.m_options.Detach();
    delete kit.m_opts;
    kit.m_opts = new BOpts(BData(kit.m_resource, kit.m_resource->GetTable(BResource::kOptions)));
    kit.m_options = kit.m_opts->GetOptions();
}

inline int Option(int id) { return Corekit::GetOptions().GetInt(id); }
inline void SetOption(int id, int value) { Corekit::GetOptions().SetInt(id, value); }

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        FreshShippedOptions();
        ResetFolders();
        LoadSaveSettings(false);  // no file in the fresh folder: no settings
        ResetFolders();           // the start settles (and creates) the folders itself
        KWDocument::SetStartupFailed(false);
        GetShellHooks() = ShellHooks();
        StartupFileName().clear();
        Corekit::Get().m_numberFormat = NumberFormat();
    }
    void TearDown() override {
        DestroyFrames();
        // Every start that answered true ends in the exit, as the toolkit ends it; one the test
        // left going writes nothing, so a later start in the same folder finds no lock file and
        // only the files the test saved.
        if (m_exitDue) {
            App().saveFlag = false;
            Exit();
        }
        KWApp& app = App();
        app.document.reset();
        app.lockFilePath.clear();
        app.saveFlag = true;
        app.optionsLoaded = false;
        app.libraryLoaded = false;
        app.argc = 0;
        GetShellHooks() = ShellHooks();
        KWDocument::SetStartupFailed(false);
        ResetFolders();
        LoadSaveSettings(false);
    }

    static KWApp& App() { return *GetKWApp(); }
    const wxString& Home() const { return m_home.Path(); }
    wxString AppDataFolder() const { return m_home.Path() + "appdata/"; }

    // OnInit as the toolkit runs it.
    bool Start() {
        m_exitDue = App().OnInit();
        return m_exitDue;
    }
    // OnExit as the toolkit runs it after the event loop.
    int Exit() {
        m_exitDue = false;
        return App().OnExit();
    }
    KWFrame* MainFrame() const { return App().frames.empty() ? nullptr : App().frames.front(); }

    // One pass of idle time, as the event loop gives it when nothing else waits.
    static void Idle() {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }
    static void DestroyFrames() {
        const std::vector<KWFrame*> frames = App().frames;
        for (auto it = frames.rbegin(); it != frames.rend(); ++it) (*it)->Destroy();
        for (int i = 0; i < 3; ++i) wxTheApp->ProcessIdle();
        App().SetTopWindow(nullptr);
    }
    // The main frame's close and the exit, as the end of the event loop runs them.
    void CloseAndExit() {
        if (KWFrame* main = MainFrame()) main->Close(true);
        for (int i = 0; i < 3; ++i) wxTheApp->ProcessIdle();
        Exit();
    }

    testsupport::ScratchFolder m_home{"kwhome"};
    ScopedEnv m_appData{"KW_APPDATA_DIR", m_home.Path() + "appdata"};
    ScopedEnv m_temp{"KW_TEMP_DIR", m_home.Path() + "tmp"};
    bool m_exitDue = false;  // a start answered true and its exit has not run
};

}  // namespace apptest
