#include "notes/note_place.h"

#include <algorithm>
#include <optional>

namespace lumika {
namespace {

NoteRect grown(const NoteRect& r) {
    return {r.left - NoteGap, r.top - NoteGap, r.width + 2 * NoteGap, r.height + 2 * NoteGap};
}

struct Obstacles {
    std::vector<NoteRect> rects; // grown by the gap
    explicit Obstacles(const NoteRect& mainWindow, const std::vector<NoteRect>& notes) {
        if (mainWindow.width > 0 && mainWindow.height > 0)
            rects.push_back(grown(mainWindow));
        for (const NoteRect& n : notes)
            rects.push_back(grown(n));
    }
    // The obstacles `r` runs into.
    std::vector<NoteRect> hit(const NoteRect& r) const {
        std::vector<NoteRect> out;
        for (const NoteRect& o : rects)
            if (o.intersects(r))
                out.push_back(o);
        return out;
    }
};

// Slides a place of `size` from (x, y) down (or right) until it is clear, jumping past what
// it runs into; nothing when it leaves the screen first.
std::optional<NoteRect> slide(PixelSize size, int x, int y, bool down, const NoteRect& screen,
                              const Obstacles& obstacles) {
    for (;;) {
        const NoteRect r{x, y, size.width, size.height};
        if (!screen.contains(r))
            return std::nullopt;
        const std::vector<NoteRect> hit = obstacles.hit(r);
        if (hit.empty())
            return r;
        for (const NoteRect& o : hit) {
            if (down)
                y = std::max(y, o.bottom());
            else
                x = std::max(x, o.right());
        }
    }
}

} // namespace

bool PlaceShowsNote(const NoteRect& place, const NoteRect& mainWindow, const NoteRect& screen,
                    const std::vector<NoteRect>& notes) {
    return screen.contains(place) && Obstacles(mainWindow, notes).hit(place).empty();
}

NoteRect NewNotePlace(PixelSize size, const NoteRect& mainWindow, const NoteRect& screen,
                      const std::vector<NoteRect>& notes) {
    const Obstacles obstacles(mainWindow, notes);
    const int top = std::max(screen.top, mainWindow.top);
    const int left = std::max(screen.left, mainWindow.left);

    // Right of the main window, column after column.
    for (int x = mainWindow.right() + NoteGap; x + size.width <= screen.right();) {
        if (auto r = slide(size, x, top, true, screen, obstacles))
            return *r;
        // The next column starts right of the widest note in this one.
        int next = x + size.width + NoteGap;
        for (const NoteRect& n : notes)
            if (n.left <= x + size.width && n.right() > x)
                next = std::max(next, n.right() + NoteGap);
        x = next;
    }
    const std::optional<NoteRect> tries[] = {
        slide(size, left, mainWindow.bottom() + NoteGap, false, screen, obstacles),
        slide(size, mainWindow.left - NoteGap - size.width, top, true, screen, obstacles),
        slide(size, left, mainWindow.top - NoteGap - size.height, false, screen, obstacles),
    };
    for (const auto& r : tries)
        if (r)
            return *r;

    // A full screen: step down and right past the notes, staying on the screen.
    const int step = 2 * NoteGap + NoteButtonPixels;
    const int k = static_cast<int>(notes.size());
    const int x = std::clamp(mainWindow.right() + NoteGap + k * step, screen.left,
                             std::max(screen.left, screen.right() - size.width));
    const int y =
        std::clamp(top + k * step, screen.top, std::max(screen.top, screen.bottom() - size.height));
    return {x, y, size.width, size.height};
}

} // namespace lumika
