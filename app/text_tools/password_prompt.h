#pragma once
// Setting and removing a password of the user's own through masked input boxes. The stored
// form is a salted hash; a clear value an older file holds is still accepted.

#include "core/ports/dialogs.h"

#include <string>

namespace lumika {

struct PasswordPromptTexts {
    InputRequest set;     // the first entry of a new password
    InputRequest confirm; // the same again, to confirm it
    InputRequest remove;  // the password, to remove it
    std::string mismatch; // shown when the two entries differ
    std::string wrong;    // shown when the entry to remove it is wrong
    std::string boxTitle; // title of those two messages
};

// The stored form after the prompts, and whether it changed (and must be written).
struct PasswordChange {
    bool changed = false;
    std::string stored;
};

// Asks with a masked input box; a cancelled box gives empty text.
std::string AskPassword(Dialogs& dialogs, InputRequest request);

// Without a password: asks for one and for it again; two equal entries give its hash, two
// different ones are reported and leave no password. An empty first entry ends at once.
PasswordChange SetPasswordWithConfirmation(Dialogs& dialogs, const PasswordPromptTexts& texts);

// With a password: asks for it; the right one removes it, a wrong one is reported.
PasswordChange RemovePasswordIfMatching(Dialogs& dialogs, const std::string& stored,
                                        const PasswordPromptTexts& texts);

// Sets a password when there is none, removes it when there is one.
PasswordChange RunPasswordPrompt(Dialogs& dialogs, const std::string& stored,
                                 const PasswordPromptTexts& texts);

} // namespace lumika
