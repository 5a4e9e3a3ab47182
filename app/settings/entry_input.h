#pragma once
// Editing one reminder entry through a frame of the dialog: the inputs it shows, the checks its
// "OK" runs, in order, and how the inputs are stored into the entry.

#include "core/reminder_kinds.h"

#include <optional>
#include <string>
#include <string_view>

namespace lumika {

// What a frame's inputs hold: the ON box and the texts of the inputs of the parts its kind
// has (the weekday as the combo's text).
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
bool MessageFits(std::string_view message);

// The first problem of the input for an entry of `kind`, as the message to show; nullopt when
// the input may be stored. The time (and the date) first, then the message's characters, then
// its length.
std::optional<std::string> CheckEntryInput(const ReminderKindRow& kind, const EntryInput& input);

// The entry's parts as the frame shows them after a double-click on its line.
EntryInput InputFromEntry(const ReminderKindRow& kind, const ReminderEntry& entry);

// Stores checked input into the entry's parts its kind has: the texts as typed, the weekday
// from the combo's text.
void StoreEntry(const ReminderKindRow& kind, ReminderEntry& entry, const EntryInput& input);

// A part of an entry as the frame's inputs and the dialog's lists show it: a time as "hh:mm",
// a date as "yyyy-mm-dd", a weekday by its name; a part the entry does not hold is empty.
std::string PartShown(EntryPart part, const ReminderEntry& entry);

} // namespace lumika
