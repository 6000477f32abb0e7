/*
 * Turns brewing-order keys into phase texts and checks both halves of the way there. PhaseTextId
 * maps a key to a resource id, and the table of cases walks the edges of its ranges.
 * GetPhaseString reads the key from a record through the generic Phase id and must give the text
 * that the resource of that id holds. The dash text takes no part in this and is checked with a
 * plain empty record.
 */
#include <gtest/gtest.h>

#include "brewing/GenericFieldIds.h"
#include "brewing/IngredientColumns.h"
#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/MessageBoxHook.h"

namespace ingredient_columns_test {
TEST(PhaseString, EachBrewingOrderKeyFallsInOnePhase) {
    struct Case {
        int key, textId;
    };
    // Most pairs straddle a boundary: 3499 still gives 8998 while 3500 gives 9517. Zero and
    // negative keys share 8997 with 2000 to 2999, and 99999 shows that keys far above 11000 stay
    // in the last phase.
    const Case cases[] = {
        {-5, 8997},    {0, 8997},     {1, 8996},     {1999, 8996},  {2000, 8997},   {2500, 8997},
        {2999, 8997},  {3000, 8998},  {3499, 8998},  {3500, 9517},  {3750, 9517},   {3999, 9517},
        {4000, 8999},  {4999, 8999},  {5000, 9000},  {5999, 9000},  {6000, 9001},   {6999, 9001},
        {7000, 9002},  {7999, 9002},  {8000, 9003},  {9000, 9004},  {10000, 9005},  {10999, 9005},
        {11000, 9006}, {11007, 9006}, {99999, 9006},
    };
    for (const Case& c : cases) EXPECT_EQ(PhaseTextId(c.key), c.textId) << c.key;
}

TEST(DashText, AnyRecordShowsADash) {
    BData none;
    // Starts non-empty so that a call that appended or did nothing would show.
    wxString text = "old";
    GetDashText(none, text);
    EXPECT_EQ(text, "-");
}

// The phase texts come from the shipped resources. Init runs once per process, so this runs
// in a child process of its own.
TEST(PhaseString, ReadsThePhaseTextsOfTheShippedResources) {
    EXPECT_EXIT(
        {
            SetMessageBoxHook([](const wxString&, const wxString&, int) { return 4; });
            Corekit::Init("Kettlewise3");
            BDb db;
            auto* schema = new BSchema(&db, 9700, "Ingredient");
            schema->AddInt(GenericId::Phase, "Phase", 0, 0);
            BData record(&db, db.NewRecord(schema));
            bool ok = true;
            for (int key : {1, 0, 2500, 3000, 3999, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 11000}) {
                record.SetInt(GenericId::Phase, key);
                wxString text;
                GetPhaseString(record, text);
                // The emptiness check is needed as well, since two missing texts would compare
                // equal. Results are gathered in ok because the parent process sees just the exit
                // code.
                ok = ok && !text.empty() && text == GetResourceString(Corekit::GetResource(), PhaseTextId(key));
            }
            record.SetInt(GenericId::Phase, 5010);
            wxString boil;
            wxString noKey;
            GetPhaseString(record, boil);
            auto* keyless = new BSchema(&db, 9002, "NoPhase");  // its id read as a key: third stage
            BData other(&db, db.NewRecord(keyless));
            GetPhaseString(other, noKey);
            std::exit(ok && boil == "Boil" && noKey == "Water" ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
}  // namespace
