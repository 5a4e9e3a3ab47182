// Pictures of the main window in each panel state, for the function explanation window.

#include "main/main_window.h"

#include <QPainter>

namespace lumika {
namespace {

// The picture of a state: its size and where the character picture's top left lies in it (the
// launcher row and the CD player are pictured as the strip they occupy).
struct PictureFrame {
    QSize size;
    QPoint origin;
    bool character = true; // the character and a border drawn beneath the controls
};

PictureFrame FrameOf(int state) {
    switch (state) {
    case 1:
        return {{123, 153}, {1, 1}};
    case 2:
        return {{121, 23}, {0, -104}, false};
    case 3:
        return {{122, 22}, {0, -108}, false};
    case 4:
        return {{223, 131}, {1, 1}};
    default: // 0, 5, 10
        return {{123, 131}, {1, 1}};
    }
}

} // namespace

QPixmap MainWindow::panelPicture(int state) {
    const std::vector<PanelControl> shown = ControlsShownIn(state);
    if (shown.empty())
        return {};
    const PictureFrame frame = FrameOf(state);
    QPixmap pm(frame.size);
    pm.fill(Qt::white);
    QPainter p(&pm);
    if (frame.character) {
        p.drawPixmap(frame.origin, pictures_.cell(CharacterFramesFile, {FrameCell, FrameCell}, 0)
                                       .pixmap()
                                       .copy(0, 0, 121, 129));
        p.setPen(Qt::black);
        p.drawRect(0, 0, frame.size.width() - 1, frame.size.height() - 1);
    }
    // Each control at its resting place, whether or not it shows right now; a slot with a role
    // of its own in that state as the role's picture.
    for (PanelControl c : shown) {
        const PanelPoint place = PlaceOf(c);
        const QPoint at = frame.origin + QPoint(place.x, place.y);
        const int slot = SlotOf(c);
        if (const std::optional<SlotRole> role = slot ? SlotRoleIn(state, slot) : std::nullopt)
            p.drawPixmap(at, slots_->pictureOf(*role).pixmap());
        else if (QWidget* w = control(c))
            w->render(&p, at, QRegion(), QWidget::DrawChildren);
    }
    return pm;
}

} // namespace lumika
