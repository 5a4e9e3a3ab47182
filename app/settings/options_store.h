#pragma once
// The dialog's side of the settings file: its save routine, Cancel's return to what the file
// holds, the sound paths' defaults and the character's name.

#include "core/result.h"
#include "core/shared_state.h"

#include <optional>
#include <string>

namespace lumika {

inline constexpr const char* DefaultCharacterName = "Lumika_S";

// The path a pop-up's sound field gives: what it holds, or the pop-up's default when it is
// empty.
std::string SoundPathFromField(const SharedState& s, PopupKind kind, const std::string& text);

// Writes the sound paths, the name, the options and every table field, in that order, into
// the settings file, keeping everything else in it. The file is replaced whole or not at all.
Status SaveOptions(const SharedState& s);

// Back to the file's values: options, sound paths, name and tables.
void ReloadOptions(SharedState& s);

// An empty name becomes "Lumika_S"; true when it did.
bool FillInDefaultName(SharedState& s);

// Told when a save fails, with its cause; the values stay in force for this run.
std::string SaveFailedMessage(const std::string& settingsPath, const Error& cause);

// The settings saved as the program ends. A home folder removed while the program ran is made
// again and everything it holds of the settings file (window place, launcher, timers, options,
// sounds, name, tables) is written into it, since the file went with the folder. The text for
// stderr says what could not be saved, or what could not come back (the folder's other files);
// nothing when all was saved as usual.
std::optional<std::string> SaveSettingsAtExit(SharedState& s);

} // namespace lumika
