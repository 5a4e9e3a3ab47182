/*
 * Reads and writes the calendar's settings: window position, notify mode and lock password. Each
 * write starts from the file as it stands, so other keys are kept, and a clear password is hashed
 * before it is written.
 */
#include "calendar/calendar_settings.h"

#include "calendar/calendar_lock.h"
#include "core/password.h"
#include "core/profile_file.h"

namespace lumika {
namespace {

constexpr const char* PosSection = "DAY_FormPos";
constexpr const char* PasSection = "DAY_PAS";

} // namespace

CalendarSettings ReadCalendarSettings(const std::string& settingsPath) {
    const ProfileFile ini = ProfileFile::Load(settingsPath);
    CalendarSettings s;
    // The struct's own values serve as defaults, so a missing position opens the window at 1575,
    // 1005 twips.
    s.left = ini.getInt(PosSection, "FormLeft", s.left);
    s.top = ini.getInt(PosSection, "FormTop", s.top);
    s.notifyMode = ini.getInt(PasSection, "DAY1", 0);
    s.password = ini.getString(PasSection, "PASLK", "", WholeValue);
    return s;
}

int ReadNotifyMode(const std::string& settingsPath) {
    return ReadProfileInt(settingsPath, PasSection, "DAY1", 0);
}

Status WriteCalendarClose(const std::string& settingsPath, std::optional<TwipsPos> pos,
                          int notifyMode, const std::string& password) {
    ProfileFile ini = ProfileFile::Load(settingsPath);
    // Without a position the remembered one stays in the file.
    if (pos) {
        ini.setInt(PosSection, "FormLeft", pos->left);
        ini.setInt(PosSection, "FormTop", pos->top);
    }
    ini.setInt(PasSection, "DAY1", notifyMode);
    // Only a clear password needs converting; a hash, "****" or an empty value leaves PASLK
    // untouched. An empty result means hashing failed, and nothing is written then.
    if (HasCalendarPassword(password) && !IsPasswordHash(password)) {
        const std::string hashed = StoredCalendarPassword(password);
        if (!hashed.empty())
            ini.setString(PasSection, "PASLK", hashed);
    }
    return ini.save();
}

Status WriteCalendarPassword(const std::string& settingsPath, const std::string& password) {
    const std::string stored = StoredCalendarPassword(password);
    if (stored.empty() && HasCalendarPassword(password))
        return Error{0, "the password could not be hashed"}; // never written in clear
    return WriteProfileString(settingsPath, PasSection, "PASLK", stored);
}

} // namespace lumika
