/*
 * Prints one page for a view: its calendar if it has one, otherwise its form. The print framework
 * calls OnPrintPage, which hands a form to a replaceable drawer after scaling the DC, or lays out
 * a title band and a grid for a calendar. Both take their margins from the shared page setup, so a
 * change made there applies to the next page printed. The drawer is shared by all printouts of the
 * process.
 */
#include "corekit/ui/SPrintout.h"

#include <algorithm>
#include <wx/cmndata.h>
#include <wx/dc.h>
#include <wx/html/htmprint.h>
#include <wx/intl.h>

#include "corekit/services/Corekit.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SPanelCalendar.h"
#include "corekit/ui/STitle.h"
#include "corekit/ui/SView.h"

namespace {
// Works on a copy of the font because DrawToDC resizes the one it is given. Only the area's corner
// is used; the form's size on paper comes from the DC's scale.
void DrawForm(SPanel& form, wxDC& dc, const wxRect& area, const wxFont& font) {
    wxFont formFont(font);
    form.DrawToDC(dc, area.GetTopLeft(), formFont);
}

SPrintout::FormDrawer& Drawer() {
    static SPrintout::FormDrawer drawer = DrawForm;
    return drawer;
}

wxHtmlEasyPrinting* Printing() { return dynamic_cast<wxHtmlEasyPrinting*>(Corekit::Get().m_printing); }
}  // namespace

// The view is kept as a plain pointer and must outlive the printout.
SPrintout::SPrintout(SView* view) : wxPrintout(_("Printout")), m_view(view) {}

void SPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
    *minPage = *maxPage = *pageFrom = *pageTo = 1;
}

// An empty function is swapped for DrawForm, so PrintForm can call the drawer without testing it.
void SPrintout::SetFormDrawer(FormDrawer drawer) { Drawer() = drawer ? std::move(drawer) : FormDrawer(DrawForm); }

// The library's HTML printing object keeps the run's settings; without it (tools, tests) one
// set of this file does.
wxPrintData& SPrintout::SharedPrintData() {
    if (wxHtmlEasyPrinting* printing = Printing()) return *printing->GetPrintData();
    static wxPrintData data;
    return data;
}

wxPageSetupDialogData& SPrintout::SharedPageSetup() {
    if (wxHtmlEasyPrinting* printing = Printing()) return *printing->GetPageSetupData();
    static wxPageSetupDialogData data;
    return data;
}

// With a DC of 4800 by 6600, 600 printer and 100 screen dots per inch and a page 4800 wide, the
// scale starts at 6. A form 1000 by 800 would need 6000, so it drops to 4.8; the height, 3840,
// fits, and 4.8 / 1.2 gives 4. Unknown resolutions or page width start from 1.
double SPrintout::FormScale(const wxSize& dcSize, const wxSize& printerPpi, const wxSize& screenPpi,
                            const wxSize& pagePixels, const wxSize& formBest) {
    double s = 1.0;
    if (screenPpi.x > 0 && pagePixels.x > 0)
        s = dcSize.x * (static_cast<double>(printerPpi.x) / screenPpi.x) / pagePixels.x;
    if (formBest.x > 0 && s * formBest.x > dcSize.x) s = static_cast<double>(dcSize.x) / formBest.x;
    // Tested with the scale already cut for the width, so the result fits both ways.
    if (formBest.y > 0 && s * formBest.y > dcSize.y) s = static_cast<double>(dcSize.y) / formBest.y;
    return s / 1.2;
}

SPrintout::CalendarLayout SPrintout::LayoutCalendar(const wxRect& page, int dcPpiY) {
    CalendarLayout layout;
    layout.band = wxRect(page.x, page.y, page.width, dcPpiY * 3 / 8);
    // The grid starts on the band's last line, so their edges overlap by one. At 600 dots per inch
    // the band is 225 high; a page 4500 by 6000 then gets a grid 4500 high, and one 6000 by 4500
    // gets 4275.
    layout.grid = wxRect(page.x, layout.band.y + layout.band.height - 1, page.width,
                         std::min(page.width, page.height - layout.band.height));
    return layout;
}

bool SPrintout::OnPrintPage(int) {
    // Returning false ends the print job.
    if (!m_view || !GetDC()) return false;
    if (m_view->GetCalendar()) return PrintCalendar();
    if (SPanel* form = m_view->GetForm()) return PrintForm(*form);
    return false;
}

bool SPrintout::PrintForm(SPanel& form) {
    wxDC& dc = *GetDC();
    const wxFont font(12, wxFONTFAMILY_ROMAN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false);
    int printerX = 0, printerY = 0, screenX = 0, screenY = 0, pageX = 0, pageY = 0;
    GetPPIPrinter(&printerX, &printerY);
    GetPPIScreen(&screenX, &screenY);
    GetPageSizePixels(&pageX, &pageY);
    const double s = FormScale(dc.GetSize(), {printerX, printerY}, {screenX, screenY}, {pageX, pageY},
                               form.GetBestSize());
    dc.SetUserScale(s, s);
    // Must follow SetUserScale: the margins are converted to logical units with the scale in
    // force.
    const wxRect area = GetLogicalPageMarginsRect(SharedPageSetup());
    Drawer()(form, dc, area, font);
    return true;
}

bool SPrintout::PrintCalendar() {
    wxDC& dc = *GetDC();
    const CalendarLayout layout = LayoutCalendar(GetLogicalPageMarginsRect(SharedPageSetup()), dc.GetPPI().y);
    const wxString title = m_view->GetTitleBar() ? m_view->GetTitleBar()->GetTitle() : m_view->GetViewTitle();
    dc.SetFont(wxFont(27, wxFONTFAMILY_ROMAN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false));
    dc.DrawLabel(title, layout.band, wxALIGN_CENTRE_HORIZONTAL | wxALIGN_CENTRE_VERTICAL);
    m_view->GetCalendar()->DrawToDC(dc, layout.grid);
    return true;
}
