#pragma once
// A note's lock: a password of the user's own, set and removed through the bell button's
// menu. A locked note cannot be edited, unfolded from its button, given an alarm or peeled
// off; it can still be dragged, and its alarm still rings.

#include "text_tools/password_prompt.h"

namespace lumika {

inline constexpr const char* NoteLockedMessage = "パスワードが設定してあります。";
inline constexpr const char* NoteLockedPeelMessage =
    "パスワードが設定してあります、消去出来ません。";
inline constexpr const char* NoteLockedAlarmMessage =
    "パスワードが設定してあります、設定出来ません。";

// The prompts and messages of the note's password boxes.
const PasswordPromptTexts& NotePasswordTexts();

} // namespace lumika
