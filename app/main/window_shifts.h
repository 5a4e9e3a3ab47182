#pragma once
// Moving the main window left so that a wide view stays on the screen (only with TS12 on; the
// screen is taken to be about 9600 twips wide), and moving it back afterwards. All in twips.

namespace lumika {

struct WindowShifts {
    int ShiftedLeft = 0;        // left after the wide-view shift; 0 = not shifted
    int ShiftOrigin = 0;        // left before the wide-view shift
    int StorageShiftOrigin = 0; // left before the kept-files shift; 0 = not shifted
};

// Before widening to a 6770-twip view (note composer, first-line view). Returns the new left.
int ShiftForWideView(int left, WindowShifts& s, bool enabled);
// When a wide view is closed by its own icon, after the file actions, and in the panel chain.
int UndoWideShift(int left, WindowShifts& s, bool enabled);
// Opening the kept-files panel.
int ShiftForStorage(int left, WindowShifts& s, bool enabled);
int UndoStorageShift(int left, WindowShifts& s, bool enabled);

} // namespace lumika
