#pragma once
// The user's own passwords (timed exit, sticky notes, calendar) are stored as a salted one-way
// hash (argon2id). A value an older version stored in clear is still accepted, and is replaced
// by its hash the next time it is written.

#include <string>
#include <string_view>

namespace lumika {

bool IsPasswordHash(std::string_view stored);

// A new salted hash of `clear`; empty for an empty password.
std::string HashPassword(std::string_view clear);

// Whether `typed` is the password that `stored` keeps (a hash, or an older clear value).
bool PasswordMatches(std::string_view stored, std::string_view typed);

// The form to write: a hash stays as it is, a clear value becomes its hash, empty stays empty.
std::string StoredPasswordForm(std::string_view value);

} // namespace lumika
