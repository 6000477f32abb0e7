#include <gtest/gtest.h>

#include <string>
#include <wx/mstream.h>

#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/data/BSchema.h"
#include "corekit/data/BStream.h"
#include "support/ShippedOptions.h"

namespace shipped_options_test {
// Reports read their zoom from the options the program starts with.
class ShippedOptions : public testsupport::ShippedOptionsTest {};

TEST_F(ShippedOptions, ReportsShowThePrintScaleOfAFreshInstall) {
    BDb db;
    auto* schema = new BSchema(&db, 7000, "Recipe");
    schema->AddString(7001, "name", 40, "Amber");
    BData recipe(&db, db.NewRecord(schema));

    const std::string text = "zoom $print_scale%";
    wxMemoryInputStream input(text.data(), text.size());
    BStream in;
    in.AttachInput(&input, BStream::FormatText);
    BStream out;
    out.OpenString(BStream::FormatText);
    ASSERT_TRUE(recipe.ExpandTemplate(in, out, true));
    EXPECT_EQ(out.GetString(), "zoom 100%");
}
}  // namespace
