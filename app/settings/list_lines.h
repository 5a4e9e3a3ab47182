#pragma once
// The lines of the dialog's reminder lists, one per entry: its number, its mark and the parts
// its frame shows, in the frame's order. The lists are filled one way when the dialog opens
// and, for the weekly and annual calls, spaced differently once a frame's "OK" has refilled
// them.

#include "core/settings.h"

#include <string>
#include <vector>

namespace lumika {

enum class ListLayout { AtOpen, AfterFrameOk };

// "●" for an entry that is on, "○" otherwise.
std::string EntryMark(const ReminderEntry& entry);

// Break reminders: "3  ●  12:30" in both layouts.
// Weekly calls: "3  ●  水　12:30　会議" at open, "3  ●  水  12:30 会議" after a frame "OK".
// Annual calls: "3  ●  2026-12-24　18:00　聖夜" at open, "3  ●  2026-12-24　18:00  聖夜" after.
std::string ListLine(const ReminderKindRow& kind, const ReminderTable& table, int entry,
                     ListLayout layout);

// The 20 lines of a table, entry 1 first.
std::vector<std::string> ListLines(const ReminderKindRow& kind, const ReminderTable& table,
                                   ListLayout layout);

} // namespace lumika
