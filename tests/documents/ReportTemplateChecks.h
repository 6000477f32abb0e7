#pragma once
// What every expanded report must hold, whatever its record: no token left unexpanded, no
// labelled value or section left empty, and, for web pages, tags that close in the order they
// open; text reports hold no markup.
#include <regex>
#include <string>
#include <vector>
#include <wx/string.h>

namespace reportchecks {

// Elements that never close.
inline bool IsVoidElement(const std::string& name) {
    for (const char* v : {"meta", "link", "br", "img", "hr", "input", "col"})
        if (name == v) return true;
    return false;
}

// The first tag that closes out of order or stays open; empty when every tag is balanced.
inline std::string UnbalancedTag(const std::string& html) {
    static const std::regex kTag(R"(<(/?)([A-Za-z][A-Za-z0-9]*)[^>]*?(/?)>)");
    std::vector<std::string> open;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), kTag); it != std::sregex_iterator(); ++it) {
        std::string name = (*it)[2];
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (IsVoidElement(name) || (*it)[3] == "/") continue;
        if ((*it)[1] == "") {
            open.push_back(name);
        } else if (open.empty() || open.back() != name) {
            return "</" + name + "> closes " + (open.empty() ? std::string("nothing") : "<" + open.back() + ">");
        } else {
            open.pop_back();
        }
    }
    return open.empty() ? std::string() : "<" + open.back() + "> never closes";
}

// Problems of one expanded report, one line each.
inline std::vector<std::string> Problems(const wxString& output, bool html) {
    const std::string text = output.utf8_string();
    std::vector<std::string> problems;
    std::smatch m;
    if (std::regex_search(text, m, std::regex(R"(\$[A-Za-z_][A-Za-z0-9_.]*)")))
        problems.push_back("token left: " + m.str());
    if (html) {
        if (const std::string tag = UnbalancedTag(text); !tag.empty()) problems.push_back(tag);
        if (std::regex_search(text, m, std::regex(R"(<td>\s*</td>|<td>\s*\(\)|<th>[^<]*</th><td>\s*(,|at|with)?\s*</td>)")))
            problems.push_back("empty value: " + m.str());
        if (std::regex_search(text, m, std::regex(R"(</h2>\s*(<h2|</body))")))
            problems.push_back("empty section: " + m.str());
    } else {
        if (text.find('<') != std::string::npos) problems.push_back("markup in a text report");
        if (std::regex_search(text, m, std::regex(R"((^|\n)[A-Z][A-Za-z0-9 /()-]*:[ \t]*(\n|$))")))
            problems.push_back("empty value: " + m.str());
    }
    return problems;
}

}  // namespace reportchecks
