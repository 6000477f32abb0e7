#pragma once
// The profile record types (mash steps, mash, style, age) of the pages fixture with their
// library tables and list columns, and a stand-in for the fermentation reading whose colour
// chooser the style page opens.
#include "PagesFixture.h"
#include "brewing/DeclaredTemplates.h"
#include "corekit/ui/SGraph.h"
#include "corekit/ui/SListCtrl.h"

namespace pagetest {

constexpr int kReadingType = 9361, kReadingColor = 9467, kColorChooser = 9748;
constexpr int kProfileTypes[] = {MashField::TypeId, StyleField::TypeId, AgeField::Type};
constexpr int kProfileNames[] = {MashField::Name, StyleField::Name, AgeField::Name};

// A mash with steps at those temperatures, in that order (60 minutes each, 4 to ramp).
inline BData MashWithStepsIn(BDb& db, const std::vector<double>& temperatures) {
    BData mash(&db, db.NewRecordById(MashField::TypeId));
    BData steps(&db, mash.GetInt(MashField::Steps));
    for (double temperature : temperatures) {
        BData step(&db, db.NewRecordById(MashStepField::TypeId));
        step.SetName(wxString::Format("Step at %g", temperature));
        step.SetDouble(MashStepField::StepTemp, temperature);
        step.SetDouble(MashStepField::StepTime, 60);
        step.SetDouble(MashStepField::RampTime, 4);
        steps.TableAppend(step.GetId());
    }
    return mash;
}

class ProfilePagesTest : public PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        static const int kChooserFields[] = {kReadingColor, 0};
        auto* reading = new BSchema(&m_db, kReadingType, "AgeData");
        reading->AddInt(kReadingColor, "kind", 0, 0);
        AddTemplates(reading, {kColorChooser}, kChooserFields);
        for (int i = 0; i < 3; ++i) AddLibraryTable(kProfileTypes[i], {kProfileNames[i]}, false);
        SetListColumns(MashStepField::TypeId, {MashStepField::Name, MashStepField::StepTemp});
    }
    void TearDown() override {
        for (int type : kProfileTypes) m_db.SetColumns(type, nullptr);
        m_db.SetColumns(MashStepField::TypeId, nullptr);
        PagesTest::TearDown();
    }

    BData MashWithSteps(const std::vector<double>& temperatures) { return MashWithStepsIn(m_db, temperatures); }
    static SListCtrl* StepList(wxWindow* pane) {
        return dynamic_cast<SListCtrl*>(SPanel::FindControl(pane, MashField::Steps));
    }
    static SGraph* Graph(wxWindow* pane, int id) { return dynamic_cast<SGraph*>(SPanel::FindControl(pane, id)); }
};

}  // namespace pagetest
