#pragma once
#include <memory>
#include <vector>
#include <wx/string.h>

#include "corekit/data/BObject.h"

class BData;
class wxSizer;
class wxWindow;

// The layout unit of panes: a description of items (fields of the record, buttons, labels,
// lines, spacers, links, sliders, choices, animations, nested groups) under an optional
// heading, laid out in a grid or a box. It can build its controls any number of times, for
// different parents or records; the controls belong to the parent window.
class SGroup : public BObject {
public:
    // Item kinds: the low byte of an item's kind word.
    enum Kind {
        IconButton = 1,
        VerticalLine = 2,
        DataField = 5,
        Title = 7,
        NestedGroup = 8,
        SplitButton = 9,
        Link = 10,
        EmptyChoice = 11,
        Label = 12,
        Spacer = 13,
        Slider = 14,
        HelpLink = 15,
        Animation = 16,
        ReadOnlyText = 17,
    };
    // Item flags: the higher bits of the kind word.
    enum ItemFlag {
        DropDownPart = 0x100,
        IconOnly = 0x200,
        NotFlat = 0x400,
        MediumIcon = 0x800,
        LargeIcon = 0x1000,
        SmallIcon = 0x2000,
        SelectStyle = 0x8000,
        LabelBelow = 0x10000,
        ExpandButton = 0x40000,
    };
    // Style bits.
    enum Style { HeadingInBox = 0x1, TwoColumns = 0x2 };

    struct Item {
        int id = 0;
        int extra1 = 0;
        int extra2 = 0;
        int kindWord = 0;
        int parameter = 0;
        int value = 0;
        wxString label;
        std::unique_ptr<BObject> data;  // a nested group
    };

    SGroup() = default;
    // The usual form: SGroup(0, heading, wxVERTICAL, 2, TwoColumns) for a two-column group.
    SGroup(int spare, const wchar_t* heading, int orientation, int itemBorder, int style);
    // A flexible grid of that shape.
    SGroup(int rows, int columns, const wchar_t* heading, int style);

    // Takes ownership of data; answers the item's index.
    int AddItem(int id, const wchar_t* label, int value, int kindWord, int parameter, BObject* data, int extra1,
                int extra2);
    int AddTitle(int id) { return AddItem(id, nullptr, id, Title, 0, nullptr, 0, 0); }
    // The group takes the nested group; one group must not be added to two groups.
    int AddGroup(SGroup* group, int sizerFlags) { return AddItem(0, nullptr, 0, NestedGroup, sizerFlags, group, 0, 0); }
    int AddBitmapButton(int id, int dropDownId) { return AddItem(id, nullptr, id, SplitButton, dropDownId, nullptr, 0, 0); }
    int AddSlider(int id, int width, int valueField, int lowField, int highField) {
        return AddItem(id, nullptr, valueField, Slider, lowField, nullptr, highField, width);
    }
    // A spacer of the field-row height known now; two in a two-column group, skipping a row.
    int AddSpacer();

    // Builds the heading, the body and every item as children of parent; flags are sizer flags
    // given to every item.
    wxSizer* CreateSizer(wxWindow* parent, BData* record, int flags) const;
    void CreateItem(wxWindow* parent, wxSizer* body, BData* record, int index, int flags) const;

    int ItemCount() const { return static_cast<int>(items.size()); }

    int orientation = 8;  // wxVERTICAL
    wxString heading;
    int itemBorder = 0;
    int defaultItemFlags = 0x80000;
    int spare = 0;
    int style = 0;
    int rows = 0;
    int columns = 0;
    std::vector<Item> items;
    int gap = 2;

private:
    wxSizer* CreateBody(wxWindow* parent, wxSizer* holder, int flags) const;
    void CreateHeading(wxWindow* parent, wxSizer* outer) const;
    int IconSize(int kindWord) const;
};

// Height of the first data-field row any group built (0 until then): AddSpacer's size.
int& FieldRowHeight();

// A command button item: id and icon are the command, the label its Short Name; border is the
// item's sizer parameter. Answers the item's index.
int AddCommandItem(SGroup* group, int commandId, int border);
