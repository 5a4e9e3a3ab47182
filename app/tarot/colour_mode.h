#pragma once
// The two sets of card pictures, LOW and HI colour, and the three ticked items of the card-colour
// menu that choose between them: automatic by the screen's colour count, or one set by hand.
// The ticks are kept in the settings file from one run to the next.

#include "core/profile_file.h"

#include <string>

namespace lumika {

enum class ColourMode { Low, High };

struct ColourTicks {
    bool automatic = true; // "LOW/HI自動切替"
    bool low = false;      // "LOW_Colors"
    bool high = false;     // "H I _Colors"
    bool operator==(const ColourTicks&) const = default;
};

enum class ColourItem { Automatic, Low, High };

// 2 to the power of the drawing surface's bits per pixel (one colour plane).
long long ColourCount(int bitsPerPixel);

// LOW on a screen of 256 colours or fewer, else HI.
ColourMode ModeForColourCount(long long colours);

struct ColourChoice {
    ColourTicks ticks;
    ColourMode mode = ColourMode::Low;
    bool warnHighOnFewColours = false; // tell the user that HI pictures look poor here
};

// The window opens: the automatic item wins over the others and unticks them; otherwise the
// ticked item decides, LOW when neither is ticked.
ColourChoice ChoiceAtOpening(ColourTicks ticks, long long colours);

// An item of the menu chosen: an unticked item becomes the only tick; choosing the ticked item
// moves the tick on (automatic → LOW, LOW → HI, HI → LOW).
ColourChoice Choose(ColourItem item, ColourTicks ticks, long long colours);

// The warning given before HI pictures are used on a screen of few colours.
std::string FewColoursWarning(long long colours);

// Section TAROT_DATA: COLOR_OUT, COLOR_LOW, COLOR_HI; non-zero is ticked, written as -1 / 0.
ColourTicks ReadColourTicks(const ProfileFile& ini);
void WriteColourTicks(ProfileFile& ini, const ColourTicks& ticks);

// The letter before every card picture's file name.
inline const char* PicturePrefix(ColourMode mode) {
    return mode == ColourMode::Low ? "L" : "H";
}

} // namespace lumika
