#pragma once
// The calendar's lock: a four-character password of the user's own, kept as a salted hash in
// PASLK; "****" and empty both mean none. Without a password the lock button reads "未登録"
// and the window is full; locked it reads "解除" and only the month shows; unlocked, "登録".

#include <string>

namespace lumika {

inline constexpr const char* NoPassword = "****";

enum class LockState { None, Locked, Unlocked };

// The lock button's caption in each state.
const char* LockCaption(LockState s);

bool HasCalendarPassword(const std::string& stored);

// The state the window opens in.
inline LockState LockStateAtOpen(const std::string& stored) {
    return HasCalendarPassword(stored) ? LockState::Locked : LockState::None;
}

// What one press of the lock button does with what the entry box holds.
enum class LockAction {
    RefuseLength, // not exactly 4 characters: "４桁以下は受け付けません。"
    Unlock,       // the stored password
    RefuseWrong,  // locked, and not the password: "パスワードが違います。"
    Register,     // no password yet: the entry becomes it, and the window locks
    OfferErase,   // unlocked, entry left at "****": ask whether to erase the password
    Nothing,
};

LockAction DecideLockPress(LockState state, const std::string& stored, const std::string& entry);

// The form PASLK is written in: a new password's hash, "****" kept as it is.
std::string StoredCalendarPassword(const std::string& value);

} // namespace lumika
