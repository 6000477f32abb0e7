// The class library's dialogs carry English texts of their own; the resource texts replace them.
#include "app/KWApp.h"
#include "app/LibraryTexts.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Translate.h"

namespace {
// Puts the program's resource texts in place of the class library's built-in English ones. A fixed
// table pairs each English text with a resource id; InitLibraryTexts walks it and passes each row
// to SetLibraryText, which registers a translation where the texts differ. LibraryTextIds lists
// the ids of the same table, so a row added there reaches both.
struct LibraryText {
    int rid;
    const char* english;
};

// The English text is the key of the translation, so every letter, line break and placeholder has
// to match what the library asks for. A replacement for a text with %d or %s needs the same
// placeholders in the same order.
const LibraryText kLibraryTexts[] = {
    {8672, "You have changed the version number for this recipe - do you wish to save this under another name?"},
    {8673, "Can't Open Appplication Resource File"},
    {8674, "Choose Fields"},
    {8675, "Available Fields"},
    {8676, "Add -->"},
    {8677, "<-- Remove"},
    {8678, "Move Up"},
    {8679, "Move Down"},
    {8680, "Displayed Columns (in order)"},
    {8681, "Can't add more than %d fields"},
    {8682, "Limited Number of Fields"},
    {8683, "Could not establish a connection to server"},
    {8684, "Error executing server script"},
    {8685, "Could not locate help topic file: '%s'"},
    {8686, "Customize Columns"},
    {8687, "Mod Date"},
    {8688, "Clear search field"},
    {8689, "Help"},
    {8259, "Cancel"},
    {8690, "Ok"},
    {8691, "Close"},
    {8692, "Save"},
    {8693, "<h2>%s</h2><h3>Folder contains %d recipes</h3>"},
    {8694, "Can't open report template to preview this item"},
    {8695, "<html><body><center><h3>Can't open temporary file to preview this item!</h3></center></body></html>"},
    {8696, "Do you want to set the default report for '%s' reports to be '%s'?"},
    {8697, "Set Default Report"},
    {8698, "Save As:"},
    {8699, "There was a problem printing.\nPerhaps your current printer is not set correctly?"},
    {8700, "Printing"},
    {7854, "You cancelled printing"},
    {8701, "There was a problem previewing.\nPerhaps your current printer is not set correctly?"},
    {8702, "Preview"},
    {8703, "Save file '%s' before closing?"},
    {8704, "Closing file"},
    {8723, "No items are currently selected"},
    {8727, "Yes"},
    {8728, "No"},
    {8751, "Not Connected to Cloud Service"},
    {8752, "Connect To Cloud"},
    {10220, "Custom"},
    {10221, "Addon"},
};
}  // namespace

void SetLibraryText(const wxString& english, int rid) {
    // Read afresh on each call, so the resource database has to be open by then.
    const wxString text = GetResourceString(Corekit::GetResource(), rid);
    // A resource text equal to the English needs no entry, because the untranslated text already
    // reads the same.
    if (text != english) AddTranslation(english, text);
}

void KWApp::InitLibraryTexts() {
    for (const LibraryText& row : kLibraryTexts) SetLibraryText(row.english, row.rid);
}

std::vector<int> LibraryTextIds() {
    std::vector<int> ids;
    for (const LibraryText& row : kLibraryTexts) ids.push_back(row.rid);
    return ids;
}
