// The three set-up pages of an equipment profile: batch and boil, losses, mash tun. Each asks
// in words what the main page lists as fields, and ends in the buttons that walk the pages.
#include <initializer_list>
#include <wx/sizer.h>

#include "brewing/EquipmentSchema.h"
#include "brewing_ui/EquipmentPages.h"
#include "brewing_ui/PageParts.h"
#include "corekit/data/BData.h"
#include "corekit/data/BField.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/SPanel.h"

using namespace EquipmentField;

namespace equipment {
namespace {
constexpr int kTitle1 = 9045, kTitle2 = 9046, kTitle3 = 9047;
constexpr int kEquipmentHeading = 6687, kBoilHeading = 6684, kLossesHeading = 9017, kElevationHeading = 9327,
              kHopsHeading = 9329, kMashTunHeading = 9024;
constexpr int kIndented = FieldSpacer;  // set-up questions sit indented under their text
constexpr int kPlain = 0;

// An equipment profile's set-up questions: the text, then the field.
struct Question {
    int textRid;  // 0: the field alone
    // 0: the text alone, as for a hint or an introduction.
    int fieldId;
    int parameter = kIndented;
};

// Each question yields up to two items, text first: {9014, BatchSize} gives a label and an
// indented field, {0, Name} only the field, {9328, 0} only the label. The parameter applies to the
// field, never to the label.
void Ask(SGroup& group, std::initializer_list<Question> questions) {
    for (const Question& question : questions) {
        if (question.textRid) AddLabel(group, question.textRid);
        if (question.fieldId) pages::AddFields(group, {question.fieldId}, question.parameter);
    }
}

void AddButtons(wxSizer* box, SPanel* pane, BData* equipment, std::initializer_list<int> commands) {
    auto row = pages::List(0, wxHORIZONTAL);
    for (int command : commands) AddCommandItem(row.get(), command, 0);
    pages::Place(box, *row, pane, equipment);
}

// The page: its title bar above the questions, the 48-pixel icon to their right.
struct Page {
    wxBoxSizer* box;
    wxBoxSizer* questions;
};

// The questions sizer is not yet part of box; EndPage joins them. A layout must therefore return
// through EndPage, or the groups it placed in questions would be missing from the page.
Page StartPage(SPanel* pane, int titleRid) {
    Page page{new wxBoxSizer(wxVERTICAL), new wxBoxSizer(wxVERTICAL)};
    pages::AddTitleBar(page.box, pane, ResourceText(titleRid), kSetupPage1);
    return page;
}

wxSizer* EndPage(const Page& page, SPanel* pane) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // Proportion 1 gives the questions the spare width, while the icon keeps its own size at the
    // right.
    row->Add(page.questions, 1, wxEXPAND, 0);
    row->Add(pages::IconRow(pane, TypeId), 0, 0, 0);
    page.box->Add(row, 1, wxEXPAND, 0);
    return page.box;
}

}  // namespace

wxSizer* SetupPage1Layout(SPanel* pane, BData* equipment, int) {
    Page page = StartPage(pane, kTitle1);
    // Set during layout, not only on a page change, because a new type lays this same page out
    // again and the group depends on ShowsBoil: 9035 with a boil, 9828 without. Outside a view the
    // call does nothing.
    ShowGroupInViewTitle(pane, Page1Group(*equipment));
    const bool boil = ShowsBoil(*equipment);
    auto batch = pages::List(kEquipmentHeading);
    Ask(*batch, {{0, Name}, {0, EquipmentType}});
    // Types 4 and above are those for which ShowsBoil consults ShowDetails, so only they are
    // asked. Setting it makes the page lay out again with the boil group and a Next button.
    if (equipment->GetInt(EquipmentType) >= 4) Ask(*batch, {{0, ShowDetails, kPlain}});
    Ask(*batch, {{9014, BatchSize}, {9015, FermenterLoss}, {9016, FinalVolume}});
    pages::Place(page.questions, *batch, pane, equipment);
    if (boil) {
        auto boiling = pages::List(kBoilHeading);
        Ask(*boiling, {{9021, BoilTime},
                       {9022, BoilOff},
                       {9023, TotalBoilOff},
                       {0, EvapRate},
                       {0, CalcBoilVolume, kPlain},
                       {0, BoilSize}});
        pages::Place(page.questions, *boiling, pane, equipment);
    }
    // Type 5 without details ends here with Finish. With details it goes on to page 2 and finishes
    // there, as type 1 does; types 0, 2 and 3 walk all three pages.
    AddButtons(page.questions, pane, equipment, {boil ? kNextToPage2 : kFinish});
    AddMainPageRow(page.questions, pane, equipment);
    return EndPage(page, pane);
}

wxSizer* SetupPage2Layout(SPanel* pane, BData* equipment, int) {
    Page page = StartPage(pane, kTitle2);
    auto losses = pages::List(kLossesHeading);
    Ask(*losses, {{9018, TopUpWater}, {9019, TrubChillerLoss}, {9020, CoolLoss}, {0, PostBoilVolume}});
    pages::Place(page.questions, *losses, pane, equipment);
    auto elevation = pages::List(kElevationHeading);
    Ask(*elevation, {{9826, Elevation, kPlain}, {9827, CoolingMinutes, kPlain}});
    pages::Place(page.questions, *elevation, pane, equipment);
    auto cooling = pages::List(0);
    // The hint is given as a question without a field, so it follows the field it explains.
    Ask(*cooling, {{0, CoolingHopUse, kPlain}, {9328, 0}});
    pages::Place(page.questions, *cooling, pane, equipment);
    auto hops = pages::List(kHopsHeading);
    Ask(*hops, {{9034, HopUtilization}});
    pages::Place(page.questions, *hops, pane, equipment);
    // Without a mash tun the walk ends here.
    AddButtons(page.questions, pane, equipment, {kBackToPage1, HasMashTun(*equipment) ? kNextToPage3 : kFinish});
    AddMainPageRow(page.questions, pane, equipment);
    return EndPage(page, pane);
}

// No test of the type is needed: the button that leads here, kNextToPage3, is offered by page 2
// only when HasMashTun is true.
wxSizer* SetupPage3Layout(SPanel* pane, BData* equipment, int) {
    Page page = StartPage(pane, kTitle3);
    auto tun = pages::List(kMashTunHeading);
    Ask(*tun, {{9025, 0},
               {9026, Efficiency},
               {9027, TunVolume, kPlain},
               {9028, TunWeight},
               {9029, 0},
               {9030, TunSpecificHeat},
               {9298, MashAddition, kPlain},
               {9031, LauterDeadspace},
               {9032, AdjustDeadspace},
               {0, AcidModel, kPlain}});
    auto buttons = pages::List(0, wxHORIZONTAL);
    for (int command : {kBackToPage2, kFinish}) AddCommandItem(buttons.get(), command, 0);
    // The buttons are nested in the tun group, unlike on the other two pages, where AddButtons
    // places them as a group of their own. release() gives up this function's ownership, so
    // buttons is empty from here on.
    tun->AddGroup(buttons.release(), 0);
    pages::Place(page.questions, *tun, pane, equipment);
    AddMainPageRow(page.questions, pane, equipment);
    return EndPage(page, pane);
}

}  // namespace equipment
