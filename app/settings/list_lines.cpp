/*
 * Builds the text of the reminder lists from the table fields: ListLines asks ListLine for each
 * entry, which puts number and mark in front and then the fields its table has. The layout changes
 * nothing but the spacing.
 */
#include "settings/list_lines.h"

#include "settings/weekdays.h"

namespace lumika {

std::string EntryMark(const ReminderTable& table, int entry) {
    return table.at(entry, 1) == "1" ? "●" : "○";
}

// Table 1 ignores the layout; in table 3 it changes only the gap before the message.
std::string ListLine(const ReminderTable& t, int entry, ListLayout layout) {
    const bool atOpen = layout == ListLayout::AtOpen;
    std::string line = std::to_string(entry) + "  " + EntryMark(t, entry) + "  ";
    switch (t.table) {
    case 2:
        return line + WeekdayName(t.at(entry, 4)) + (atOpen ? "　" : "  ") + t.at(entry, 2) +
               (atOpen ? "　" : " ") + t.at(entry, 3);
    case 3:
        return line + t.at(entry, 2) + "　" + t.at(entry, 3) + (atOpen ? "　" : "  ") +
               t.at(entry, 4);
    default:
        return line + t.at(entry, 2);
    }
}

std::vector<std::string> ListLines(const ReminderTable& table, ListLayout layout) {
    std::vector<std::string> lines;
    // Entries count from 1 and list rows from 0, so row 0 is entry 1; the dialog adds 1 to get
    // back.
    for (int e = 1; e <= ReminderTable::Entries; ++e)
        lines.push_back(ListLine(table, e, layout));
    return lines;
}

} // namespace lumika
