#pragma once
// What the program asks of the desktop and the operating system.

#include "core/result.h"

#include <functional>
#include <string>

namespace lumika {

// Free resources in percent: available memory, free space of the program's disk, idle CPU.
struct FreeResources {
    int system = 100;
    int gdi = 100;
    int user = 100;
};

struct Point {
    int x = 0, y = 0;
};

enum class SessionEnd { PowerOff, Reboot };

// Why the system refused to end or restart the session (the code of endSession's error).
enum SessionRefusal : int {
    SessionNoService = 1, // nothing to ask: the login manager is not reachable
    SessionDenied,        // the user may not do it (or did not authorise it)
    SessionInhibited,     // another program holds the session
    SessionBusy,          // another shutdown or sleep is under way
    SessionNoAnswer,      // the request timed out
    SessionOtherRefusal,  // anything else; the message says what
};

class System {
public:
    virtual ~System() = default;
    virtual FreeResources freeResources() = 0;
    virtual Point cursorPos() const = 0;  // pixels
    virtual Point screenSize() const = 0; // pixels
    virtual int colourDepth() const = 0;  // bits per pixel
    // Starts a program from a command line, split into words, never through a shell.
    virtual bool startCommand(const std::string& commandLine) = 0;
    // Opens a file with the desktop's default program for it.
    virtual bool openFile(const std::string& path) = 0;
    // Asks the system to end or restart the session and returns at once: the program goes on
    // while the system decides. `answered` runs later on the user-interface thread, with ok
    // when the system agreed and the cause when it refused (or never answered).
    virtual void endSession(SessionEnd how, std::function<void(const Status&)> answered) = 0;
    virtual bool startScreenSaver() = 0;
};

} // namespace lumika
