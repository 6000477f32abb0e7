#pragma once

class BDb;
class wxWindow;

// The ways into the options dialog. Each runs it modally on the program's options and the
// document's database and destroys it.

// The preferences at that page; true when the user pressed OK (the options are written then).
bool RunOptionsDialog(wxWindow* parent, BDb* documentDb, int pageId);
// The About page, without a parent.
void ShowAboutDialog(BDb* documentDb);
// The add-on page; a filterIndex of 0 or more picks the add-on category shown first.
void ShowAddOnsDialog(BDb* documentDb, int filterIndex);
// The cloud login page; any end but Cancel stores its options (the passwords in the secret
// store) and answers true.
bool ShowCloudLoginDialog(BDb* documentDb);
// Puts the About page behind the frame's and the document's About commands.
void InstallOptionsDialogHooks();
