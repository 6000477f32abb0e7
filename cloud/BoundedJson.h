#pragma once
// JSON from the service is hostile until parsed within bounds: at most 16 MB of text and 64
// levels of nesting, read by the iterative parser (no recursion on the stack), valid UTF-8.
#include <cstddef>
#include <string_view>

#include <rapidjson/document.h>

constexpr size_t kMaxJsonBytes = 16u << 20;
constexpr unsigned kMaxJsonDepth = 64;

// The parsed text in out; false, with out left null, for text beyond the bounds or no JSON.
bool ParseBoundedJson(std::string_view utf8, rapidjson::Document& out);
