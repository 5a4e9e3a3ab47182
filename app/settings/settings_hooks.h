#pragma once
// What the settings dialog changes in other windows. The main window fills these in; until it
// does they do nothing.

#include <functional>
#include <string>

namespace lumika {

struct SettingsHooks {
    // Puts the character's name into the main window's caption.
    std::function<void(const std::string&)> setMainCaption = [](const std::string&) {};
    // The options or the reminder tables in force changed (loaded, saved or put back).
    std::function<void()> settingsChanged = [] {};
    // Starts or stops the main window's doze timer.
    std::function<void(bool)> enableDozeTimer = [](bool) {};
    // Keeps every open sticky note above other windows, or not, without moving or activating it.
    std::function<void(bool)> keepNotesAbove = [](bool) {};
};

} // namespace lumika
