/*
 * Builds the text of a reminder list from the table and the frame's layout. ListLines calls
 * ListLine for entry 1 up to ReminderTable::Entries, so list row r shows entry r + 1.
 */
#include "settings/list_lines.h"

#include "settings/entry_input.h"

namespace lumika {

std::string EntryMark(const ReminderEntry& entry) {
    return PartShown(EntryPart::On, entry);
}

std::string ListLine(const ReminderKindRow& kind, const ReminderTable& table, int entry,
                     ListLayout layout) {
    const ReminderEntry& e = table.entry(entry);
    const ReminderFrame& frame = kind.frame;
    const auto& between = layout == ListLayout::AtOpen ? frame.atOpen : frame.afterOk;
    std::string line = std::to_string(entry) + "  " + EntryMark(e) + "  ";
    // between[i - 1] goes in front of input i, so n inputs use n - 1 separators: three inputs take
    // between[0] and between[1].
    for (std::size_t i = 0; i < frame.inputs.size(); ++i)
        line += (i == 0 ? "" : between[i - 1]) + PartShown(frame.inputs[i].part, e);
    return line;
}

std::vector<std::string> ListLines(const ReminderKindRow& kind, const ReminderTable& table,
                                   ListLayout layout) {
    std::vector<std::string> lines;
    for (int e = 1; e <= ReminderTable::Entries; ++e)
        lines.push_back(ListLine(kind, table, e, layout));
    return lines;
}

} // namespace lumika
