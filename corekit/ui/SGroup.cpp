// Control groups: the items of a pane's layout and the controls they build.
#include "corekit/ui/SGroup.h"

#include <algorithm>
#include <wx/choice.h>
#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>
#include <wx/uri.h>

#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Failure.h"
#include "corekit/services/Folders.h"
#include "corekit/services/Help.h"
#include "corekit/services/IconFiles.h"
#include "corekit/ui/BResourceIcons.h"
#include "corekit/ui/SAnimation.h"
#include "corekit/ui/SButton.h"
#include "corekit/ui/SSlider.h"
#include "corekit/ui/SStaticBitmap.h"
#include "corekit/ui/SStaticLine.h"
#include "corekit/ui/SStaticText.h"
#include "corekit/ui/STheme.h"
#include "corekit/ui/STitle.h"
#include "corekit/ui/SizerFlags.h"

namespace {
constexpr int CV = wxALIGN_CENTER_VERTICAL;

wxBitmap IconAt(int rid, int size) {
    wxBitmap bitmap;
    ResourceIcons().GetIconBitmap(rid, size, bitmap);
    return bitmap;
}

void SetMenuTip(wxWindow* window, int rid, int fallbackRid) {
    BResource* resources = Corekit::GetResource();
    wxString tip;
    if (resources && ((resources->GetMenuTip(rid, tip) && !tip.empty()) ||
                      (resources->GetMenuTip(fallbackRid, tip) && !tip.empty())))
        window->SetToolTip(tip);
}

// A help page as a link target: the file URL with the path escaped.
wxString HelpLinkTarget(int rid) {
    wxString url;
    GetHelpUrl(url, GetHelpTopic(rid));
    if (!url.StartsWith("file://")) return url;
    return "file://" + wxURI(url.Mid(7)).BuildURI();
}
}  // namespace

int& FieldRowHeight() {
    static int height = 0;
    return height;
}

SGroup::SGroup(int spareValue, const wchar_t* headingText, int orientationValue, int border, int styleBits)
    : orientation(orientationValue),
      heading(headingText ? headingText : L""),
      itemBorder(border),
      spare(spareValue),
      style(styleBits) {}

SGroup::SGroup(int rowCount, int columnCount, const wchar_t* headingText, int styleBits)
    : heading(headingText ? headingText : L""), style(styleBits), rows(rowCount), columns(columnCount) {}

int SGroup::AddItem(int id, const wchar_t* label, int value, int kindWord, int parameter, BObject* data, int extra1,
                    int extra2) {
    // A group that already holds this object, or the group itself, would delete it twice.
    const bool held = data == this || std::any_of(items.begin(), items.end(), [data](const Item& item) {
                          return data && item.data.get() == data;
                      });
    SAssert(!held, "Corekit/SGroup.cpp", 90, __DATE__);
    Item item;
    item.id = id;
    item.extra1 = extra1;
    item.extra2 = extra2;
    item.kindWord = kindWord;
    item.parameter = parameter;
    item.value = value;
    item.label = label ? label : L"";
    if (!held) item.data.reset(data);
    items.push_back(std::move(item));
    return ItemCount() - 1;
}

int SGroup::AddSpacer() {
    const int index = AddItem(FieldRowHeight(), nullptr, 0, Spacer, 0, nullptr, 0, 0);
    if (style & TwoColumns) AddItem(FieldRowHeight(), nullptr, 0, Spacer, 0, nullptr, 0, 0);
    return index;
}

int SGroup::IconSize(int kindWord) const {
    const int bits = kindWord | defaultItemFlags;
    if (bits & LargeIcon) return 32;
    if (bits & MediumIcon) return 24;
    if (bits & SmallIcon) return 16;
    return GetIconSize();
}

void SGroup::CreateHeading(wxWindow* parent, wxSizer* outer) const {
    auto* text = new SStaticText(parent, wxID_ANY, heading, wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE,
                                 "BStaticText");
    text->bold = true;
    text->SetFont(text->GetFont().Bold());
    auto* line = new wxBoxSizer(wxHORIZONTAL);
    auto* mark = new SStaticLine(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL);
    mark->SetName("staticLine");
    line->Add(mark, 0, wxEXPAND | wxALL, 0);
    line->Add(text, 1, wxEXPAND | wxALL, gap);
    outer->Add(line, 0, wxEXPAND, 0);
    auto* rule = new SStaticLine(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
    rule->SetName("staticLine");
    outer->Add(rule, 0, wxEXPAND | wxALL, 0);
}

wxSizer* SGroup::CreateBody(wxWindow* parent, wxSizer* holder, int flags) const {
    (void)parent;
    if (rows > 0 || columns > 0) {
        auto* grid = new wxFlexGridSizer(rows, columns, gap, gap);
        holder->Add(grid, 0, wxEXPAND | wxALL, gap);
        return grid;
    }
    if (style & TwoColumns) {
        auto* grid = new wxFlexGridSizer(2, gap, gap);
        AddFitted(holder, grid, 0, flags | wxLEFT, gap);
        return grid;
    }
    auto* box = new wxBoxSizer(orientation);
    holder->Add(box, 0, wxEXPAND | wxALL, gap);
    return box;
}

wxSizer* SGroup::CreateSizer(wxWindow* parent, BData* record, int flags) const {
    auto* outer = new wxBoxSizer(wxVERTICAL);
    wxSizer* holder = outer;
    if (!heading.empty()) {
        if (style & HeadingInBox) {
            auto* box = new wxStaticBoxSizer(wxVERTICAL, parent, heading);
            outer->Add(box, 0, wxEXPAND | wxALL, gap);
            holder = box;
        } else {
            CreateHeading(parent, outer);
        }
    }
    wxSizer* body = CreateBody(parent, holder, flags);
    for (int index = 0; index < ItemCount(); ++index) CreateItem(parent, body, record, index, flags);
    return outer;
}

void SGroup::CreateItem(wxWindow* parent, wxSizer* body, BData* record, int index, int flags) const {
    if (!parent || !body || index < 0 || index >= ItemCount()) {
        SAssert(false, "Corekit/SGroup.cpp", 173, __DATE__);
        return;
    }
    const Item& item = items[index];
    if (itemBorder != 0) flags |= orientation == wxVERTICAL ? wxLEFT : wxTOP;
    const int kindWord = item.kindWord;
    const int id = item.id;
    const int windowId = id == 0 ? wxID_ANY : id;
    switch (kindWord & 0xff) {
        case IconButton: {
            const wxString text = (kindWord & IconOnly) ? wxString() : item.label;
            long buttonStyle = ((kindWord & LabelBelow) ? SBUTTON_LABEL_BELOW : 0x2L) |
                               ((kindWord & SelectStyle) ? SBUTTON_SELECT : SBUTTON_PUSH);
            if (!(kindWord & NotFlat)) buttonStyle |= SBUTTON_FLAT;
            if (kindWord & DropDownPart) buttonStyle |= SBUTTON_DROPDOWN;
            auto* button = new SButton(parent, id, text, IconAt(item.value, IconSize(kindWord)), wxDefaultPosition,
                                       wxDefaultSize, buttonStyle, wxDefaultValidator, "SButton");
            const int align = ControlAlignment(item.parameter, true) | ((kindWord & ExpandButton) ? wxEXPAND : 0);
            AddFitted(body, button, 0, align | flags, itemBorder);
            SetMenuTip(button, id, item.value);
            break;
        }
        case VerticalLine: {
            auto* line = new SStaticLine(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL);
            line->SetName("staticLine");
            AddFitted(body, line, 0, wxEXPAND | wxALL, 3);
            break;
        }
        case DataField: {
            if (!record) break;
            if (style & TwoColumns) {
                // A table list comes in a sizer of its own: it takes the control column, under
                // no label (and the grid owns it).
                wxSizer* own = record->CreateFieldControl(parent, id, item.parameter, body);
                if (own && own != body) {
                    body->AddSpacer(0);
                    body->Add(own, 1, wxEXPAND);
                }
                if (FieldRowHeight() == 0) FieldRowHeight() = body->CalcMin().y;
            } else if (wxSizer* row = record->CreateFieldControl(parent, id, item.parameter, nullptr)) {
                AddFitted(body, row, 0, ControlAlignment(item.parameter, true) | flags, itemBorder);
                if (FieldRowHeight() == 0) FieldRowHeight() = row->CalcMin().y;
            }
            break;
        }
        case NestedGroup:
            if (const auto* nested = dynamic_cast<const SGroup*>(item.data.get()))
                AddFitted(body, nested->CreateSizer(parent, record, 0), 0, item.parameter | wxALL, gap);
            break;
        case SplitButton: {
            const long buttonStyle = (kindWord & NotFlat) ? 0x4202L : 0x6202L;
            auto* button = new SButton(parent, id, wxString(), IconAt(id, IconSize(kindWord)), wxDefaultPosition,
                                       wxDefaultSize, buttonStyle, wxDefaultValidator, "SButton");
            button->dropDownId = item.parameter;
            AddFitted(body, button, 0, flags, gap);
            break;
        }
        case Link: {
            wxString text, target;
            if (record && record->HasField(id)) {
                record->ToString(id, text, 0);
                target = text;
            } else {
                text = ResourceText(id, Fid::ResLabel);
                target = item.label;
            }
            if (text.empty()) text = target;
            if (text.empty()) break;  // nothing to show or to open
            auto* link = new wxHyperlinkCtrl(parent, id, text, target, wxDefaultPosition, wxDefaultSize,
                                             wxHL_ALIGN_LEFT | wxHL_CONTEXTMENU | wxNO_BORDER, "hyperlink");
            link->SetBackgroundColour(Theme().GetColour(STheme::FormBackground));
            const int align = ControlAlignment(item.parameter, false);
            wxBitmap icon;
            if (ResourceIcons().GetIcon(id, icon)) {
                auto* box = new wxBoxSizer(wxHORIZONTAL);
                box->Add(new SStaticBitmap(parent, wxID_ANY, icon), 0, wxALL, gap);
                box->AddSpacer(gap);
                AddFitted(box, link, 0, align | flags | wxALL, gap);
                body->Add(box, 0, 0, 0);
            } else {
                AddFitted(body, link, 0, align | flags | wxALL, gap);
            }
            break;
        }
        case EmptyChoice: {
            const int width = item.parameter > 0 ? item.parameter : 80;
            auto* choice = new wxChoice(parent, id, wxDefaultPosition, wxSize(width, -1), 0, nullptr, 0,
                                        wxDefaultValidator, "choice");
            if (item.label.empty()) {
                AddFitted(body, choice, 0, flags, gap);
                break;
            }
            auto* box = new wxBoxSizer(wxHORIZONTAL);
            box->Add(new SStaticText(parent, wxID_ANY, item.label, wxDefaultPosition, wxDefaultSize, 0, "BStaticText"),
                     0, wxALL | CV, gap);
            box->Add(choice, 0, wxALL, gap);
            AddFitted(body, box, 0, flags, 0);
            break;
        }
        case Label: {
            auto* text = new SStaticText(parent, windowId, item.label, wxDefaultPosition, wxDefaultSize, 0,
                                         "BStaticText");
            AddFitted(body, text, 0, ControlAlignment(item.parameter, false) | flags | wxALL, gap);
            break;
        }
        case Spacer:
            if (id < 0)
                body->AddStretchSpacer(1);
            else
                body->AddSpacer(id);
            break;
        case Slider: {
            const int height = Corekit::Get().m_ypix * 3 / 2;
            auto* slider = new SSlider(parent, id, wxDefaultPosition, wxSize(item.extra2, height),
                                       long{wxSL_HORIZONTAL} | wxNO_BORDER, wxDefaultValidator, "sslider");
            slider->record = record;
            slider->valueField = item.value;
            slider->lowField = item.parameter;
            slider->highField = item.extra1;
            slider->UpdateFromRecord();
            body->Add(slider, 0, 0, 0);
            break;
        }
        case HelpLink: {
            const wxString text = ResourceText(id, Fid::ResShortName);
            const wxString target = HelpLinkTarget(id);
            if (text.empty() && target.empty()) break;
            auto* link = new wxHyperlinkCtrl(parent, id, text.empty() ? target : text, target, wxDefaultPosition,
                                             wxDefaultSize, wxHL_ALIGN_LEFT | wxHL_CONTEXTMENU | wxNO_BORDER,
                                             "hyperlink");
            link->SetBackgroundColour(Theme().GetColour(STheme::FormBackground));
            AddFitted(body, link, 0, flags | wxALL, gap);
            break;
        }
        case Animation: {
            const int size = (kindWord & MediumIcon) ? 24 : (kindWord & LargeIcon) ? 32 : 16;
            auto* animation = new SAnimation(parent, id, wxNullAnimation, wxDefaultPosition, wxSize(size, size),
                                             wxNO_BORDER, "animationctrl");
            animation->LoadFile(GetResourcesFolder() + "icons/" + wxString::Format("Throbber%d.gif", size));
            AddFitted(body, animation, 0, flags | wxALL, gap);
            break;
        }
        case Title: {
            auto* title = new STitle(parent, wxID_ANY, ResourceText(id, Fid::ResMenuName), id, true, 2, 16, nullptr, -1);
            wxString tip;
            if (BResource* resources = Corekit::GetResource(); resources && resources->GetMenuTip(id, tip) && !tip.empty())
                title->SetSubtitle(tip);
            AddFitted(body, title, 0, wxEXPAND | wxALL, gap);
            break;
        }
        case ReadOnlyText: {
            auto* text = new wxTextCtrl(parent, windowId, item.label, wxDefaultPosition, wxDefaultSize, wxTE_READONLY,
                                        wxDefaultValidator, "text");
            AddFitted(body, text, 0, ControlAlignment(item.parameter, false) | flags | wxALL, gap);
            break;
        }
        default:  // 3, 4 and 6 build nothing
            break;
    }
}

int AddCommandItem(SGroup* group, int commandId, int border) {
    if (!group) return -1;
    const wxString label = ResourceText(commandId, Fid::ResShortName);
    return group->AddItem(commandId, label.wc_str(), commandId, int{SGroup::IconButton} | int{SGroup::NotFlat}, border, nullptr,
                          0, 0);
}
