// The mash profiles' reports print each step as the mash page shows it: the amounts and
// temperatures of the mash calculation, not the values the library file happened to store.
#include <gtest/gtest.h>

#include "brewing/MashSchema.h"
#include "brewing/MashStepSchema.h"
#include "corekit/data/BStream.h"
#include "corekit/services/BOpts.h"
#include "corekit/services/Corekit.h"
#include "tests/documents/CommandFixture.h"

namespace mash_report_test {
namespace M = MashField;
namespace S = MashStepField;

class MashReportTest : public CommandTest {
protected:
    // The report as the preview writes it, in the index-th format the Mash type offers.
    wxString Report(BData& mash, int format) {
        wxString file, path;
        int kind = -1;
        Corekit::Get().m_opts->GetReportFileName(file, "Mash", format, 0, kind);
        EXPECT_TRUE(doc->FindReportFile(file, path)) << file;
        BStream in, out;
        EXPECT_TRUE(in.Open(path, BStream::ModeRead, kind)) << path;
        out.OpenString(kind);
        if (kind == BStream::FormatText) out.SetRaw(true);
        EXPECT_TRUE(mash.ExpandTemplate(in, out, true)) << file;
        return out.GetString();
    }
};

// Each shipped profile in its plain-text and its HTML report, written before anything else has
// read the profile: every step's description (its water and the temperature to add it at, or
// why it cannot be added) is that of the calculation.
TEST_F(MashReportTest, EveryShippedProfilePrintsTheCalculatedSteps) {
    BData library = Root(*doc, M::TypeId);
    ASSERT_GT(library.TableSize(), 0);
    int infusions = 0;
    for (int format : {1, 0}) {  // plain text, then HTML
        doc.reset();  // fresh from the files: nothing calculated yet
        doc = LoadedDocument();
        library = Root(*doc, M::TypeId);
        for (int handle : library.TableItems()) {
            BData mash = Record(handle);
            SCOPED_TRACE(mash.GetName() + wxString::Format(" format %d", format));
            const wxString page = Report(mash, format);
            mash.GetDouble(M::Recalc);
            BData steps = Record(mash.GetInt(M::Steps));
            ASSERT_GT(steps.TableSize(), 0);
            for (int step : steps.TableItems()) {
                BData s = Record(step);
                wxString description;
                s.ToString(S::Description, description, 0);
                // A plain-text cell holds the first 30 characters at least: the water and the
                // temperature of the usual "Add ... of water at ..." text.
                const wxString shown = format == 1 ? description.Left(30) : description;
                EXPECT_TRUE(page.Contains(shown)) << shown << "\n" << page;
                if (s.GetInt(S::StepType) == MashStepType::Infusion && s.GetDouble(S::InfuseAmount) > 0) ++infusions;
            }
        }
    }
    EXPECT_GT(infusions, 0);
}
}  // namespace mash_report_test
