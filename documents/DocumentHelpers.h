#pragma once
#include <functional>
#include <wx/string.h>

#include "corekit/data/BStream.h"

class BData;
class wxProgressDialog;

// True only for a table (record type 3530) whose Dirty field is set.
bool IsTableDirty(const BData& record);
// The progress dialog of long reads and writes: range 1000, no parent, application-modal,
// hidden when done, smooth. Null while progress dialogs are switched off.
wxProgressDialog* OpenProgressDialog(const wxString& title, const wxString& message);
// Off for runs that must not touch the display (a test's child process); on by default.
void SetProgressDialogsShown(bool shown);
// Moves the dialog on with a stream's percentage; an empty reporter for null.
BStream::ProgressReporter DialogProgress(wxProgressDialog* dialog);
// Sets the dialog's value, and its message when one is given; null does nothing.
void UpdateProgressDialog(wxProgressDialog* dialog, int value, const wxString& message = {});
// Told of every value UpdateProgressDialog sets, after the dialog has it: tests follow a long
// operation's steps with it. None by default.
void SetProgressWatcher(std::function<void(wxProgressDialog& dialog, int value)> watcher);
// Brings the dialog to its end value with an empty message and destroys it; null does nothing.
void CloseProgressDialog(wxProgressDialog* dialog);
