/*
 * Hashes and checks passwords with libsodium, whose hash strings carry their own salt and cost
 * settings, so the stored string is all a check needs. The prefix test in IsPasswordHash decides
 * both how a password is compared and whether a value still has to be hashed.
 */
#include "core/password.h"

#include <cstring>
#include <sodium.h>

namespace lumika {
namespace {

bool ready() {
    // Runs once, at first use; sodium_init returns 1 when the library was already initialised,
    // hence >= 0.
    static const bool ok = sodium_init() >= 0;
    return ok;
}

} // namespace

bool IsPasswordHash(std::string_view stored) {
    return stored.starts_with("$argon2id$") || stored.starts_with("$argon2i$");
}

std::string HashPassword(std::string_view clear) {
    if (clear.empty() || !ready())
        return {};
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, clear.data(), clear.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return {};
    return std::string(out);
}

bool PasswordMatches(std::string_view stored, std::string_view typed) {
    // With nothing stored no password matches, not even an empty one.
    if (stored.empty())
        return false;
    if (!IsPasswordHash(stored)) {
        // A clear value from an older file: compare without leaking where it differs.
        return stored.size() == typed.size() &&
               (typed.empty() || sodium_memcmp(stored.data(), typed.data(), typed.size()) == 0);
    }
    if (!ready())
        return false;
    std::string s(stored); // verify wants a terminated string
    return crypto_pwhash_str_verify(s.c_str(), typed.data(), typed.size()) == 0;
}

std::string StoredPasswordForm(std::string_view value) {
    if (value.empty() || IsPasswordHash(value))
        return std::string(value);
    return HashPassword(value);
}

} // namespace lumika
