#pragma once
#include <memory>
#include <unordered_map>
#include <vector>
#include <wx/arrstr.h>
#include <wx/string.h>

#include "corekit/data/BCommand.h"

class BData;
class BDb;
class SFrame;
class SView;
class wxUpdateUIEvent;
class wxWindow;

// The document base: the databases, the registry of views by document window id and the undo
// and redo lists. Views never change stored data themselves; they hand commands to the document,
// whose ExecuteCommand serves do, undo and redo alike.
class SDocument : public BObject {
public:
    using CommandList = std::vector<std::unique_ptr<BCommand>>;

    SDocument() = default;
    // Owns its commands; views and databases belong to others. The selection tables of the
    // commands still listed go with their database, which may already be gone here.
    ~SDocument() override = default;
    SDocument(const SDocument&) = delete;
    SDocument& operator=(const SDocument&) = delete;

    virtual void ResetAutoSave() {}
    virtual void GoBackInView(SView*) {}
    virtual bool HandlesBackInView(SView*) { return false; }
    // True takes the command from the caller; false leaves it the caller's.
    virtual bool ProcessCommand(BCommand* cmd);
    // Releases what a command that will not be submitted holds; the caller keeps it.
    virtual void CancelCommand(BCommand*) {}
    // Performs the command and leaves in it what makes the next execution reverse it.
    virtual bool ExecuteCommand(BCommand*) { return false; }
    virtual bool UpdateCommandUI(BCommand*, wxUpdateUIEvent&) { return false; }
    // Writes the table to the file in the format its extension selects; true when written.
    virtual bool SaveFile(BData& table, const wxString& fileName) = 0;
    virtual bool GetRecordSummary(BData&, wxArrayString&, wxArrayString&) { return false; }

    // Executes the command; on success the document owns it, keeps it for undo and drops the
    // redo list. On failure the command stays the caller's.
    bool Submit(BCommand* cmd);
    bool Undo();
    bool Redo();
    void ClearRedo();
    // Drops both lists, for when their commands may name records that are gone (a table
    // replaced whole).
    void ClearUndo();
    const CommandList& GetUndoList() const { return m_undo; }
    const CommandList& GetRedoList() const { return m_redo; }

    void AddDb(BDb* db);
    const std::vector<BDb*>& GetDbs() const { return m_dbs; }
    BDb* FindDb(int serial) const;

    // Document window ids count from 3901 for the whole process and are never reused.
    static int NewWindowId();
    int AddWindow(wxWindow* window);
    void RemoveWindow(int windowId);
    wxWindow* FindWindow(int windowId) const;
    // The registered windows in the order they were added.
    const std::vector<wxWindow*>& GetWindows() const { return m_windows; }
    bool IsWindowOpen(wxWindow* window) const;
    // Flags: 0x01 calendar, 0x02 editor of the type, 0x04 list of the table, 0x20 preview of the
    // record, 0x08 editor of the record, 0x10 any view of the type; the earliest view wins.
    SView* FindView(int viewType, int recordId, unsigned flags) const;
    // Brings the window forward: a detached view frame is raised, a view in a tab is brought
    // to the front of its stack and its tab selected.
    bool ActivateWindow(wxWindow* window);
    bool ActivateView(int viewType, int recordId, unsigned flags, bool refreshPath);

    void UpdateAllViews(BCommand* hint);
    void RefreshViews(bool redisplay);
    void ReloadLists(int itemType);

    SFrame* frame = nullptr;  // the main frame stores itself here

private:
    // Moves the last command of one list to the other when executing it again succeeds.
    bool Replay(CommandList& from, CommandList& to);
    template <typename Visit>
    void ForEachView(Visit visit);

    CommandList m_undo;
    CommandList m_redo;
    std::vector<BDb*> m_dbs;
    std::unordered_map<int, BDb*> m_dbsBySerial;
    std::vector<wxWindow*> m_windows;
    std::unordered_map<int, wxWindow*> m_windowsById;
};
