#pragma once
// The schedule files of the folder DAY in the program's folder.

#include "calendar/schedule_file.h"
#include "core/result.h"

#include <functional>
#include <string>

namespace lumika {

class ScheduleStore {
public:
    explicit ScheduleStore(std::string programDir) : dir_(std::move(programDir) + "DAY/") {}

    // The day's file; empty for a date that cannot name one.
    std::string pathOf(DayDate d) const;

    // The day's schedule, or why there is none: 53 when the day has no file or an empty one
    // (an empty file is deleted, so that none is left behind), else why it could not be read.
    Result<Schedule> read(DayDate d) const;

    // The day has a file that is not empty.
    bool has(DayDate d) const;

    // Writes the day's file atomically (the folder is made when missing); an empty text
    // deletes it instead. A schedule as it was read is not written again, and one whose file
    // was longer than what was read is cut only when its text changed (SavingCutsTheFile,
    // which the window asks the user about first): a new look alone keeps the rest.
    Status save(DayDate d, const Schedule& s) const;

    void remove(DayDate d) const;

    // Deletes the schedules of every date from the first year of the calendar up to and
    // including `lastYear`; `progress` hears the number of dates gone through after each one.
    void tidyUpTo(int lastYear, const std::function<void(int)>& progress) const;

private:
    std::string dir_;
};

} // namespace lumika
