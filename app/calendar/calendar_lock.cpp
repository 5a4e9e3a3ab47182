/*
 * Works out what the lock button says and what a press of it does, from the lock state, the stored
 * password and the entry alone; the caller carries out the LockAction it gets back.
 */
#include "calendar/calendar_lock.h"

#include "core/password.h"
#include "core/text_encoding.h"

namespace lumika {

const char* LockCaption(LockState s) {
    switch (s) {
    case LockState::Locked:
        return "解除";
    case LockState::Unlocked:
        return "登録";
    case LockState::None:
        break;
    }
    return "未登録";
}

bool HasCalendarPassword(const std::string& stored) {
    return !stored.empty() && stored != NoPassword;
}

LockAction DecideLockPress(LockState state, const std::string& stored, const std::string& entry) {
    if (CharCount(entry) != 4)
        return LockAction::RefuseLength;
    // Tested ahead of the state, so the right password gives Unlock even while already unlocked.
    if (entry != NoPassword && HasCalendarPassword(stored) && PasswordMatches(stored, entry))
        return LockAction::Unlock;
    if (state == LockState::Locked)
        return LockAction::RefuseWrong;
    if (state == LockState::None && entry != NoPassword)
        return LockAction::Register;
    if (state == LockState::Unlocked && HasCalendarPassword(stored) && entry == NoPassword)
        return LockAction::OfferErase;
    // Left for "****" with no password stored, or a wrong entry while unlocked.
    return LockAction::Nothing;
}

std::string StoredCalendarPassword(const std::string& value) {
    // "****" is the file's word for "none": hashing it would lock the calendar for good.
    if (!HasCalendarPassword(value))
        return value;
    return StoredPasswordForm(value);
}

} // namespace lumika
