#pragma once
// The four notification pop-ups: what each one announces, its colours, what its mouse carries
// and where it opens. They are one window kind told apart by these values.

#include "core/shared_state.h"

#include <string>

namespace lumika {

enum class PopupKind { Alarm = 3, Break = 4, WeeklyCall = 5, AnnualCall = 6 };

struct Rgb {
    int r, g, b;
};

struct PopupLook {
    PopupKind kind;
    const char* formName;
    Rgb back;             // the window's background
    Rgb labelBack;        // the message line's background
    Rgb labelText;        // the message line's text colour
    bool systemFont;      // the message in "System" 13.5 pt instead of the default font
    const char* carried;  // picture file of what the mouse carries in the carry walk
    int carriedSize;      // twips, both sides
    int left, top;        // twips: staggered so that the four do not cover each other
    const char* soundOff; // control name of the sound-off icon
};

const PopupLook& LookOf(PopupKind kind);

// The form number (3 … 6), which also indexes PopupSoundOff.
inline int FormNumber(PopupKind kind) {
    return static_cast<int>(kind);
}

// The message line. A call pop-up shows the message of entry CurrentCallIndex of its table,
// or nothing when the index is not 1 … 20.
std::string PopupMessage(PopupKind kind, const SharedState& s);

// "★★★ 14:05:09 ★★★".
std::string PopupCaption(const std::string& timeText);

// The chirp played now and then while a pop-up is open.
inline constexpr const char* ChirpFile = "FA.WAV";

} // namespace lumika
