#pragma once
#include <vector>
#include <wx/string.h>

class KWDocument;
class wxWindow;

// The steps the two moves of the data folder share (the offer at start-up and the user's change
// of folder).

// Makes the folder the data folder of the next start: the "Directory" setting, written to the
// settings file at once. False, with the setting as it was, when the file could not be written.
bool SwitchDataFolder(const wxString& folder);
// The settings file that names the data folder, for telling that it could not be written.
wxString SettingsFilePath();

// Tells the user that the library was not moved to target, naming what failed; the program goes
// on with the library where it is.
void TellDataFolderNotMoved(const wxString& target, const std::vector<wxString>& failed, wxWindow* parent);

// An HTML question with buttons labelled by the texts of those ids; 4 for the first button.
int AskHtmlWithLabels(const wxString& html, int okText, int cancelText);

// Offers the zip backup before the library moves; on OK runs the document's backup slot with a
// command of the main frame.
void OfferBackupBeforeMove(KWDocument& doc);

// Tells the user that the next start uses the new folder, then closes the main frame, forced;
// the ordinary exit follows.
void EndRunForNewDataFolder(KWDocument& doc);
