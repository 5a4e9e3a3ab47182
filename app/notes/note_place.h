#pragma once
// Where a note without a usable place of its own opens: fully on the screen, beside the main
// window (which holds the composer when it is widened), and clear of the other notes, so that
// a new note is seen at once and never covers another.

#include "notes/note_shape.h"

#include <vector>

namespace lumika {

struct NoteRect {
    int left = 0, top = 0, width = 0, height = 0;
    int right() const { return left + width; } // one past the last column
    int bottom() const { return top + height; }
    bool intersects(const NoteRect& o) const {
        return left < o.right() && o.left < right() && top < o.bottom() && o.top < bottom();
    }
    bool contains(const NoteRect& o) const {
        return o.left >= left && o.top >= top && o.right() <= right() && o.bottom() <= bottom();
    }
    bool operator==(const NoteRect&) const = default;
};

// Space kept between a note and what it opens beside, in pixels.
inline constexpr int NoteGap = 6;

// A place of `size` inside `screen`, clear of `mainWindow` and of `notes`: right of the main
// window first, going down; then further columns to the right; then below it, left of it and
// above it. When the screen has no such place, the first one right of the main window, moved
// down and right past the notes there, kept on the screen.
NoteRect NewNotePlace(PixelSize size, const NoteRect& mainWindow, const NoteRect& screen,
                      const std::vector<NoteRect>& notes);

// A place where a note is seen: fully on the screen, not under the main window and not on
// another note.
bool PlaceShowsNote(const NoteRect& place, const NoteRect& mainWindow, const NoteRect& screen,
                    const std::vector<NoteRect>& notes);

} // namespace lumika
