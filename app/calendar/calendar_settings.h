#pragma once
// The calendar's keys of the settings file: its window position (DAY_FormPos), the notify mode
// DAY1 and the lock password PASLK (DAY_PAS).

#include "core/result.h"

#include <optional>
#include <string>

namespace lumika {

struct CalendarSettings {
    int left = 1575; // twips
    int top = 1005;
    int notifyMode = 0;   // 1: standby, today's schedule is not shown at start
    std::string password; // as stored: a hash, a clear value of an older file, "****" or empty
};

CalendarSettings ReadCalendarSettings(const std::string& settingsPath);

// The notify mode alone, as the start-up reads it.
int ReadNotifyMode(const std::string& settingsPath);

// Written when the window closes: the position (only given while the window is in its normal
// state), DAY1, and a clear password of an older file replaced by its hash.
struct TwipsPos {
    int left = 0, top = 0;
};
Status WriteCalendarClose(const std::string& settingsPath, std::optional<TwipsPos> pos,
                          int notifyMode, const std::string& password);

// PASLK at once, in its stored form.
Status WriteCalendarPassword(const std::string& settingsPath, const std::string& password);

} // namespace lumika
