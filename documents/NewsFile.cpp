#include "documents/NewsFile.h"

#include <cstdlib>

namespace {
// A whole number with an optional sign and nothing else; nine digits at most, as the serial is
// kept in an int option.
bool ParseSerial(const std::string& line, long long& value) {
    const size_t digits = line[0] == '-' || line[0] == '+' ? 1 : 0;
    if (digits == line.size() || line.size() - digits > 9) return false;
    for (size_t k = digits; k < line.size(); ++k)
        if (line[k] < '0' || line[k] > '9') return false;
    value = std::strtoll(line.c_str(), nullptr, 10);
    return true;
}
}  // namespace

bool ReadNewsFile(const std::string& bytes, NewsFile& news) {
    const size_t end = bytes.find('\n');
    std::string first = bytes.substr(0, end);
    if (!first.empty() && first.back() == '\r') first.pop_back();
    if (first.empty() || !ParseSerial(first, news.serial)) return false;
    news.html = end == std::string::npos ? std::string() : bytes.substr(end + 1, kNewsBytes);
    return true;
}
