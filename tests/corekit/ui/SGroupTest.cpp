/*
 * Builds groups of form items into real controls and checks the sizers and windows that come out.
 * A test fills an SGroup, calls CreateSizer with the pane and a record, then inspects the sizer
 * tree or looks the controls up by id. The tests delete the returned sizer, while the controls
 * live on as children of the pane. Groups also share state outside themselves: building a field
 * row sets the field row height that AddSpacer reads later, and labels and help pages come from
 * the current resources.
 */
#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/utils.h>
#include <wx/hyperlink.h>
#include <wx/statbox.h>

#include "FieldFixture.h"
#include "corekit/ui/SAnimation.h"
#include "corekit/ui/SButton.h"
#include "corekit/ui/SGroup.h"
#include "corekit/ui/SSlider.h"
#include "corekit/ui/SStaticText.h"
#include "support/ScratchFolder.h"
#include "support/TestSupport.h"

namespace ui {
namespace sgroup_test {
using SGroupTest = FieldTest;

TEST_F(SGroupTest, HeadingsAndBodies) {
    SGroup plain;
    plain.AddItem(7, L"text", 0, SGroup::Label, 0, nullptr, 0, 0);
    wxSizer* outer = plain.CreateSizer(m_pane, &m_record, 0);
    ASSERT_EQ(outer->GetItemCount(), 1u) << "no heading: the body alone";
    EXPECT_EQ(dynamic_cast<wxBoxSizer*>(outer->GetItem(size_t{0})->GetSizer())->GetOrientation(), wxVERTICAL);
    delete outer;

    SGroup headed(0, L"Heading", wxVERTICAL, 2, SGroup::TwoColumns);
    outer = headed.CreateSizer(m_pane, &m_record, 0);
    ASSERT_EQ(outer->GetItemCount(), 3u) << "heading row, rule, body";
    wxSizer* headingRow = outer->GetItem(size_t{0})->GetSizer();
    // The text is the second entry of the heading row, so index 1 is used; adding or removing an
    // entry before it would break this lookup.
    auto* heading = dynamic_cast<SStaticText*>(headingRow->GetItem(1)->GetWindow());
    ASSERT_NE(heading, nullptr);
    EXPECT_TRUE(heading->bold);
    EXPECT_EQ(heading->GetLabel(), "Heading");
    EXPECT_NE(dynamic_cast<wxFlexGridSizer*>(outer->GetItem(2)->GetSizer()), nullptr);
    delete outer;

    SGroup boxed(0, L"Boxed", wxHORIZONTAL, 0, SGroup::HeadingInBox);
    outer = boxed.CreateSizer(m_pane, &m_record, 0);
    // With HeadingInBox the outer sizer's first entry is the box itself. The heading becomes the
    // box's label and the body sits inside it, instead of a heading row and rule above the body.
    auto* box = dynamic_cast<wxStaticBoxSizer*>(outer->GetItem(size_t{0})->GetSizer());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetStaticBox()->GetLabel(), "Boxed");
    EXPECT_EQ(dynamic_cast<wxBoxSizer*>(box->GetItem(size_t{0})->GetSizer())->GetOrientation(), wxHORIZONTAL);
    delete outer;

    SGroup grid(3, 4, nullptr, 0);
    outer = grid.CreateSizer(m_pane, &m_record, 0);
    auto* flex = dynamic_cast<wxFlexGridSizer*>(outer->GetItem(size_t{0})->GetSizer());
    ASSERT_NE(flex, nullptr);
    // In this constructor the second number is the column count.
    EXPECT_EQ(flex->GetCols(), 4);
    delete outer;
}

TEST_F(SGroupTest, SpacersTakeTheFieldRowHeight) {
    // The height is returned by reference and outlives a test, so it is reset here; a field row
    // built by an earlier test would otherwise leave its value behind.
    FieldRowHeight() = 0;
    SGroup early(0, nullptr, wxVERTICAL, 2, SGroup::TwoColumns);
    // In a two-column group a spacer adds two items, since a single one would shift later labels
    // into the control column. The returned index is that of the first.
    const int first = early.AddSpacer();
    ASSERT_EQ(early.ItemCount(), 2) << "a whole grid row";
    EXPECT_EQ(early.items[first].id, 0) << "before any field row was built";

    SGroup fields(0, nullptr, wxVERTICAL, 2, SGroup::TwoColumns);
    fields.AddItem(sample::kName, nullptr, 0, SGroup::DataField, 0, nullptr, 0, 0);
    fields.AddItem(sample::kCount, nullptr, 0, SGroup::DataField, FieldNoLabel, nullptr, 0, 0);
    wxSizer* outer = fields.CreateSizer(m_pane, &m_record, 0);
    auto* grid = dynamic_cast<wxFlexGridSizer*>(outer->GetItem(size_t{0})->GetSizer());
    // The first field takes two cells, label and control, and the one with FieldNoLabel takes one:
    // 2 + 1 = 3.
    EXPECT_EQ(grid->GetItemCount(), 3u) << "a field without its label fills one cell";
    EXPECT_GT(FieldRowHeight(), 0);
    SGroup later(0, nullptr, wxHORIZONTAL, 0, 0);
    later.AddSpacer();
    EXPECT_EQ(later.ItemCount(), 1);
    // A spacer stores the height in its id when it is added. One added before any field row is
    // built therefore keeps 0, as in the early group.
    EXPECT_EQ(later.items[0].id, FieldRowHeight());
    delete outer;
}

TEST_F(SGroupTest, ItemKindsBuildTheirControls) {
    m_record.SetString(sample::kName, "http://a.org/p");
    SGroup group(0, nullptr, wxVERTICAL, 2, 0);
    group.AddItem(801, L"Target", 0, SGroup::EmptyChoice, 0, nullptr, 0, 0);
    // The id names a record field, so both label and target come from the record and the given
    // label is passed over. The next link's id is no such field, so its own label serves as the
    // target.
    group.AddItem(sample::kName, L"unused", 0, SGroup::Link, 0, nullptr, 0, 0);
    group.AddItem(802, L"http://example.org/x", 0, SGroup::Link, 0, nullptr, 0, 0);
    group.AddSlider(803, 150, sample::kGravity, sample::kCount, sample::kPoints);
    // Kind and flags travel in one int, hence the cast before the two are combined. MediumIcon
    // picks the 24 by 24 animation checked below.
    group.AddItem(804, nullptr, 0, int(SGroup::Animation) | SGroup::MediumIcon, 0, nullptr, 0, 0);
    group.AddItem(805, L"read only", 0, SGroup::ReadOnlyText, 0, nullptr, 0, 0);
    group.AddBitmapButton(806, 807);
    group.AddItem(808, L"Go", 5003, int(SGroup::IconButton) | SGroup::LabelBelow, 0, nullptr, 0, 0);
    // Only the sizer goes; the lookups below rely on the controls staying in the pane.
    delete group.CreateSizer(m_pane, &m_record, 0);

    auto* choice = dynamic_cast<wxChoice*>(Find(801));
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->GetSize().x, 80);
    EXPECT_EQ(choice->GetCount(), 0u);
    auto* link = dynamic_cast<wxHyperlinkCtrl*>(Find(sample::kName));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetLabel(), "http://a.org/p");
    EXPECT_EQ(link->GetURL(), "http://a.org/p");
    EXPECT_EQ(dynamic_cast<wxHyperlinkCtrl*>(Find(802))->GetURL(), "http://example.org/x");
    auto* slider = dynamic_cast<SSlider*>(Find(803));
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->GetName(), "sslider");
    EXPECT_EQ(slider->GetWindowStyleFlag() & 0x200004, 0x200004);
    EXPECT_EQ(slider->GetBestSize(), wxSize(150, 24));
    EXPECT_EQ(slider->valueField, sample::kGravity);
    EXPECT_EQ(slider->highField, sample::kPoints);
    auto* animation = dynamic_cast<SAnimation*>(Find(804));
    ASSERT_NE(animation, nullptr);
    EXPECT_TRUE(animation->GetAnimation().IsOk()) << "Throbber24.gif from the resources folder";
    EXPECT_EQ(animation->GetAnimation().GetSize(), wxSize(24, 24));
    EXPECT_EQ(Find(805)->GetName(), "text");
    auto* split = dynamic_cast<SButton*>(Find(806));
    ASSERT_NE(split, nullptr);
    EXPECT_EQ(split->GetButtonStyle(), 0x6202);
    // The second id given to AddBitmapButton ends up as the drop-down part's id, so one item
    // answers to two ids.
    EXPECT_EQ(split->dropDownId, 807);
    auto* button = dynamic_cast<SButton*>(Find(808));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetButtonStyle(), SBUTTON_LABEL_BELOW | SBUTTON_PUSH | SBUTTON_FLAT);
    EXPECT_EQ(button->GetLabel(), "Go");
}

TEST_F(SGroupTest, NestedGroupsAreOwnedOnce) {
    auto* nested = new SGroup(0, L"inner", wxVERTICAL, 0, 0);
    nested->AddItem(810, L"inside", 0, SGroup::Label, 0, nullptr, 0, 0);
    {
        SGroup outer;
        // The outer group takes ownership and deletes the nested one at the end of this block, so
        // the test must not delete it.
        outer.AddGroup(nested, wxEXPAND);
        // Cleared first, so that the count of one belongs to the refused second AddGroup alone.
        testsupport::Failures().Clear();
        outer.AddGroup(nested, 0);  // the same group twice: refused, so it is deleted once
        EXPECT_EQ(testsupport::Failures().assertions.size(), 1u);
        delete outer.CreateSizer(m_pane, &m_record, 0);
        // Item 810 exists only in the nested group, so finding it shows that building the outer
        // group builds the inner one too.
        EXPECT_NE(Find(810), nullptr);
    }
    // Built controls belong to the pane; the group can be built again elsewhere.
    EXPECT_NE(Find(810), nullptr);
}

TEST_F(SGroupTest, CommandItemAndHelpLink) {
    SwappedResources resources{{BResource::kMenus, 5003, L"Print"}};
    SGroup group;
    const int index = AddCommandItem(&group, 5003, 4);
    ASSERT_EQ(index, 0);
    const SGroup::Item& item = group.items[0];
    // 1025 is 0x400 + 1: the flag that clears the flat style, added to the kind in the low bits.
    EXPECT_EQ(item.kindWord, 1025);
    EXPECT_EQ(item.id, 5003);
    EXPECT_EQ(item.value, 5003);
    EXPECT_EQ(item.parameter, 4);
    EXPECT_EQ(item.label, "Print");
    delete group.CreateSizer(m_pane, &m_record, 0);
    auto* button = dynamic_cast<SButton*>(Find(5003));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetButtonStyle() & SBUTTON_FLAT, 0) << "kind bit 0x400 clears the flat style";

    // A help link: the Short Name, and the page of the Help Name as an escaped file URL.
    BResource* res = Corekit::GetResource();
    BData(res, BData(res, res->GetTable(BResource::kMenus)).TableGetAt(0)).SetString(Fid::ResHelpName, "Mash Steps");
    testsupport::ScratchFolder folder("kwhelp");
    wxFileName::Mkdir(folder.Path() + "help", 0700, wxPATH_MKDIR_FULL);
    wxFile(folder.Path() + "help/Mash Steps.htm", wxFile::write).Write("<html></html>");
    wxString savedFolder;
    wxGetEnv("KW_RESOURCES_DIR", &savedFolder);
    // The resources folder is read from the environment while the link is built, so it has to
    // point at the scratch folder before CreateSizer and can be put back straight after.
    wxSetEnv("KW_RESOURCES_DIR", folder.Path());
    // The button built above has the same id, 5003, and would be in the way when Find looks for
    // the link.
    m_pane->DestroyChildren();
    SGroup help;
    help.AddItem(5003, nullptr, 0, SGroup::HelpLink, 0, nullptr, 0, 0);
    delete help.CreateSizer(m_pane, &m_record, 0);
    wxSetEnv("KW_RESOURCES_DIR", savedFolder);
    auto* link = dynamic_cast<wxHyperlinkCtrl*>(Find(5003));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetLabel(), "Print");
    EXPECT_TRUE(link->GetURL().StartsWith("file://")) << link->GetURL();
    EXPECT_TRUE(link->GetURL().EndsWith("/help/Mash%20Steps.htm")) << link->GetURL();
}

TEST_F(SGroupTest, CreateItemWithoutParentOrBodyAsserts) {
    SGroup group;
    group.AddItem(7, L"x", 0, SGroup::Label, 0, nullptr, 0, 0);
    testsupport::Failures().Clear();
    // A missing parent and body are reported as one assertion and the call returns, so the test
    // can go on to read the message.
    group.CreateItem(nullptr, nullptr, &m_record, 0, 0);
    ASSERT_EQ(testsupport::Failures().assertions.size(), 1u);
    EXPECT_NE(testsupport::Failures().assertions[0].find("Corekit/SGroup.cpp"), wxString::npos);
}
}  // namespace
}  // namespace ui
