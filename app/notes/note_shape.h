#pragma once
// The shapes a note window takes and the sizes they give, in pixels: full (the text label
// and the button beside it), folded to the button strip, or collapsed to the bell alone.

namespace lumika {

enum class NoteShape { Full, Folded, Bell };

// Faces of the picture button: no alarm, alarm set, and the two frames of the ringing bell.
enum class NoteFace { Empty, Bell, BellRight, BellLeft };

// The picture the button shows for `face`: "NOTE_EMPTY.PNG", "NOTE_BELL.PNG", "NOTE_BELL_R.PNG"
// or "NOTE_BELL_L.PNG".
const char* NoteFacePicture(NoteFace face);

inline constexpr int NoteButtonPixels = 18; // the button, and the label's left edge
inline constexpr int FoldedHeightTwips = 600;
inline constexpr int BellWidthTwips = 255;

struct PixelSize {
    int width = 0, height = 0;
    bool operator==(const PixelSize&) const = default;
};

// The window's size for `shape`, with the label's size and the screen's twips per pixel.
PixelSize SizeOfShape(NoteShape shape, PixelSize label, int twipsPerPixelX, int twipsPerPixelY);

// A full note is never larger than the screen: what does not fit scrolls, with a scroll bar of
// `scrollBar` pixels along the side (and the bottom) that does not fit, so that the window and
// what it costs to draw stay the same however long the text is.
struct NoteView {
    PixelSize window;
    bool scrollsDown = false, scrollsAcross = false;
    bool operator==(const NoteView&) const = default;
};
NoteView FitNoteView(PixelSize full, PixelSize screen, int scrollBar);

// The shape a note opens in: folded wins over the bell, the bell over the full text.
NoteShape ShapeAtLoad(NoteFace face, bool folded);

// A left click on the button of an unlocked note with no alarm toggles folding: a window wider
// than the button folds, a folded one opens to its text. Any other face changes nothing.
struct FoldToggle {
    NoteShape shape;
    bool folded; // the new PSTX_4
};
bool FoldToggles(NoteFace face);
FoldToggle ToggleFold(int windowWidthPixels);

} // namespace lumika
