#pragma once
#include <wx/string.h>

// The kinds of the arguments a printf-style text consumes, one letter each in order:
// 'd' int-sized integer (also %c and a '*' width or precision), 'D' long or wider integer,
// 'f' floating point, 's' string, 'p' pointer, 'n' count. "%%" consumes nothing.
// A text whose letters differ from another's cannot be formatted with the same arguments.
wxString PrintfArgumentKinds(const wxString& text);
