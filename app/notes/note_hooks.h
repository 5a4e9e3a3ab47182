#pragma once
// What a note asks of the main window. The main window fills these in; until it does they do
// nothing.

#include <functional>

namespace lumika {

struct NoteHooks {
    // Brings the main window up: a peeled-off note's text waits in its composer, which takes it
    // over when the main window is activated.
    std::function<void()> showMainWindow = [] {};
};

} // namespace lumika
