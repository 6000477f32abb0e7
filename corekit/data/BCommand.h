#pragma once
#include <atomic>
#include <memory>
#include <optional>
#include <vector>
#include <wx/string.h>

#include "corekit/data/BObject.h"

class BDb;
class wxWindow;
class SDocument;
class SListCtrl;
class SView;

// The modifier key a command was issued with (Command is the Ctrl key on this platform).
enum : int { ModifierShift = 951, ModifierCommand = 952 };

// One user command on its way from a view to the document: what to do, where it came from, on
// which records, and whatever the document's handlers keep in it so that running it again undoes
// it. Window, view, document and database pointers and the record handles are not owned.
class BCommand : public BObject {
public:
    bool IsValid() const override { return commandId != 0; }

    // A copy of every member but the selection table, which stays the original's (one owner frees
    // it once); the saved values are copied, so each command owns its own.
    std::unique_ptr<BCommand> Clone() const;

    // Builds the "Selections" table (not owning its items) from the issuing preview view or list
    // and stores its handle in selectionTable; the command owns that table.
    void GetSelections();
    // Frees the selection table (its items stay) where the command's life ends: handled and
    // dropped, or dropped from the undo and redo lists.
    void FreeSelectionTable();
    // As GetSelections, then each selected record is replaced by a duplicate of it.
    void DuplicateSelections();
    // Pops up a menu of the resource ids (ending at the first negative one, 0 a separator) at
    // popupWindow, else at (100, 100) of the frame; false without a frame or when nothing showed.
    bool PopupMenu(const int* menuIds, bool atTop, const wxString& title);

    int commandId = 0;            // command or menu resource id; 0 is no command
    bool cloudFlag = false;       // the items are cloud entries
    bool archiveFlag = false;     // the items are archive entries
    int opKind = 0;               // 1 new record, 2 edit in place, 3 stored record, 4 delete, 5 move, 6 copy
    wxWindow* frame = nullptr;    // top-level window of the issuing view
    SView* view = nullptr;
    wxWindow* popupWindow = nullptr;  // where a popup menu for the command is placed
    int modifier = 0;             // 0, ModifierShift or ModifierCommand
    SDocument* document = nullptr;
    // Absent until a handler first performs the command; present, it holds what undo restores.
    std::optional<std::vector<double>> savedValues;
    int focusId = 0;              // window id of the focused control
    int rootTable = 0;            // the folder shown by the issuing list or tree
    int currentItem = 0;          // the current record
    int itemTable = 0;            // source table of a copy, move or paste; the folder holding the items
    int targetTable = 0;          // destination table of a copy, move, paste or drop
    BDb* targetDb = nullptr;
    int selectionCount = 0;
    BDb* db = nullptr;            // database of the current record and of the selection table
    int selectionTable = 0;
    SListCtrl* listCtrl = nullptr;  // the list whose selected rows are the selection
    wxString argument;            // text argument, such as a file path
    int firstSelectedRow = -1;    // first selected row of the issuing list
    int selectRowAfter = -1;      // row the list selects after the document's update
    int selectRecordAfter = 0;    // > 0 a record to select afterwards, < 0 the selection table again
    wxString newName;             // second text argument, such as the new name of a rename
    double numberValue = 0.0;     // numeric argument, such as a new price
    int value = 0;                // int argument: edited copy's handle, report index, record type id
    int templateId = 0;           // dialog template replacing the record type's own; < 1 none
    int tableHandle = 0;          // the folder a table view is to show; 0 the type's root table
    int cloudFolder = 0;          // cloud folder id where items are added
    int sourceCloudFolder = 0;    // cloud folder id where items are removed
    int cloudId = 0;              // cloud id of the record a download is about
    int transferResult = 0;       // result code of the transfer that answered the command
    int userAsked = 0;            // 1 when the user asked for the command (not a background check)

    // Tells this command from one made later at the same address, for whoever keeps a pointer to
    // it across a wait: every command, a copy too, takes a number of its own and keeps it.
    class Serial {
    public:
        Serial() : m_value(Next()) {}
        Serial(const Serial&) : m_value(Next()) {}
        Serial& operator=(const Serial&) { return *this; }
        unsigned long long Value() const { return m_value; }

    private:
        static unsigned long long Next() {
            static std::atomic<unsigned long long> last{0};
            return ++last;
        }
        unsigned long long m_value;
    };
    Serial serial;
};
