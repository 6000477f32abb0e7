// A pane drawn onto a page: the drawing is recorded as SVG, so its texts, lines and boxes can be
// read back with their places.
#include <gtest/gtest.h>

#include <regex>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcsvg.h>
#include <wx/ffile.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "corekit/ui/SBook.h"
#include "corekit/ui/SButton.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SSlider.h"
#include "support/ScratchFolder.h"

namespace spanel_printing_test {
// Draws a pane of live controls into an SVG file and checks the file's text. Each test fills the
// fixture's pane, Draw renders it at an offset and returns the SVG source, and Texts turns that
// into a map from each string to its position on the page. Crosses and slider bars carry no text,
// so they are checked by comparing two drawings that differ in that one thing.
struct DrawnText {
    double x;
    double y;
};

class FormDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::make_unique<testsupport::ScratchFolder>("kwprint");
        frame = new wxFrame(nullptr, wxID_ANY, "form", wxPoint(0, 0), wxSize(600, 500));
        pane = new SPanel(frame, wxID_ANY, wxPoint(0, 0), wxSize(600, 500));
        frame->Show();
    }
    // The pane and its controls are children of the frame and go with it, so they are not
    // destroyed separately.
    void TearDown() override { frame->Destroy(); }

    // Draws the pane at the offset and answers the SVG text.
    wxString Draw(const wxPoint& offset) {
        const wxString path = folder->Path() + "form.svg";
        {
            // The SVG is complete only once the device context is destroyed, so the inner block
            // ends before the file is read.
            wxSVGFileDC dc(path, 800, 700);
            wxFont font(wxFontInfo(10).Family(wxFONTFAMILY_SWISS));
            // The font is read back after the call: the size checked is the one DrawToDC left in
            // the caller's object, not the 10 points passed in.
            pane->DrawToDC(dc, offset, font);
            EXPECT_EQ(font.GetPointSize(), pane->GetFont().GetPointSize() - 1) << "one point below the pane's";
        }
        wxString svg;
        wxFFile(path).ReadAll(&svg);
        return svg;
    }
    // Every drawn text with its place.
    static std::map<wxString, DrawnText> Texts(const wxString& svg) {
        std::map<wxString, DrawnText> texts;
        const std::string s = svg.utf8_string();
        // Captures x, y and the content, and expects x to stand before y in the tag. The content
        // must be plain: a text element with another tag inside it does not match.
        const std::regex text(R"re(<text[^>]*\bx="([-0-9.]+)"[^>]*\by="([-0-9.]+)"[^>]*>([^<]*)</text>)re");
        // The trimmed text is the key, so a string drawn twice keeps the place of its last
        // drawing. "3.0" in both list rows, for example, gives one entry; strings whose place is
        // checked must be unique in the pane.
        for (std::sregex_iterator it(s.begin(), s.end(), text), end; it != end; ++it)
            texts[wxString::FromUTF8((*it)[3].str()).Trim().Trim(false)] = {std::stod((*it)[1]), std::stod((*it)[2])};
        return texts;
    }

    std::unique_ptr<testsupport::ScratchFolder> folder;
    wxFrame* frame = nullptr;
    SPanel* pane = nullptr;
};

TEST_F(FormDrawingTest, ControlsPrintAsTextsInTheirPlacesAndHiddenOnesNot) {
    new wxTextCtrl(pane, wxID_ANY, "12.5", wxPoint(10, 10), wxSize(200, 24), wxTE_RIGHT);
    new wxTextCtrl(pane, wxID_ANY, "Left", wxPoint(10, 40), wxSize(200, 24));
    new wxStaticText(pane, wxID_ANY, "Gravity", wxPoint(220, 10), wxSize(100, 24));
    new wxStaticText(pane, 10005, "SG", wxPoint(220, 40), wxSize(100, 24));  // a units label: right
    auto* check = new wxCheckBox(pane, wxID_ANY, "Done", wxPoint(10, 70), wxSize(120, 20));
    check->SetValue(true);
    auto* choice = new wxChoice(pane, wxID_ANY, wxPoint(10, 100), wxSize(120, 28));
    choice->Append("Lager");
    choice->Append("Ale");
    choice->SetSelection(1);
    new SButton(pane, wxID_ANY, "Go", wxPoint(10, 140), wxSize(80, 30));
    auto* hidden = new wxTextCtrl(pane, wxID_ANY, "secret", wxPoint(10, 180), wxSize(100, 24));
    hidden->Hide();
    auto* list = new wxListCtrl(pane, wxID_ANY, wxPoint(10, 210), wxSize(300, 120), wxLC_REPORT);
    list->InsertColumn(0, "Name", wxLIST_FORMAT_LEFT, 150);
    list->InsertColumn(1, "Amount", wxLIST_FORMAT_RIGHT, 100);
    for (const char* name : {"Pale", "Crystal"}) {
        const long row = list->InsertItem(list->GetItemCount(), name);
        list->SetItem(row, 1, "3.0");
    }

    const wxString svg = Draw(wxPoint(100, 50));
    const auto texts = Texts(svg);
    for (const char* drawn : {"12.5", "Left", "Gravity", "SG", "Done", "Ale", "Go", "Name", "Amount", "Pale", "Crystal"})
        EXPECT_EQ(texts.count(drawn), 1u) << drawn;
    EXPECT_EQ(texts.count("secret"), 0u) << "hidden controls are not printed";
    EXPECT_EQ(texts.count("Lager"), 0u) << "a choice prints its selection only";
    // Shifted by the offset; right-aligned values end near the right edge of their box.
    EXPECT_NEAR(texts.at("Left").x, 100 + 10 + 5, 2);
    // The box spans 110 to 310 on the page. Drawn from the left the text would begin near 115, so
    // a start beyond 260 shows that it is right-aligned.
    EXPECT_GT(texts.at("12.5").x, 100 + 10 + 150);
    // A static text starts at the very edge of its box, without the 5 pixels allowed for a text
    // field above.
    EXPECT_NEAR(texts.at("Gravity").x, 100 + 220, 2);
    // The box spans 320 to 420, so the text has to start in its right-hand part, beyond 380.
    EXPECT_GT(texts.at("SG").x, 100 + 220 + 60) << "units labels are right-aligned";
    EXPECT_GT(texts.at("Done").x, 100 + 10 + 20) << "the label follows the square";
    EXPECT_GT(texts.at("Pale").y, texts.at("Name").y) << "rows below the header";
    EXPECT_GT(texts.at("Crystal").y, texts.at("Pale").y);
}

TEST_F(FormDrawingTest, ACheckedBoxIsCrossedAndAnUncheckedOneIsNot) {
    auto* check = new wxCheckBox(pane, wxID_ANY, "Done", wxPoint(0, 0), wxSize(120, 20));
    const auto lines = [&] {
        const std::string s = Draw(wxPoint(0, 0)).utf8_string();
        // Counts line elements and paths that begin with a move, from the whole drawing and not
        // just the check box.
        const std::regex line("<line|<path d=\"M");
        return std::distance(std::sregex_iterator(s.begin(), s.end(), line), std::sregex_iterator());
    };
    check->SetValue(false);
    const auto plain = lines();
    check->SetValue(true);
    // Only the difference counts: strokes that both drawings share, such as an outline, cancel
    // out.
    EXPECT_EQ(lines(), plain + 2) << "both diagonals";
}

TEST_F(FormDrawingTest, ABookPrintsItsCurrentPageAndASliderItsBar) {
    auto* book = new SBook(pane, wxID_ANY, wxPoint(50, 60), wxSize(300, 200));
    for (const char* text : {"first page", "second page"}) {
        auto* page = new SPanel(book, wxID_ANY);
        new wxStaticText(page, wxID_ANY, text, wxPoint(5, 5), wxSize(150, 20));
        book->AddPage(page, 0);
    }
    // The tabs are made once both pages are in the book, and only then is a page selected.
    book->CreateTabs();
    book->SelectPage(1);
    const auto withoutSlider = Texts(Draw(wxPoint(0, 0)));
    EXPECT_EQ(withoutSlider.count("second page"), 1u);
    EXPECT_EQ(withoutSlider.count("first page"), 0u);
    const SPanel* page = book->GetCurrentPage();
    // Three origins add up: the book at 50, the page's own position inside the book, and the label
    // at 5 inside the page.
    EXPECT_NEAR(withoutSlider.at("second page").x, 50 + page->GetPosition().x + 5, 2);

    // The slider adds no text to look up, so the pane is drawn before and after it is made, and
    // the longer SVG shows that something was added.
    const wxString before = Draw(wxPoint(0, 0));
    new SSlider(pane, wxID_ANY, wxPoint(10, 300), wxSize(200, 12));
    const wxString after = Draw(wxPoint(0, 0));
    EXPECT_GT(after.length(), before.length()) << "the range bar is drawn";
}
}  // namespace
