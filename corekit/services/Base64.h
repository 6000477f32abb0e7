#pragma once
#include <cstddef>
#include <vector>
#include <wx/string.h>

// Base64 of blob field values: the standard alphabet, '=' padding, no line breaks.
bool Base64Encode(const void* bytes, size_t count, wxString& out);
// Decoding stops at the first '=' or character outside the alphabet.
std::vector<unsigned char> Base64Decode(const wxString& text);
