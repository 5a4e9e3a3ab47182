/*
 * Works out a note's shape, button picture and window size from plain values, touching no window
 * itself. The face and the saved fold choose the shape at load, and a click chooses it from the
 * current width.
 */
#include "notes/note_shape.h"

#include <algorithm>

namespace lumika {

const char* NoteFacePicture(NoteFace face) {
    switch (face) {
    case NoteFace::Empty:
        return "NOTE_EMPTY.PNG";
    case NoteFace::Bell:
        return "NOTE_BELL.PNG";
    case NoteFace::BellRight:
        return "NOTE_BELL_R.PNG";
    case NoteFace::BellLeft:
        return "NOTE_BELL_L.PNG";
    }
    return "NOTE_EMPTY.PNG";
}

PixelSize SizeOfShape(NoteShape shape, PixelSize label, int twipsPerPixelX, int twipsPerPixelY) {
    switch (shape) {
    case NoteShape::Full:
        break;
    case NoteShape::Folded:
        // At 15 twips per pixel the height is 600 / 15 = 40 pixels.
        return {NoteButtonPixels, FoldedHeightTwips / twipsPerPixelY};
    case NoteShape::Bell:
        return {BellWidthTwips / twipsPerPixelX, FoldedHeightTwips / twipsPerPixelY};
    }
    return {label.width + NoteButtonPixels, label.height};
}

NoteView FitNoteView(PixelSize full, PixelSize screen, int scrollBar) {
    NoteView v;
    v.scrollsDown = full.height > screen.height;
    v.scrollsAcross = full.width + (v.scrollsDown ? scrollBar : 0) > screen.width;
    // The bottom bar takes height, so a text that just fitted may now scroll down too. Full 100 x
    // 590 on a 90 x 600 screen with a 20 pixel bar: 590 + 20 > 600, so both bars show and the
    // window is 90 x 600.
    if (v.scrollsAcross && !v.scrollsDown)
        v.scrollsDown = full.height + scrollBar > screen.height;
    v.window = {std::min(full.width + (v.scrollsDown ? scrollBar : 0), screen.width),
                std::min(full.height + (v.scrollsAcross ? scrollBar : 0), screen.height)};
    return v;
}

NoteShape ShapeAtLoad(NoteFace face, bool folded) {
    if (folded)
        return NoteShape::Folded;
    return face == NoteFace::Empty ? NoteShape::Full : NoteShape::Bell;
}

bool FoldToggles(NoteFace face) {
    return face == NoteFace::Empty;
}

FoldToggle ToggleFold(int windowWidthPixels) {
    // The width itself tells the state: exactly 18 pixels counts as folded and opens.
    if (windowWidthPixels > NoteButtonPixels)
        return {NoteShape::Folded, true};
    return {NoteShape::Full, false};
}

} // namespace lumika
