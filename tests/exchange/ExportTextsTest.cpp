// Texts that say a time or a length: an export and a report say it in the unit it is counted in.
#include <functional>
#include <wx/datetime.h>

#include "ExchangeFixture.h"
#include "brewing/HopsSchema.h"
#include "recipe/RecipeSchema.h"

namespace export_texts_test {
namespace R = RecipeField;

// A case builds a record with Hop or Fermented and passes it to Expanded, which returns the
// finished text for the checks.
class ExportTexts : public ExchangeTest {
protected:
    // Both times are set whatever the use is, so the use alone decides which of them the export
    // may take.
    BData Hop(int use, double boilMinutes, double dryHopDays) {
        BData hop(&db, db.NewRecordById(HopsField::TypeId));
        hop.SetName(L"Centennial");
        hop.SetInt(HopsField::Use, use);
        hop.SetDouble(HopsField::BoilTime, boilMinutes);
        hop.SetDouble(HopsField::DryHopDays, dryHopDays);
        return hop;
    }
    // A one-stage profile of the given days, brewed on 17 December 2026.
    BData Fermented(double primaryDays) {
        BData recipe(&db, db.NewRecordById(R::TypeId));
        // The date is stored as wxDateTime's 64-bit count of milliseconds, taken at 10 in the
        // morning local time.
        recipe.SetDate(R::BrewDate, wxDateTime(17, wxDateTime::Dec, 2026, 10).GetValue().GetValue());
        recipe.SetInt(R::FermentationType, 0);
        recipe.SetDouble(R::PrimaryAge, primaryDays);
        return recipe;
    }
    // The shipped template of the given name expanded for the record, as an export or a report
    // writes it.
    wxString Expanded(BData& record, const char* templateName, int format) {
        wxString path;
        EXPECT_TRUE(FindTemplateFile(ShippedTemplates(), templateName, path)) << templateName;
        BStream in, out;
        // The template is opened the same way for every case. What makes the result an export or a
        // report is the format of the output stream.
        EXPECT_TRUE(in.Open(path, BStream::ModeRead, BStream::FormatHtml)) << path;
        out.OpenString(format);
        out.SetForeignXml(format == BStream::FormatXml);
        record.ExpandTemplate(in, out, true);
        return out.GetString();
    }
};

TEST_F(ExportTexts, TimesSayTheirUnit) {
    // TIME is in minutes even for a dry hop: 3 days times 24 times 60 is 4320, while the display
    // text keeps the 3 days. The boil hop also has 3 dry hop days, which must not show. The report
    // gives whole days, so 2.95 reads as 3, and a single day takes the singular.
    const struct {
        const char* what;
        // A function rather than a record, so each record is made only when its row is run.
        std::function<BData()> record;
        const char* templateName;
        int format;
        std::vector<const char*> expected;
    } cases[] = {
        {"a 3-day dry hop's export",
         [this] { return Hop(HopUse::DryHop, 60, 3); },
         "Hops.xml",
         BStream::FormatXml,
         {"<TIME>4320.0000000</TIME>", "<DISPLAY_TIME>3.0 days</DISPLAY_TIME>"}},
        {"a 20-minute boil hop's export",
         [this] { return Hop(HopUse::Boil, 20, 3); },
         "Hops.xml",
         BStream::FormatXml,
         {"<TIME>20.0000000</TIME>", "<DISPLAY_TIME>20.0 min</DISPLAY_TIME>"}},
        {"the brew-process report of a 14-day primary",
         [this] { return Fermented(14); },
         "BrewProcess.txt",
         BStream::FormatText,
         {"Primary fermentation from 17 Dec 2026 for 14 days at "}},
        {"the brew-process report of a primary of 2.95 days, counted as the dates count it",
         [this] { return Fermented(2.95); },
         "BrewProcess.txt",
         BStream::FormatText,
         {" for 3 days at "}},
        {"the brew-process report of a one-day primary",
         [this] { return Fermented(1); },
         "BrewProcess.txt",
         BStream::FormatText,
         {" for 1 day at "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BData record = c.record();
        const wxString text = Expanded(record, c.templateName, c.format);
        for (const char* expected : c.expected) EXPECT_TRUE(text.Contains(expected)) << expected << "\n" << text;
    }
}
}  // namespace
