#pragma once
#include <functional>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/print.h>

class SPanel;
class SView;
class wxPageSetupDialogData;
class wxPrintData;

// The one page of an editor's form or a calendar's month. A form is scaled to the page and a
// little below it; a calendar prints its title in a band of three eighths of an inch above a
// grid that is never taller than it is wide.
class SPrintout : public wxPrintout {
public:
    // Draws a form into the page's rectangle with the printing font.
    using FormDrawer = std::function<void(SPanel& form, wxDC& dc, const wxRect& area, const wxFont& font)>;

    struct CalendarLayout {
        wxRect band;  // the title
        wxRect grid;  // the month
    };

    explicit SPrintout(SView* view);

    bool HasPage(int page) override { return page == 1; }
    bool OnPrintPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;

    // The form's user scale: the screen-to-printer ratio, shrunk so that the form's best size
    // fits the DC, then 1/1.2 of that.
    static double FormScale(const wxSize& dcSize, const wxSize& printerPpi, const wxSize& screenPpi,
                            const wxSize& pagePixels, const wxSize& formBest);
    static CalendarLayout LayoutCalendar(const wxRect& page, int dcPpiY);
    // Replaces how a form is drawn (tests record it); null restores SPanel::DrawToDC.
    static void SetFormDrawer(FormDrawer drawer);

    // The print settings shared by every print dialog of the run, and the page margins.
    static wxPrintData& SharedPrintData();
    static wxPageSetupDialogData& SharedPageSetup();

private:
    bool PrintForm(SPanel& form);
    bool PrintCalendar();

    SView* m_view;
};
