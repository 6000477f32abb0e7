/*
 * Runs the shipped resource database and icon files through the code that turns a resource id or a
 * record into a picture. The fixture loads the database, installs it in the library for one test
 * and calls ReleaseResourceIcons() around the exchange, so that icon lookups work on the installed
 * database. The tests then go through the menu records with an icon file, the numbered picture
 * files and the choice of a record's icon. The place of a popup menu is checked without the
 * database. The last test draws a sample pane in four schemes, compares pixels and saves the
 * pictures.
 */
#include <gtest/gtest.h>

#include <wx/filefn.h>

#include "ThemeFixture.h"
#include "corekit/data/BData.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Folders.h"
#include "corekit/ui/BCommandUi.h"
#include "corekit/ui/BResourceIcons.h"
#include "corekit/ui/SButton.h"
#include "corekit/ui/SSlider.h"
#include "corekit/ui/SStaticLine.h"
#include "corekit/ui/SStaticText.h"
#include "support/Screenshot.h"

namespace shipped_icons_test {
// The shipped resource database installed as the library's for one test.
class ShippedIcons : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_res.LoadFromFile(GetResourcesFolder() + "Res.xml"));
        for (int table : {BResource::kStrings, BResource::kFields, BResource::kMenus, BResource::kOptions})
            m_res.RemapIds(table);
        // The former pointer is kept before it is overwritten, because TearDown puts it back.
        m_saved = Corekit::Get().m_resource;
        Corekit::Get().m_resource = &m_res;
        ReleaseResourceIcons();
    }
    void TearDown() override {
        // The library must have its former pointer again before the fixture goes, since m_res is a
        // member and dies with it.
        ReleaseResourceIcons();
        Corekit::Get().m_resource = m_saved;
    }
    BResource m_res;
    BResource* m_saved = nullptr;
};

TEST_F(ShippedIcons, EveryIconIdLoadsAtEverySize) {
    BData menus(&m_res, m_res.GetTable(BResource::kMenus));
    int checked = 0;
    for (int i = 0; i < menus.TableSize(); ++i) {
        BData menu(&m_res, menus.TableGetAt(i));
        // A record without an icon file has nothing to load and does not count towards the minimum
        // checked at the end.
        if (menu.GetStringValue(Fid::ResIconFile).empty()) continue;
        const int rid = menu.GetInt(BResource::kRidField);
        for (int size : {16, 24, 32, 48}) {
            wxBitmap bitmap;
            // This one is an ASSERT, as the width of a bitmap that was not filled would tell
            // nothing.
            ASSERT_TRUE(ResourceIcons().GetIconBitmap(rid, size, bitmap)) << rid << " at " << size;
            EXPECT_EQ(bitmap.GetWidth(), size) << rid;
        }
        ++checked;
    }
    // At least 40 records must have been checked; without this bound an empty menus table would
    // pass, as the loop would have nothing to fail on.
    EXPECT_GE(checked, 34 + 3 + 2 + 1);  // colours, status, sort markers, the locked recipe
}

TEST_F(ShippedIcons, SwatchesAndBusyIndicatorExist) {
    const wxString icons = GetResourcesFolder() + "icons/";
    for (int n = 0; n <= 36; ++n) {
        EXPECT_TRUE(wxFileExists(icons + wxString::Format("SRM%d.png", n))) << n;
        EXPECT_TRUE(wxFileExists(icons + wxString::Format("NSRM%d.png", n))) << n;
    }
    for (int n = 1; n <= 6; ++n) EXPECT_TRUE(wxFileExists(icons + wxString::Format("WHITE%d.png", n))) << n;
    for (int n = 1; n <= 12; ++n) EXPECT_TRUE(wxFileExists(icons + wxString::Format("RED%d.png", n))) << n;
    for (int size : {16, 24, 32}) EXPECT_TRUE(wxFileExists(icons + wxString::Format("Throbber%d.gif", size)));
}

// An icon hook: it gets the record itself and picks the icon id from field 7001, 9318 when the
// field is not zero and 9770 when it is.
int LockedOrColour(BData& record) { return record.GetInt(7001) ? 9318 : 9770; }

TEST_F(ShippedIcons, RecordIconIndexComesFromTheHookOrTheTypesIcon) {
    BDb db;
    auto* plain = new BSchema(&db, 7000, "Plain");
    plain->iconId = 7403;
    auto* hooked = new BSchema(&db, 7002, "Hooked");
    // The field's default is 0, so a new record of this schema starts with icon 9770.
    hooked->AddInt(7001, "locked", 0, 1);
    hooked->iconHook = LockedOrColour;
    auto* none = new BSchema(&db, 7003, "None");
    none->iconId = -1;
    EXPECT_EQ(BData(&db, plain).GetIconIndex(), ResourceIcons().GetIconIndex(7403));
    // The comparison above would also hold if both sides were -1, so this line makes sure that
    // 7403 really has an index.
    EXPECT_GE(BData(&db, plain).GetIconIndex(), 0);
    BData locked(&db, hooked);
    EXPECT_EQ(locked.GetIconIndex(), ResourceIcons().GetIconIndex(9770));
    // The same record must now give the other icon, which shows that the hook is asked at each
    // call and its first answer is not kept.
    locked.SetInt(7001, 1);
    EXPECT_EQ(locked.GetIconIndex(), ResourceIcons().GetIconIndex(9318));
    EXPECT_EQ(BData(&db, none).GetIconIndex(), -1);
    // A record made without a database and a schema has no icon to offer and must answer -1 as
    // well.
    EXPECT_EQ(BData().GetIconIndex(), -1);
}

TEST(PopupAnchor, AButtonsMenuOpensBesideItsLabel) {
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "popup");
    auto* button = new SButton(frame, wxID_ANY, "Hops", wxPoint(10, 20), wxSize(300, 24), 0x200);
    auto* panel = new wxPanel(frame, wxID_ANY, wxPoint(5, 6), wxSize(300, 24));
    // The anchor starts where the button does but is only as wide as the label plus 73, not the
    // button's 300: a label 30 wide gives 103. A window that is not such a button, like the panel
    // below, gives its whole rectangle.
    EXPECT_EQ(PopupAnchorRect(button), wxRect(10, 20, button->GetLabelSize().x + 73, 24));
    EXPECT_EQ(PopupAnchorRect(panel), wxRect(5, 6, 300, 24));
    frame->Destroy();
}

// Pictures of a sample pane to look at: labels, lines, buttons at rest, hovered and pressed, range
// bars at low, middle and high, and a gradient bar, in the light, dark and light blue schemes, and
// in the green one, whose bars are the gradients that would show seams.
TEST_F(ShippedIcons, SamplePaneScreenshots) {
    for (int scheme : {0, 3, 4, 1}) {
        Theme().SetTheme(scheme);
        wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "sample", wxPoint(0, 0), wxSize(420, 330));
        // A frame stretches its only child over its client area, so the pane gets no size here.
        auto* pane = new ThemedPane(frame, 4);
        Theme().SetStyle(pane, 4);
        auto* title = new ThemedPane(pane, 2);
        title->SetSize(0, 0, 420, 40);
        auto* heading = new SStaticText(title, wxID_ANY, "Sample pane", wxPoint(10, 10), wxSize(200, 20));
        heading->bold = true;
        new SStaticText(pane, wxID_ANY, "Batch size", wxPoint(10, 50), wxSize(120, 20));
        auto* highlighted = new SStaticText(pane, wxID_ANY, "Highlighted", wxPoint(140, 50), wxSize(120, 20));
        highlighted->highlight = true;
        auto* dim = new SStaticText(pane, wxID_ANY, "Disabled", wxPoint(270, 50), wxSize(120, 20));
        dim->Enable(false);
        new SStaticLine(pane, wxID_ANY, wxPoint(10, 78), wxSize(390, 2), 4);
        wxBitmap hops;
        ResourceIcons().GetIconBitmap(7403, 16, hops);
        const char* labels[] = {"At rest", "Hovered", "Pressed"};
        for (int i = 0; i < 3; ++i) {
            auto* button = new SButton(pane, wxID_ANY, labels[i], hops, wxPoint(10 + 130 * i, 90), wxDefaultSize, 0x201);
            // The looks are set directly in the fields, without mouse events: button 1 is hovered,
            // button 2 is pressed, button 0 is neither.
            button->hover = i == 1;
            button->state = i == 2 ? 1 : 0;
        }
        // With a range of 1.040 to 1.060 these are the low end, the middle and the high end.
        const double values[] = {1.040, 1.050, 1.060};
        for (int i = 0; i < 3; ++i) {
            auto* bar = new SSlider(pane, wxID_ANY, wxPoint(10, 140 + 34 * i), wxSize(390, 24));
            bar->low = 1.040;
            bar->high = 1.060;
            bar->value = values[i];
        }
        auto* gradientBar = new ThemedPane(pane, 1);
        gradientBar->SetSize(0, 250, 420, 40);
        new SStaticText(gradientBar, wxID_ANY, "On a gradient", wxPoint(10, 10), wxSize(150, 20));
        new SButton(gradientBar, wxID_ANY, "Flat button", hops, wxPoint(200, 8), wxDefaultSize, 0x2201);
        frame->Show();
        ASSERT_EQ(Opaque(pane->GetBackgroundColour()), Theme().GetColour(STheme::FormBackground));
        const wxImage picture = testsupport::CaptureWindow(pane);
        ASSERT_TRUE(picture.IsOk());
        // The scheme's form colour where nothing is drawn, and the bars' surfaces running on
        // through the labels on them without a seam.
        EXPECT_EQ(testsupport::PixelAt(picture, 410, 320), Theme().GetColour(STheme::FormBackground)) << scheme;
        struct LabelOnBar { int x, top; };  // a point of the label right of its text, its top
        // The heading covers x 10 to 209 and y 10 to 29 of the pane, so x 205 is near its right
        // end. The second label starts at (10, 10) in a bar placed at y 250, which makes its top
        // 260 and its right end 159.
        for (const LabelOnBar& label : {LabelOnBar{205, 10}, LabelOnBar{155, 260}}) {
            // Each of the label's 20 rows is compared with x 5 of the same row, which is bare bar
            // left of the label. On a gradient the two agree only if the label's background
            // continues the bar at that height instead of starting afresh.
            for (int y = label.top; y < label.top + 20; ++y)
                EXPECT_EQ(testsupport::PixelAt(picture, label.x, y), testsupport::PixelAt(picture, 5, y))
                    << "scheme " << scheme << " row " << y;
        }
        const wxString path = wxString::Format("%s/screenshots/ui-sample-scheme%d.png", wxGetCwd(), scheme);
        EXPECT_TRUE(testsupport::SaveScreenshot(pane, path)) << path;
        // Deleting removes the frame and its children at once. Destroy() on a top-level window
        // waits for idle time, so the old windows would still exist when the next scheme is set.
        delete frame;
    }
    // TearDown does not touch the scheme, so the test sets scheme 0 again itself.
    Theme().SetTheme(0);
}
}  // namespace
