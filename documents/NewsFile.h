#pragma once
// The maker's news file: a first line holding the news serial (a whole number with an optional
// sign), then up to kNewsBytes of HTML for the user.
#include <cstddef>
#include <string>

inline constexpr size_t kNewsBytes = 10'000;

struct NewsFile {
    long long serial = 0;
    std::string html;  // empty: the serial only
};

// The news of the file's bytes; false when the first line is empty or not a whole number.
bool ReadNewsFile(const std::string& bytes, NewsFile& news);
