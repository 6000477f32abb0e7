#pragma once
#include <wx/string.h>

class BCommand;
class SGroup;
class SNotebook;
class SView;
class SViewList;

// What the document asks of a top-level window of the application. The application's frame
// implements it; the document finds it by a dynamic cast of the frame a command came from, or
// of the main frame, and so never includes a header of the layer above. Every answer has a
// harmless default, so a frame that does not place views (a test's, or one still being built)
// can stand in.
class DocumentFrame {
public:
    virtual ~DocumentFrame() = default;

    // Views.
    virtual SView* GetActiveView() { return nullptr; }
    virtual SViewList* GetCurrentViewList() { return nullptr; }
    virtual void AddViewPage(SView*) {}
    virtual void ShowView(SView*) {}
    virtual void OpenViewInNewFrame(SView*) {}
    virtual void CloseViews() {}
    // The view notebook; null for a frame without one (a detached view's).
    virtual SNotebook* GetNotebook() { return nullptr; }

    // The frame's command-button group of that id; null when the frame has none.
    virtual SGroup* GetGroup(int) { return nullptr; }
    // Refills the folder tree after stored folders changed.
    virtual void RefillFolderTree() {}

    // The options dialog at a page; false when it cannot be shown.
    virtual bool ShowOptions(int) { return false; }
    // The folder prompt: a text, a field with the path and a button opening the folder chooser.
    // True on OK, with path set to the chosen folder; path is left alone otherwise.
    virtual bool AskForFolder(const wxString& prompt, const wxString& caption, wxString& path) {
        (void)prompt, (void)caption, (void)path;
        return false;
    }
    virtual bool CanEditFavorites(int) { return false; }
    virtual void EditFavorites(int) {}

    virtual void RestartAutoSaveTimer() {}
    // Room in the cloud account for that many more recipes; false (after telling the user)
    // when there is none or no cloud client.
    virtual bool CheckCloudQuota(int) { return false; }
};
