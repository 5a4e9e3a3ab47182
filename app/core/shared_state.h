#pragma once
// The state every window of the program shares. One instance lives from start-up to exit and
// is handed to each window. A value set here is read by whoever needs it next; what must
// happen at once in another window goes through that window's hooks (see the README).

#include "core/popups.h"
#include "core/settings.h"

#include <array>
#include <string>

namespace lumika {

// A launcher button: the program it starts and its caption.
struct LauncherEntry {
    std::string path; // the program's path and its arguments, as bytes
    std::string name; // the caption as it was set; empty: made from the path
};

// What the clock text shows, by the number TIM_K keeps.
enum class ClockDisplay { Digital, Date, Analogue };

// Launcher buttons, clip slots and notes are numbered from 1, as the user and the settings
// file number them; the accessors below take those numbers.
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
    ClockDisplay ClockMode = ClockDisplay::Digital;

    std::array<LauncherEntry, 5> Launchers{};
    std::string CopyDir;
    std::array<int, 4> TimerPos{}; // TIMER_POS1 … 4, kept unchanged from start to exit
    std::string TimerEnd;          // "hh:mm" or empty
    std::string TimerPassword;     // a hash (or a clear value from an older file), or empty

    Settings settings;
    ReminderTables reminders;
    std::string CharacterName = "Lumika_S";
    std::array<std::string, PopupCount> SoundPaths{}; // by pop-up kind

    // 1..5: "1" when note n was open at the last exit. A text: the note writes it back as read.
    std::array<std::string, 6> NoteOpenFlag{};
    std::array<std::string, 3> ClipSlots{}; // the clipboard memory slots, never saved
    std::string ComposerText;
    std::string ComposerFontChoice = "1";
    std::string ComposerTextColourChoice = "1";
    std::string ComposerBackColourChoice = "2";
    std::array<bool, 5> NotesLoaded{}; // while each note is loaded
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

    LauncherEntry& launcher(int n) { return Launchers.at(place(n)); }
    const LauncherEntry& launcher(int n) const { return Launchers.at(place(n)); }
    std::string& clipSlot(int n) { return ClipSlots.at(place(n)); }
    const std::string& clipSlot(int n) const { return ClipSlots.at(place(n)); }
    bool& noteLoaded(int n) { return NotesLoaded.at(place(n)); }
    bool noteLoaded(int n) const { return NotesLoaded.at(place(n)); }
    std::string& soundPath(PopupKind k) { return SoundPaths[IndexOf(k)]; }
    const std::string& soundPath(PopupKind k) const { return SoundPaths[IndexOf(k)]; }

private:
    static std::size_t place(int number) { return static_cast<std::size_t>(number - 1); }
};

// "dir" and "dir/" both give "dir/".
std::string WithTrailingSlash(std::string dir);

// The sound a pop-up plays when none is set: its file in the home folder.
std::string DefaultSoundPath(const std::string& programDir, PopupKind kind);

} // namespace lumika
