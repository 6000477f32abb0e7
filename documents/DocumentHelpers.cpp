/*
 * Wraps the progress dialog of long operations so that callers need not check whether one is
 * shown: a null dialog passes through each helper. The switch and the watcher are static state
 * shared by the whole program.
 */
#include "documents/DocumentHelpers.h"

#include <wx/progdlg.h>

#include "corekit/data/BData.h"
#include "corekit/data/FieldIds.h"

namespace {
constexpr int kProgressRange = 1000;

bool& ProgressShown() {
    static bool shown = true;
    return shown;
}

std::function<void(wxProgressDialog&, int)>& ProgressWatcher() {
    static std::function<void(wxProgressDialog&, int)> watcher;
    return watcher;
}
}  // namespace

bool IsTableDirty(const BData& record) { return record.IsTable() && record.GetInt(Fid::Dirty) != 0; }

wxProgressDialog* OpenProgressDialog(const wxString& title, const wxString& message) {
    if (!ProgressShown()) return nullptr;
    return new wxProgressDialog(title, message, kProgressRange, nullptr,
                                wxPD_APP_MODAL | wxPD_AUTO_HIDE | wxPD_SMOOTH);
}

void SetProgressDialogsShown(bool shown) { ProgressShown() = shown; }

BStream::ProgressReporter DialogProgress(wxProgressDialog* dialog) {
    if (!dialog) return {};
    // 50 percent becomes 500 of 1000. The reporter holds the bare pointer, so it must not run
    // after CloseProgressDialog, and its updates do not reach the watcher.
    return [dialog](int percent) { dialog->Update(percent * kProgressRange / 100); };
}

void UpdateProgressDialog(wxProgressDialog* dialog, int value, const wxString& message) {
    if (!dialog) return;
    dialog->Update(value, message);
    if (ProgressWatcher()) ProgressWatcher()(*dialog, value);
}

void SetProgressWatcher(std::function<void(wxProgressDialog&, int)> watcher) { ProgressWatcher() = std::move(watcher); }

void CloseProgressDialog(wxProgressDialog* dialog) {
    if (!dialog) return;
    // Going through UpdateProgressDialog lets the watcher see the final 1000 while the dialog
    // still exists.
    UpdateProgressDialog(dialog, kProgressRange);
    delete dialog;  // destroys the window at once
}
