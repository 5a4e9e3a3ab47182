#include "core/desktop_entry_values.h"

#include <string_view>

namespace lumika {

std::string DesktopExecWord(const std::string& word) {
    constexpr std::string_view reserved = " \t\n\"'\\><~|&;$*?#()`";
    const bool quote = word.empty() || word.find_first_of(reserved) != std::string::npos;
    std::string arg;
    for (char c : word) {
        if (quote && (c == '"' || c == '`' || c == '$' || c == '\\'))
            arg += '\\';
        arg += c;
        if (c == '%')
            arg += '%';
    }
    if (quote)
        arg = '"' + arg + '"';
    // The value is a string of the entry: its own escapes come on top.
    return DesktopStringValue(arg);
}

std::string DesktopStringValue(const std::string& text) {
    std::string value;
    for (char c : text) {
        switch (c) {
        case '\\':
            value += "\\\\";
            break;
        case '\n':
            value += "\\n";
            break;
        case '\t':
            value += "\\t";
            break;
        case '\r':
            value += "\\r";
            break;
        default:
            value += c;
        }
    }
    return value;
}

} // namespace lumika
