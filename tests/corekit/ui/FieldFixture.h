#pragma once
// The record tests' sample type extended with what field controls tell apart (choices, a date
// with time, a units-from field, command buttons, an override companion, a password, an HTML
// page, a weight in ounces, a validated field), and a shown frame holding a pane to build in.
#include <gtest/gtest.h>

#include <memory>
#include <vector>
#include <wx/frame.h>
#include <wx/sizer.h>

#include "corekit/data/BData.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Units.h"
#include "corekit/ui/BResourceIcons.h"
#include "corekit/ui/FieldControls.h"
#include "corekit/ui/SDX.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/STheme.h"
#include "corekit/data/SampleRecords.h"

namespace ui {
constexpr int kStyle = 7030;        // choice of five, limit three under FieldSpin
constexpr int kStamp = 7031;        // date with its time of day
constexpr int kAmount = 7032;       // double whose units come from kAmountUnit
constexpr int kAmountUnit = 7033;   // choice
constexpr int kMeasured = 7034;     // double typed over its estimate; companion kMeasuredSet
constexpr int kMeasuredSet = 7035;
constexpr int kSecret = 7036;       // password
constexpr int kPage = 7037;         // HTML
constexpr int kDone = 7038;         // boolean with a validator, a button and units
constexpr int kWeight = 7039;       // stored in ounces, shown in pounds
constexpr int kChecked = 7040;      // double with a validator and two command buttons
constexpr int kLocked = 7041;       // system string
constexpr int kLockedDate = 7042;   // system date
constexpr int kNotesBox = 7043;     // system text with a display height
constexpr int kFind = 7044;         // search
constexpr int kGravityBox = 7045;   // computed double with a display height
constexpr int kCommand1 = 5003;
constexpr int kCommand2 = 5004;

// Status icon and message as the test sets them; icon 0 or message 0 means "no verdict".
inline int g_statusIcon = 7383;
inline int g_statusMessage = 8672;
inline int Validate(BData&, int, int& message) {
    message = g_statusMessage;
    return g_statusIcon;
}
inline double GravityTimesTwo(BData& r) { return r.GetDouble(sample::kGravity) * 2; }

inline BSchema* BuildFieldSample(BDb& db) {
    BSchema* s = sample::Build(db);
    s->AddChoice(kStyle, "style", {"Ale", "Lager", "Stout", "Porter", "Mead"}, 1);
    s->SetFieldOption(kStyle, 3);
    s->AddDate(kStamp, "stamp", 0, FieldShowTime);
    s->AddDouble(kAmount, "amount", 0, 2.5);
    s->AddChoice(kAmountUnit, "amount_unit", {"g", "kg", "oz"}, 0);
    s->SetUnitsFrom(kAmount, kAmountUnit);
    s->AddDouble(kMeasured, "measured", 0, 1.048);
    s->SetDecimals(kMeasured, 3);
    s->AddInt(kMeasuredSet, "measured_set", 0, FieldBoolean);
    s->FieldById(kMeasured)->overrideFieldId = kMeasuredSet;
    s->AddString(kSecret, "secret", 20, "");
    s->AddFlags(kSecret, FieldPassword);
    s->AddText(kPage, "page", "<b>hi</b>");
    s->AddFlags(kPage, FieldHtml);
    s->AddInt(kDone, "done", 0, FieldBoolean);
    s->SetValidator(kDone, Validate);
    s->SetButton(kDone, kCommand1);
    s->SetUnitsText(kDone, "units", 0);
    s->AddDouble(kWeight, "weight", 0, 16.0);
    s->SetUnits(kWeight, 0, Unit::Oz, Unit::Lb, 4);
    s->AddDouble(kChecked, "checked", 0, 3.0);
    s->SetValidator(kChecked, Validate);
    s->SetButton(kChecked, kCommand1);
    s->SetButton2(kChecked, kCommand2);
    s->AddString(kLocked, "locked", 20, "fixed");
    s->AddFlags(kLocked, FieldSystem);
    s->AddDate(kLockedDate, "locked_date", 0, FieldSystem);
    s->AddText(kNotesBox, "notes_box", "line");
    s->AddFlags(kNotesBox, FieldSystem);
    s->SetDisplayWidth(kNotesBox, 200, 60);
    s->AddString(kFind, "find", 20, "");
    s->AddFlags(kFind, FieldSearch);
    s->AddComputedDouble(kGravityBox, "gravity_box", GravityTimesTwo, 0);
    s->SetDisplayWidth(kGravityBox, 120, 40);
    return s;
}

// sample::ScopedResources for one test, putting back the resources that were installed before
// (the shipped ones when another suite has loaded them).
class SwappedResources {
public:
    explicit SwappedResources(std::initializer_list<sample::ScopedResources::Text> texts)
        : m_saved(Corekit::Get().m_resource) {
        Corekit::Get().m_resource = nullptr;
        ReleaseResourceIcons();  // the icons refer to the resources they were loaded from
        m_scoped = std::make_unique<sample::ScopedResources>(texts);
    }
    ~SwappedResources() {
        ReleaseResourceIcons();
        m_scoped.reset();
        Corekit::Get().m_resource = m_saved;
    }
    SwappedResources(const SwappedResources&) = delete;
    SwappedResources& operator=(const SwappedResources&) = delete;

private:
    BResource* m_saved;
    std::unique_ptr<sample::ScopedResources> m_scoped;
};

class FieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        BuildFieldSample(m_db);
        m_record = BData(&m_db, m_db.FindSchema(sample::kRecord));
        m_frame = new wxFrame(nullptr, wxID_ANY, "fields", wxDefaultPosition, wxSize(640, 700));
        m_pane = new SPanel(m_frame, wxID_ANY);
        m_frame->Show();
        g_statusIcon = 7383;
        g_statusMessage = 8672;
        m_tips = FieldTipSwitches();
    }
    void TearDown() override {
        m_sizers.clear();  // while their windows still exist
        FieldTipSwitches() = m_tips;
        m_frame->Destroy();
    }
    // Builds one field's row in a fresh two-column grid (or alone without a grid); the fixture
    // keeps the sizers, the pane the controls.
    wxSizer* Build(int id, int flags = 0, bool grid = true) {
        m_grid = grid ? new wxFlexGridSizer(2, 2, 2) : nullptr;
        wxSizer* row = m_record.CreateFieldControl(m_pane, id, flags, m_grid);
        wxSizer* top = grid ? m_grid : row;
        if (top) m_sizers.emplace_back(top);
        return row;
    }
    wxWindow* Find(int id) const { return m_pane->FindWindow(id); }
    SDX ToWindow() { return SDX(m_pane); }
    SDX FromWindow() {
        SDX sdx(m_pane);
        sdx.fromWindow = true;
        return sdx;
    }

    BDb m_db;
    BData m_record;
    wxFrame* m_frame = nullptr;
    SPanel* m_pane = nullptr;
    wxSizer* m_grid = nullptr;
    FieldTips m_tips;
    std::vector<std::unique_ptr<wxSizer>> m_sizers;
};
}  // namespace ui
