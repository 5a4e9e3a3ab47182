#pragma once
// Reading the settings file into the shared state at start and writing the main window's keys
// back at exit.

#include "core/profile_file.h"
#include "core/shared_state.h"

namespace lumika {

// Sets ProgramDir and SettingsPath from the program's folder.
void SetProgramDir(SharedState& s, const std::string& dir);

// Every key read at start: options, tables, launcher, copy folder, timer values, clock mode,
// timed exit (its time only together with a password), sound paths and name, note flags.
// A key that cannot be read keeps its default.
void LoadSettings(SharedState& s, const ProfileFile& ini);
void LoadSettings(SharedState& s);

// FormLeft / FormTop of the main window into WinLeft / WinTop.
void LoadWindowPos(SharedState& s, const ProfileFile& ini);

// The keys the main window owns, written at exit: its position (the caller has already put the
// last normal position into WinLeft/WinTop), launcher entries, copy folder, timer values,
// clock mode and the timed exit. A clear password from an older file is stored as its hash.
Status SaveSettings(SharedState& s);

// The options, sound paths, name and tables, as the settings dialog saves them.
void WriteOptions(const SharedState& s, ProfileFile& ini);

// The options, sound paths, name and tables, as the settings dialog reads them. An empty
// sound path gives its default; the name is read as stored, possibly empty.
void LoadOptions(SharedState& s, const ProfileFile& ini);

// A part of a reminder entry as the settings file keeps it: "1" or "0", "yyyy-mm-dd", "hh:mm",
// the message, the weekday's number; empty for a date, time or weekday the entry holds none of.
std::string PartText(EntryPart part, const ReminderEntry& entry);

// Buffers the keys are read with. Passwords (whose hash alone is longer than 50, and whose
// clear form from an older file must be hashed whole), names and paths are read whole
// (WholeValue): one read short would be written back short.
constexpr std::size_t TextBuffer = 50; // "text ≤ 50" keys: 49 bytes come back

} // namespace lumika
