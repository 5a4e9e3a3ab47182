#pragma once
// What the main window opens or asks of the program and other windows.

#include "core/ports/archiver.h"
#include "core/ports/cd_audio.h"
#include "core/ports/pointer_motion.h"
#include "main/clock/clock_hooks.h"

#include <functional>
#include <string>

namespace lumika {

// What the main window opens or asks of other windows. Empty hooks do nothing.
struct MainWindowHooks {
    std::function<void()> showSettings;
    std::function<void()> showExplanation;
    std::function<void()> closeExplanation;
    ClockHooks clock;             // preparing the exit, ending the program
    Archiver* archiver = nullptr; // none: the unpack action is not offered
    CdAudio* cdAudio = nullptr;   // the CD drive; none: the player row stays empty
    // The display's word of pointer motion; none: the doze looks at the pointer every 100 ms.
    PointerMotion* pointerMotion = nullptr;
    // The folder chooser: the chosen folder, or "X" when cancelled.
    std::function<std::string(const std::string& current)> chooseFolder;
    // The file chooser: the chosen file, or empty when cancelled.
    std::function<std::string()> chooseFile;
    std::function<void(const char* form)> showForm; // the accessories' windows
    std::function<void(const char* form)> closeForm;
    std::function<void()> checkTodaysSchedule;
};

} // namespace lumika
