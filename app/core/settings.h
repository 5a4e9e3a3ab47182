#pragma once
// The reminder tables, beside the on/off options (core/options.h): one table of entries for
// each reminder kind (core/reminder_kinds.h).

#include "core/options.h"
#include "core/reminder_kinds.h"

#include <array>

namespace lumika {

struct ReminderTable {
    static constexpr int Entries = 20;
    std::array<ReminderEntry, Entries> entries{};

    // Entries are numbered 1 … 20, as the dialog's lists and the file's keys number them.
    ReminderEntry& entry(int number) { return entries.at(static_cast<std::size_t>(number - 1)); }
    const ReminderEntry& entry(int number) const {
        return entries.at(static_cast<std::size_t>(number - 1));
    }
};

struct ReminderTables {
    std::array<ReminderTable, ReminderKindCount> byKind{};

    ReminderTable& operator[](ReminderKind k) { return byKind[IndexOf(k)]; }
    const ReminderTable& operator[](ReminderKind k) const { return byKind[IndexOf(k)]; }
};

} // namespace lumika
