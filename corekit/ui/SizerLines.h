#pragma once
class wxSizer;

// A row of controls that breaks into lines when it is wider than its room: `lines` is a vertical
// sizer whose children are horizontal boxes, one per line. The items of all lines, in their
// order, are dealt out again so that no line is wider than width (an item wider than that has a
// line of its own); each item keeps its proportion, flags and border. A stretching spacer starts
// a new line when the items after it do not fit on the current one, so that a part the spacer
// holds at the right end stays together there. Answers whether the lines changed; nothing
// changes when a child of `lines` is anything else than a horizontal box.
bool WrapIntoLines(wxSizer* lines, int width);
