#include "main/window_shifts.h"

namespace lumika {

namespace {
constexpr int WideShift = 4900;
constexpr int StorageShift = 1555;
} // namespace

int ShiftForWideView(int left, WindowShifts& s, bool enabled) {
    if (!enabled)
        return left;
    if (s.ShiftedLeft == 0 && left > WideShift)
        s.ShiftOrigin = left;
    if (s.ShiftedLeft == 0 && left >= WideShift) {
        left -= WideShift;
        // At exactly 4900 the new left is 0, which also reads "not shifted": the window then
        // stays at the edge, as it always has.
        s.ShiftedLeft = left;
    }
    return left;
}

int UndoWideShift(int left, WindowShifts& s, bool enabled) {
    if (!enabled)
        return left;
    if (s.ShiftedLeft != 0 && left + s.ShiftOrigin >= WideShift) {
        left = s.ShiftedLeft + WideShift;
        s.ShiftedLeft = 0;
    }
    s.ShiftOrigin = 0;
    return left;
}

int ShiftForStorage(int left, WindowShifts& s, bool enabled) {
    if (enabled && left >= WideShift) {
        s.StorageShiftOrigin = left;
        left -= StorageShift;
    }
    return left;
}

int UndoStorageShift(int left, WindowShifts& s, bool enabled) {
    if (enabled && s.StorageShiftOrigin >= WideShift) {
        left += StorageShift;
        s.StorageShiftOrigin = 0;
    }
    return left;
}

} // namespace lumika
