/*
 * Replaces a set of files in the data folder as one unit, keeping its whole progress on disk so
 * that a fresh process can carry on. SwitchLibraryFiles notes which live files exist, writes the
 * marker and hands the plan to Switcher::Run; FinishLibrarySwitch rebuilds the same plan from the
 * marker and enters the same Run. Forward and Undo judge each name by where its files now lie, so
 * the marker must be written before the first rename.
 */
#include "documents/RestoreSwitch.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/textfile.h>

#include "corekit/services/AtomicFile.h"

namespace {
constexpr const char* kForward = "forward";
constexpr const char* kUndo = "undo";

std::function<void(int)>& StepHook() {
    static std::function<void(int)> hook;
    return hook;
}

// names and existed run in parallel: existed[i] belongs to names[i].
struct SwitchPlan {
    wxString direction;
    std::vector<wxString> names;
    std::vector<bool> existed;  // a live file of that name was there before the switch
};

class Switcher {
public:
    explicit Switcher(const wxString& dataFolder) : m_data(dataFolder) {}

    wxString MarkerPath() const { return RestoreStagingFolder(m_data) + "Switch.txt"; }

    // The first line is the direction, then one line per name, such as "1 A.xml" for a file that
    // had a live version and "0 B.xml" for one that had none.
    bool WriteMarker(const SwitchPlan& plan) {
        Step();
        return WriteFileAtomically(MarkerPath(), [&](const wxString& temporary) {
            wxFFile file(temporary, "w");
            wxString text = plan.direction + "\n";
            for (size_t i = 0; i < plan.names.size(); ++i)
                text << (plan.existed[i] ? "1 " : "0 ") << plan.names[i] << "\n";
            return file.IsOpened() && file.Write(text, wxConvUTF8) && file.Close();
        });
    }

    bool ReadMarker(SwitchPlan& plan) const {
        wxTextFile file;
        if (!wxFileExists(MarkerPath()) || !file.Open(MarkerPath(), wxConvUTF8) || file.GetLineCount() == 0)
            return false;
        plan.direction = file.GetLine(0);
        for (size_t i = 1; i < file.GetLineCount(); ++i) {
            const wxString line = file.GetLine(i);
            // A usable line has the flag, a space and at least one character of name.
            if (line.length() < 3) continue;
            plan.existed.push_back(line[0] == '1');
            plan.names.push_back(line.Mid(2));
        }
        return plan.direction == kForward || plan.direction == kUndo;
    }

    // Each step is repeatable: a start-up after a kill runs it again from the beginning.
    bool Forward(const SwitchPlan& plan) {
        for (const wxString& name : plan.names) {
            const wxString live = m_data + name, fresh = RestoreNewFolder(m_data) + name,
                           old = RestoreOldFolder(m_data) + name;
            if (!wxFileExists(fresh)) continue;  // already in place
            // After a kill between the two renames, live is gone and old exists, so only the
            // second rename is left to do. An existing old is never overwritten, as it holds the
            // original.
            if (wxFileExists(live) && !wxFileExists(old) && !Rename(live, old)) return false;
            if (!Rename(fresh, live)) return false;
        }
        return true;
    }

    bool Undo(const SwitchPlan& plan) {
        bool whole = true;
        for (size_t i = 0; i < plan.names.size(); ++i) {
            const wxString live = m_data + plan.names[i], old = RestoreOldFolder(m_data) + plan.names[i];
            if (wxFileExists(old)) {
                whole = Rename(old, live) && whole;
            } else if (!plan.existed[i] && !wxFileExists(RestoreNewFolder(m_data) + plan.names[i]) &&
                       wxFileExists(live)) {
                Step();
                // The call stands before "&& whole" so that an earlier failure does not stop the
                // remaining names from being undone.
                whole = wxRemoveFile(live) && whole;
            }
        }
        return whole;
    }

    // Ends the switch from its marker; true when it ended with the restored files.
    bool Run(SwitchPlan plan) {
        bool restored = false;
        if (plan.direction == kForward) {
            restored = Forward(plan);
            if (!restored) {
                plan.direction = kUndo;
                // With "forward" still in the marker, a start-up after a half-done Undo would take
                // names already put back, whose New/ file is gone, as in place and restore just
                // the rest: a mix.
                WriteMarker(plan);
            }
        }
        if (!restored) Undo(plan);
        Step();
        // The marker goes first, because ClearRestoreStaging refuses to work while it exists.
        if (wxFileExists(MarkerPath())) wxRemoveFile(MarkerPath());
        ClearRestoreStaging(m_data);
        return restored;
    }

private:
    bool Rename(const wxString& from, const wxString& to) {
        Step();
        return wxRenameFile(from, to, true);
    }
    void Step() {
        if (StepHook()) StepHook()(m_step);
        ++m_step;
    }

    wxString m_data;
    int m_step = 0;
};
}  // namespace

// Paths are joined by plain concatenation, so dataFolder must end with a separator.
wxString RestoreStagingFolder(const wxString& dataFolder) { return dataFolder + "RestoreStaging/"; }
wxString RestoreNewFolder(const wxString& dataFolder) { return RestoreStagingFolder(dataFolder) + "New/"; }
wxString RestoreOldFolder(const wxString& dataFolder) { return RestoreStagingFolder(dataFolder) + "Old/"; }

bool SwitchLibraryFiles(const wxString& dataFolder, const std::vector<wxString>& names) {
    Switcher switcher(dataFolder);
    SwitchPlan plan{kForward, names, {}};
    for (const wxString& name : names) plan.existed.push_back(wxFileExists(dataFolder + name));
    // Old/ must exist before the renames into it. On failure here no library file has moved, so
    // dropping the staging folder is enough.
    if (!wxFileName::Mkdir(RestoreOldFolder(dataFolder), 0700, wxPATH_MKDIR_FULL) || !switcher.WriteMarker(plan)) {
        if (wxFileExists(switcher.MarkerPath())) wxRemoveFile(switcher.MarkerPath());
        ClearRestoreStaging(dataFolder);
        return false;
    }
    return switcher.Run(plan);
}

bool FinishLibrarySwitch(const wxString& dataFolder) {
    Switcher switcher(dataFolder);
    SwitchPlan plan;
    if (switcher.ReadMarker(plan)) return switcher.Run(plan);
    // No readable marker: the switch never began or had ended; the staging folder is a leftover.
    if (wxFileExists(switcher.MarkerPath())) wxRemoveFile(switcher.MarkerPath());
    ClearRestoreStaging(dataFolder);
    return false;
}

bool ClearRestoreStaging(const wxString& dataFolder) {
    const wxString staging = RestoreStagingFolder(dataFolder);
    if (wxFileExists(Switcher(dataFolder).MarkerPath())) return false;
    if (wxDirExists(staging)) wxFileName::Rmdir(staging, wxPATH_RMDIR_RECURSIVE);
    return true;
}

void SetLibrarySwitchStepHook(std::function<void(int step)> hook) { StepHook() = std::move(hook); }
