#pragma once
#include <string_view>
#include <unordered_map>

// Character entity references as the stored files spell them. Both maps are built once, on first
// use, and live for the whole process.
using BCharToTransMap = std::unordered_map<int, std::wstring_view>;   // code -> "&name;"
using BTransToCharMap = std::unordered_map<std::wstring_view, int>;   // "&name;" -> code

const BCharToTransMap& CharToTransMap();
const BTransToCharMap& TransToCharMap();

// Windows-1252 positions 128 to 159 and the characters they stand for.
int FromCp1252(int c);
int ToCp1252(int c);
