#pragma once
// Text the user typed and has not saved yet: the composer's and the note editor's. It is kept
// in the file UNSAVED.TXT of the home folder a second after typing stops, and each window
// removes its part once the text is taken (a note made, an edit saved or cancelled) or the
// program ends in order. A file still there at start means the program did not end in order:
// its texts are offered back.

#include "core/ports/scheduler.h"
#include "core/result.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace lumika {

struct UnsavedTexts {
    std::string composer; // the composer's box
    int editorSlot = 0;   // the note whose text the editor held (1 … 5), 0: none
    std::string editor;   // the editor's text
    bool empty() const { return composer.empty() && editor.empty(); }
    bool operator==(const UnsavedTexts&) const = default;
};

// ProgramDir + "UNSAVED.TXT".
std::string UnsavedTextsPath(const std::string& programDir);

// The file's layout: a header line, then per text a line "<name> <bytes>" and the text's bytes
// (UTF-8) with a line break after them. A damaged entry and all after it are left out.
std::string UnsavedTextsBytes(const UnsavedTexts& texts);
UnsavedTexts ParseUnsavedTexts(std::string_view bytes);

// What the file holds, or why it could not be read (53: none was left).
Result<UnsavedTexts> ReadUnsavedTexts(const std::string& path);
// Replaces the file atomically; with nothing left in it the file is removed.
Status WriteUnsavedTexts(const std::string& path, const UnsavedTexts& texts);

// How long typing must rest before the text is kept.
inline constexpr int UnsavedTextDelayMs = 1000;

// Keeps one window's part of the file up to date: `typed()` after each change, and a second
// after the last one `current()` is written into the part by `put` (an empty text removes it).
class UnsavedTextKeeper {
public:
    using Put = std::function<void(UnsavedTexts&, const std::string&)>;
    UnsavedTextKeeper(Scheduler& scheduler, std::string path, std::function<std::string()> current,
                      Put put);
    ~UnsavedTextKeeper();

    void typed();
    void keepNow();       // writes at once (the text was taken or offered back)
    bool waiting() const; // typed, and the second has not passed yet
    void forget();        // removes the part at once (nothing of it is unsaved any more)

private:
    void write(const std::string& text);

    std::string path_;
    std::function<std::string()> current_;
    Put put_;
    std::unique_ptr<Timer> timer_;
};

// Every keeper still waiting for typing to rest writes at once: the way out when the display is
// lost, where the second would never pass. Main thread only.
void KeepAllUnsavedTextsNow();

} // namespace lumika
