// The numbers of the options dialog's pages show whole: every number a page shows in a text
// entry fits the room the toolkit leaves for text inside that entry.
#include <gtest/gtest.h>

#include <vector>
#include <wx/textctrl.h>

#include "corekit/data/BSchema.h"
#include "support/Screenshot.h"
#include "support/gui/EntryTextRoom.h"
#include "tests/app/OptionsDialogFixture.h"

namespace options_number_widths_test {

// The entries under the window that edit a number field of the options.
void CollectNumberEntries(wxWindow* parent, const BSchema& opts, std::vector<wxTextCtrl*>& entries) {
    for (wxWindow* child : parent->GetChildren()) {
        auto* entry = dynamic_cast<wxTextCtrl*>(child);
        const BField* field = entry && opts.HasField(child->GetId()) ? opts.FieldById(child->GetId()) : nullptr;
        if (field && (field->type == FieldInt || field->type == FieldDouble) && entry->IsSingleLine())
            entries.push_back(entry);
        CollectNumberEntries(child, opts, entries);
    }
}

// The shipped values, each page at the dialog's own size; the pictures are saved for a look.
TEST_F(OptionsDialogTest, EveryNumberEntryOfEveryPageShowsItsShippedValueWhole) {
    const struct {
        int page;
        const char* name;
        bool hasNumbers;
    } pages[] = {
        {7876, "general", false},    {7877, "units", true},         {7879, "bitterness", true},
        {7899, "brewing", true},     {7973, "refractometer", true}, {7998, "yeast", true},
        {8012, "appearance", false}, {8313, "reports", false},      {8653, "cloud", true},
    };
    auto dialog = Open(pages[0].page);
    dialog->Show();
    const BSchema& opts = *dialog->GetOpts().GetSchema();
    for (const auto& p : pages) {
        PressPageButton(*dialog, p.page);
        ASSERT_EQ(dialog->GetCurrentPageId(), p.page) << p.name;
        std::vector<wxTextCtrl*> entries;
        CollectNumberEntries(dialog->GetCurrentPage(), opts, entries);
        EXPECT_EQ(!entries.empty(), p.hasNumbers) << p.name;
        for (wxTextCtrl* entry : entries) {
            const wxString shown = entry->GetValue();
            EXPECT_GE(testsupport::EntryTextRoom(*entry), entry->GetTextExtent(shown).x)
                << p.name << " page, field " << entry->GetId() << ": \"" << shown << "\" is cut off";
        }
        const wxString path = wxString::Format("%s/screenshots/options-dialog-%s.png", wxGetCwd(), p.name);
        EXPECT_TRUE(testsupport::SaveScreenshot(dialog.get(), path)) << path;
    }
}

}  // namespace options_number_widths_test
