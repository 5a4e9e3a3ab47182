#include "core/reminder_entry.h"

#include <cstdio>

namespace lumika {

std::optional<EntryDate> ParseEntryDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    int parts[3] = {};
    for (std::size_t i = 0, part = 0; i < text.size(); ++i) {
        if (i == 4 || i == 7)
            ++part;
        else if (text[i] >= '0' && text[i] <= '9')
            parts[part] = parts[part] * 10 + (text[i] - '0');
        else
            return std::nullopt;
    }
    return EntryDate{parts[0], parts[1], parts[2]};
}

std::string EntryDateText(const EntryDate& d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buf;
}

} // namespace lumika
