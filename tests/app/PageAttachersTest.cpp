// The record pages and the calculators attach their page templates from libraries of their own,
// both linked into the program: after its start every one of them has its layout, and a library
// mash or water picked in its picker is the record the recipe gets.
#include <gtest/gtest.h>

#include <wx/dialog.h>

#include "AppFixture.h"
#include "brewing/Kettlewise.h"
#include "brewing/MashSchema.h"
#include "brewing/WaterSchema.h"
#include "corekit/data/BAttach.h"
#include "corekit/data/BDb.h"
#include "corekit/ui/SDialogTemplate.h"
#include "support/gui/WindowActions.h"
#include "tools/ToolIds.h"

namespace apptest {
namespace page_attachers_test {
constexpr int kMashPicker = 7459, kWaterPicker = 7447;
constexpr int kWelcomeOption = 9944;

class PageAttachersTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        SetOption(kWelcomeOption, 0);
        ASSERT_TRUE(Start());
    }
};

TEST_F(PageAttachersTest, RecordPagesAndCalculatorsAreAllAttached) {
    struct Page {
        const char* name;
        int templateId;
    };
    const Page pages[] = {
        {"mash record", MashField::TypeId},   {"mash picker", kMashPicker},         {"water record", WaterField::Type},
        {"water picker", kWaterPicker},       {"infusion", ToolId::Infusion},       {"mash adjust", ToolId::MashAdjust},
        {"decoction", ToolId::Decoction},     {"mash pH", ToolId::MashPh},          {"water needed", ToolId::WaterNeeded},
        {"water profile", ToolId::WaterProfile},
    };
    for (const Page& page : pages) {
        const SDialogTemplate* found = FindDialogTemplate(page.templateId);
        ASSERT_NE(found, nullptr) << page.name;
        EXPECT_NE(found->layoutCallback, nullptr) << page.name;
    }
}

// The picker hands back the row the user picked, not the blank record it started from.
TEST_F(PageAttachersTest, MashAndWaterPickersHandBackThePickedRecord) {
    BDb& db = GetKWApp()->GetDocument()->GetDb();
    for (const int typeId : {MashField::TypeId, WaterField::Type}) {
        SCOPED_TRACE(typeId);
        BData library(&db, db.GetTable(typeId));
        ASSERT_GT(library.TableSize(), 1);
        const wxString wanted = BData(&db, library.TableGetAt(1)).GetName();
        testsupport::ScriptedRunner runner([&](wxDialog& dialog) { return testsupport::PickNamedRow(dialog, wanted); });
        const int picked = Kettlewise::AddIngredientDialog(MainFrame(), &library, typeId,
                                                           typeId == MashField::TypeId ? kMashPicker : kWaterPicker,
                                                           "pick", db.NewRecordById(typeId), 640, nullptr, false);
        ASSERT_NE(picked, 0);
        EXPECT_EQ(BData(&db, picked).GetName(), wanted);
        BData(&db, picked).Delete();
    }
}

}  // namespace
}  // namespace apptest
