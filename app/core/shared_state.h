#pragma once
// The state every window of the program shares. One instance lives from start-up to exit and
// is handed to each window; windows pass values to each other through it, not through calls.

#include "core/popups.h"
#include "core/settings.h"

#include <array>
#include <string>

namespace lumika {

struct SharedState {
    std::string ProgramDir;   // the program's home folder, ending in "/"
    std::string SettingsPath; // ProgramDir + "LUMIKAP.INI"
    // The autostart entry "ログイン時に起動" writes and removes, and the program it starts;
    // set by the composition root. Empty: the box is not shown.
    std::string AutostartEntry;
    std::string ProgramPath;
    std::string NightFrom = "21:00:00";
    std::string NightTo = "06:00:00";

    int WinLeft = 1575; // twips: last normal position of the main window
    int WinTop = 1005;
    int ClockMode = 0; // 0 digital, 1 date, 2 analogue

    std::array<std::string, 6> LauncherPaths{}; // 1..5
    std::array<std::string, 6> LauncherNames{}; // 1..5
    std::string CopyDir;
    std::array<int, 5> TimerPos{}; // 1..4, kept unchanged from start to exit
    std::string TimerEnd;          // "hh:mm" or empty
    std::string TimerPassword;     // a hash (or a clear value from an older file), or empty

    Settings settings;
    ReminderTables reminders;
    std::string CharacterName = "Lumika_S";
    std::array<std::string, PopupCount> SoundPaths{}; // by pop-up kind

    std::array<std::string, 6> NoteOpenFlag{}; // 1..5: "1" when note n was open at the last exit
    std::array<std::string, 4> ClipSlot{};     // 1..3: the clipboard memory slots, never saved
    std::string ComposerText;
    std::string ComposerFontChoice = "1";
    std::string ComposerTextColourChoice = "1";
    std::string ComposerBackColourChoice = "2";
    std::array<int, 6> NoteLoadedFlag{}; // 1..5: 1 while note n is loaded
    std::string EditedNoteText;
    int EditingNoteNumber = 0;

    int PanelState = 0;       // which panel of the main window is open
    int CurrentCallIndex = 0; // the entry whose message a call pop-up shows
    std::string AlarmTime;    // the one-shot alarm, in memory only
    bool ChimeDone = false;   // an asynchronous clip played this hour
    bool Waiting = false;     // a WaitSeconds call is running
    // By pop-up kind: the user silenced that pop-up; kept for the whole run, never saved.
    std::array<bool, PopupCount> PopupSoundOff{};

    // True when the settings file could not be written (told to the user once).
    bool SettingsUnwritable = false;

    std::string& soundPath(PopupKind k) { return SoundPaths[IndexOf(k)]; }
    const std::string& soundPath(PopupKind k) const { return SoundPaths[IndexOf(k)]; }
};

// "dir" and "dir/" both give "dir/".
std::string WithTrailingSlash(std::string dir);

// The sound a pop-up plays when none is set: its file in the home folder.
std::string DefaultSoundPath(const std::string& programDir, PopupKind kind);

} // namespace lumika
