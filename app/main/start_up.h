#pragma once
// The program's start-up sequence and its orderly exit.

#include "calculator/calculator_forms.h"
#include "calendar/calendar_forms.h"
#include "core/services.h"
#include "help/help_forms.h"
#include "main/main_window.h"
#include "notes/note_forms.h"
#include "settings/settings_forms.h"
#include "ui/forms.h"
#include "ui/picture.h"

#include <functional>
#include <string>

namespace lumika {

class Program {
public:
    Program(Services& services, Forms& forms, PictureStore& pictures);

    // Everything after the single-instance check: program folder, settings, the main window
    // placed, sized and shown with the greeting, the notes of the last session, today's
    // schedule. Returns the main window.
    MainWindow* StartUp(const std::string& programDir);

    // Remembers the main window's normal position, saves the settings (once they have been
    // read), closes every other window and ends the program through `quit`. Runs once.
    void Exit();

    // Saves the settings as Exit does, without closing anything (before ending the session).
    void PrepareExit();

    // Restores and raises the main window (a note asks, or a second start of Lumika).
    void RaiseMainWindow();

    std::function<void()> quit;
    // What waits for her first frame: run once it is on the screen, before the greeting.
    std::function<void()> firstFrameShown;
    // Run before the start-up first lets timers and input through (the greeting's pause), as
    // what they open may read any file of the home.
    std::function<void()> beforeEvents;
    // Filled in by the composition root before StartUp: the launch control and what the
    // main window opens in other windows.
    LaunchButtons* launchButtons = nullptr;
    Popups* popups = &formPopups_; // the pop-up windows; tests may put a fake in their place
    MainWindowHooks mainWindowHooks;
    // Opening sticky note n and today's schedule: filled in once those windows exist.
    std::function<void(int)> openNote;
    std::function<void()> checkTodaysSchedule;

private:
    void defineWindows();
    void connectWindows();
    void removeStaleTemporaries();
    void rememberPosition();
    void save();

    Services& services_;
    Forms& forms_;
    PictureStore& pictures_;
    SettingsHooks settingsHooks_;
    CalculatorHooks calculatorHooks_;
    CalendarHooks calendarHooks_;
    NoteHooks noteHooks_;
    HelpHooks helpHooks_;
    FormPopups formPopups_{forms_};
    MainWindow* main_ = nullptr;
    bool exiting_ = false;
};

// The message shown once when the settings file cannot be saved, naming the cause: it cannot
// be read (a save would lose what it holds) or it or its folder cannot be written.
std::string SettingsUnwritableMessage(const std::string& settingsPath, const Status& readable,
                                      const Error& cause);

} // namespace lumika
