#include "notes/note_shape.h"

namespace lumika {

PixelSize SizeOfShape(NoteShape shape, PixelSize label, int twipsPerPixelX, int twipsPerPixelY) {
    switch (shape) {
    case NoteShape::Full:
        break;
    case NoteShape::Folded:
        return {NoteButtonPixels, FoldedHeightTwips / twipsPerPixelY};
    case NoteShape::Bell:
        return {BellWidthTwips / twipsPerPixelX, FoldedHeightTwips / twipsPerPixelY};
    }
    return {label.width + NoteButtonPixels, label.height};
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
    if (windowWidthPixels > NoteButtonPixels)
        return {NoteShape::Folded, true};
    return {NoteShape::Full, false};
}

} // namespace lumika
