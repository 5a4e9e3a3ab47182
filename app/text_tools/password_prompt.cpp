/*
 * Asks for passwords through the dialogs port and returns the outcome as a PasswordChange. Nothing
 * is written here: the caller stores the result when changed is true. An empty stored value means
 * that no password is set, and this alone picks the setting or the removing path.
 */
#include "text_tools/password_prompt.h"

#include "core/password.h"

namespace lumika {

std::string AskPassword(Dialogs& dialogs, InputRequest request) {
    request.masked = true;
    return dialogs.inputBox(request).value_or(std::string());
}

PasswordChange SetPasswordWithConfirmation(Dialogs& dialogs, const PasswordPromptTexts& texts) {
    const std::string first = AskPassword(dialogs, texts.set);
    if (first.empty())
        return {};
    // A cancelled confirmation counts as empty text, which differs from the non-empty first entry
    // and is reported as a mismatch.
    if (AskPassword(dialogs, texts.confirm) != first) {
        dialogs.messageBox(texts.mismatch, Box::OkOnly, texts.boxTitle);
        return {};
    }
    const std::string hash = HashPassword(first);
    if (hash.empty()) // hashing failed: never store the password in clear
        return {};
    return {true, hash};
}

PasswordChange RemovePasswordIfMatching(Dialogs& dialogs, const std::string& stored,
                                        const PasswordPromptTexts& texts) {
    if (PasswordMatches(stored, AskPassword(dialogs, texts.remove)))
        return {true, std::string()};
    dialogs.messageBox(texts.wrong, Box::OkOnly, texts.boxTitle);
    // The stored value goes back untouched, so the password stays in force.
    return {false, stored};
}

PasswordChange RunPasswordPrompt(Dialogs& dialogs, const std::string& stored,
                                 const PasswordPromptTexts& texts) {
    if (stored.empty())
        return SetPasswordWithConfirmation(dialogs, texts);
    return RemovePasswordIfMatching(dialogs, stored, texts);
}

} // namespace lumika
