#pragma once
// Editing one reminder entry through a frame of the dialog: the inputs it shows, the checks its
// "OK" runs, in order, and how the inputs are stored into the entry.

#include "core/settings.h"

#include <optional>
#include <string>
#include <string_view>

namespace lumika {

// What a frame's inputs hold. Break reminders use `on` and `time`; weekly calls add `message`
// and `weekday` (the combo's text); annual calls add `date` and `message`.
struct EntryInput {
    bool on = false;
    std::string date;
    std::string time;
    std::string message;
    std::string weekday;
};

inline constexpr const char* EntryErrorTitle = "間違ってまーーす。";
inline constexpr const char* BadTimeText = "時間の指定方法が正しくありません。";
inline constexpr const char* LongMessageText = "メッセージ数がオーバーしています。";

// A typed text the settings file cannot hold (its code page lacks a character, an emoji for
// one): refused where it is typed, naming the character, rather than stored changed.
std::optional<std::string> UnsavableCharacterMessage(std::string_view typed);

// A message may have 20 characters; a full-width character counts as one, like a half-width
// one. It must also come back whole from the settings file, whose field is read with room for
// 22 two-byte characters: a character the file's code page lacks is kept as UTF-8, which is
// longer, so a message of such characters is refused rather than cut on the next start.
inline constexpr std::size_t MessageMaxChars = 20;
bool MessageFits(std::string_view message, int table);

// The first problem of the input for table 1, 2 or 3, as the message to show; nullopt when the
// input may be stored. The time (and the date) first, then the message's characters, then
// its length.
std::optional<std::string> CheckEntryInput(int table, const EntryInput& input);

// The entry's fields as the frame shows them after a double-click on its line.
EntryInput InputFromEntry(const ReminderTable& table, int entry);

// Stores checked input into the entry: field 1 "1" or "0", the texts as typed, the weekday code
// from the combo's text.
void StoreEntry(ReminderTable& table, int entry, const EntryInput& input);

} // namespace lumika
