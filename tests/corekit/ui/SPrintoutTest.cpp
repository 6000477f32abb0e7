// Printing views: the form's scale and the calendar's page layout as arithmetic and drawn into a
// memory DC, the print dialog answered by the scripted seam, and a list printed as a table.
#include <wx/dcmemory.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "ViewFixture.h"
#include "corekit/services/Folders.h"
#include "corekit/data/SListColumns.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanelCalendar.h"
#include "corekit/ui/SPrintout.h"
#include "support/Screenshot.h"

namespace views {
namespace sprintout_test {
// The expected values follow one rule: start at the ratio, shrink until the form's width fits,
// shrink again if its height still does not, and divide by 1.2 last. Because that division comes
// last, a form cut down to fit still leaves a sixth of the page free.
TEST(FormScale, FitsTheBestWidthThenHeightAndKeepsTheSixthMargin) {
    const wxSize dc(1000, 1400), printer(600, 600), screen(96, 96), page(4000, 5600);
    const double ratio = 1000.0 * 600 / 96 / 4000;  // 1.5625: the screen-to-printer ratio
    // At 1.5625 a 300x400 form takes about 469x625 and fits. One 1000 wide would take 1562, so the
    // scale drops to 1000 / 1000; one 2000 high would take 3125, so it drops to 1400 / 2000. For
    // 2000x1400 the width forces 0.5, and the height then needs 700 of 1400 and changes nothing.
    const struct {
        wxSize form;
        double expected;
    } cases[] = {
        {wxSize(300, 400), ratio / 1.2},           // fits at the ratio: still 1/1.2 of it
        {wxSize(1000, 400), 1000.0 / 1000 / 1.2},  // wider than the page: its width fits
        {wxSize(300, 2000), 1400.0 / 2000 / 1.2},  // taller: its height fits
        {wxSize(2000, 1400), 0.5 / 1.2},           // both: the width first, then the height
        {wxSize(0, 0), ratio / 1.2},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(SPrintout::FormScale(dc, printer, screen, page, c.form), c.expected)
            << c.form.x << "x" << c.form.y;
    EXPECT_DOUBLE_EQ(SPrintout::FormScale(dc, printer, wxSize(0, 0), page, wxSize(10, 10)), 1 / 1.2)
        << "no screen resolution: no ratio, no division by zero";
}

TEST(CalendarLayout, ABandOfThreeEighthsOfAnInchAboveASquareGridOrTheFullHeight) {
    // Three eighths of 96 are 36. The grid starts on the band's last row, 20 + 36 - 1 = 55, so the
    // two share that row, and the width of 800 caps its height.
    const SPrintout::CalendarLayout tall = SPrintout::LayoutCalendar(wxRect(10, 20, 800, 1200), 96);
    EXPECT_EQ(tall.band, wxRect(10, 20, 800, 36));
    EXPECT_EQ(tall.grid, wxRect(10, 55, 800, 800)) << "never taller than wide";
    // Here the height is the limit: from row 35 to the page's last row, 799 - 35 = 764, which is
    // less than the width.
    const SPrintout::CalendarLayout wide = SPrintout::LayoutCalendar(wxRect(0, 0, 1200, 800), 96);
    EXPECT_EQ(wide.grid, wxRect(0, 35, 1200, 764)) << "the full height below the band";
}

// A printout drawn into a bitmap the size of a page.
class PrintoutDrawing : public ViewTest {
protected:
    // Sets what the wxWidgets print framework would set before OnPrintPage, so call it first.
    // Equal resolutions and a page as large as the bitmap make FormScale's starting ratio 600 * 96
    // / 96 / 600 = 1.
    void Prepare(SPrintout& printout, wxMemoryDC& dc) {
        printout.SetDC(&dc);
        printout.SetPPIScreen(96, 96);
        printout.SetPPIPrinter(96, 96);
        printout.SetPageSizePixels(kPage.x, kPage.y);
        printout.SetPaperRectPixels(wxRect(kPage));
        printout.SetPageSizeMM(210, 297);
        // The page setup belongs to the class and not to this printout, so margins are set here
        // each time instead of being taken as found.
        SPrintout::SharedPageSetup().SetMarginTopLeft(wxPoint(0, 0));
        SPrintout::SharedPageSetup().SetMarginBottomRight(wxPoint(0, 0));
    }
    const wxSize kPage{600, 800};
};

TEST_F(PrintoutDrawing, EveryPrintoutIsOnePage) {
    SPrintout printout(Editor(SView::kEditStored));
    int range[4] = {};
    printout.GetPageInfo(&range[0], &range[1], &range[2], &range[3]);
    EXPECT_EQ(std::vector<int>(range, range + 4), std::vector<int>(4, 1));
    EXPECT_TRUE(printout.HasPage(1));
    EXPECT_FALSE(printout.HasPage(2));
}

TEST_F(PrintoutDrawing, AFormIsScaledAndDrawnIntoThePageInATwelvePointFont) {
    struct Drawn {
        wxRect area;
        double scale = 0;
        int points = 0;
        int calls = 0;
    } drawn;
    // The drawer is set on the class and holds a reference to the local drawn, so it must be reset
    // before this test returns.
    SPrintout::SetFormDrawer([&](SPanel&, wxDC& dc, const wxRect& area, const wxFont& font) {
        ++drawn.calls;
        drawn.area = area;
        double y = 0;
        dc.GetUserScale(&drawn.scale, &y);
        drawn.points = font.GetPointSize();
    });
    SView* view = Editor(SView::kEditStored);
    SPrintout printout(view);
    wxBitmap page(kPage);
    wxMemoryDC dc(page);
    Prepare(printout, dc);
    // EXPECT and not ASSERT: a failure here must not return before the drawer is reset.
    EXPECT_TRUE(printout.OnPrintPage(1));
    SPrintout::SetFormDrawer(nullptr);
    EXPECT_EQ(drawn.calls, 1);
    EXPECT_EQ(drawn.points, 12);
    EXPECT_DOUBLE_EQ(drawn.scale, SPrintout::FormScale(kPage, {96, 96}, {96, 96}, kPage, view->GetForm()->GetBestSize()));
    EXPECT_GT(drawn.area.width, 0);
}

TEST_F(PrintoutDrawing, ACalendarPrintsItsTitleInTheBandAndTheMonthBelow) {
    auto* view = new SView(frame, wxID_ANY);
    // The loader adds no entries, so what the page shows comes from the empty month and its title.
    view->CreateCalendar(&db, 7501, [](BDb*, SCalendarEntryList&, const wxDateTime&, const wxDateTime&) {}, nullptr);
    view->SetSize(500, 400);
    SPrintout printout(view);
    wxBitmap page(kPage);
    wxMemoryDC dc(page);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    Prepare(printout, dc);
    ASSERT_TRUE(printout.OnPrintPage(1));
    // The bitmap has to leave the dc before its pixels are read.
    dc.SelectObject(wxNullBitmap);
    const wxImage image = page.ConvertToImage();
    // For 600x800 at 96 dots per inch the grid starts at row 35 and is 600 high, so its last row
    // is 634. The probes read row 614, inside the month, and row 639, below it.
    const SPrintout::CalendarLayout layout = SPrintout::LayoutCalendar(wxRect(kPage), dc.GetPPI().y);
    // The month fills the square below the band; the page stays white under it.
    EXPECT_NE(testsupport::PixelAt(image, kPage.x / 2, layout.grid.GetBottom() - 20), *wxWHITE);
    EXPECT_EQ(testsupport::PixelAt(image, kPage.x / 2, layout.grid.GetBottom() + 5), *wxWHITE);
    // Dark title text somewhere in the band.
    bool inked = false;
    for (int x = 0; x < kPage.x && !inked; ++x)
        for (int y = 0; y < layout.band.height && !inked; ++y) inked = image.GetRed(x, y) < 100;
    EXPECT_TRUE(inked);
}

TEST_F(PrintoutDrawing, AViewWithNothingToPrintPrintsNothingAndSaysNothing) {
    // No Create call follows, so the view has no form, calendar or list to print.
    auto* view = new SView(frame, wxID_ANY);
    SPrintout printout(view);
    wxBitmap page(kPage);
    wxMemoryDC dc(page);
    Prepare(printout, dc);
    EXPECT_FALSE(printout.OnPrintPage(1));
    view->Print();
    view->PrintPreview();
    EXPECT_TRUE(Answers().Asked().empty());
    EXPECT_FALSE(view->PrintList());
}

TEST_F(ViewTest, CancellingThePrintDialogSaysSoWithTheShippedTexts) {
    SView* view = Editor(SView::kEditStored);
    // Answers are queued before Print asks: the first goes to the print dialog, the second to the
    // message about the cancelling.
    Answers().Cancel(QuestionKind::Print);
    Answers().Press(MessageBoxStyle::Ok);
    view->Print();
    ASSERT_EQ(Answers().Asked().size(), 2u);
    EXPECT_EQ(Answers().Asked()[1].message, GetResourceString(Corekit::GetResource(), 7854));
    EXPECT_EQ(Answers().Asked()[1].caption, GetResourceString(Corekit::GetResource(), 8700));
}
}  // namespace
}  // namespace views

namespace views {
namespace sprintout_test {
// Looks in the folder itself and not in its sub-folders, since the flags leave out wxDIR_DIRS.
std::vector<wxString> ListFiles(const wxString& folder) {
    wxArrayString files;
    wxDir::GetAllFiles(folder, &files, "kwxtmpx_*", wxDIR_FILES);
    return {files.begin(), files.end()};
}

TEST_F(ViewTest, PrintingAListWritesATemporaryTableAndRemovesItAfterwards) {
    BData table(&db, db.NewTable(kBrew, kBrew, L"Brews", false, 4));
    table.TableAppend(stored);
    SListColumns columns;
    columns.AddColumn(kName, 10, 0, L"Name");
    auto* view = new ListView(frame, &db, table, &columns);
    wxString folder;
    GetReportsDir(folder);
    const bool created = !wxDirExists(folder);
    if (created) {
        EXPECT_FALSE(view->PrintList()) << "a folder that cannot take the file";
        ASSERT_TRUE(wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL));
    }
    // Files from elsewhere may match the pattern, so the lists before and after are compared
    // instead of expecting none.
    const std::vector<wxString> before = ListFiles(folder);
    EXPECT_TRUE(view->PrintList());
    EXPECT_EQ(ListFiles(folder), before) << "printed and deleted";
    if (created) wxFileName::Rmdir(folder);
}
}  // namespace
}  // namespace views
