// Pictures of the main window in each panel state, for the function explanation window.

#include "main/main_window.h"

#include <QPainter>

namespace lumika {

QPixmap MainWindow::panelPicture(int state) {
    const std::vector<PanelControl> shown = ControlsPicturedIn(state);
    if (shown.empty())
        return {};
    const PanelPictureFrame frame = PictureFrameOf(state);
    const QPoint origin(frame.origin.x, frame.origin.y);
    QPixmap pm(frame.width, frame.height);
    pm.fill(Qt::white);
    QPainter p(&pm);
    if (frame.character) {
        p.drawPixmap(origin, pictures_.cell(CharacterFramesFile, {FrameCell, FrameCell}, 0)
                                 .pixmap()
                                 .copy(0, 0, 121, 129));
        p.setPen(Qt::black);
        p.drawRect(0, 0, frame.width - 1, frame.height - 1);
    }
    // Each control at its resting place, whether or not it shows right now; a slot with a role
    // of its own in that state as the role's picture.
    for (PanelControl c : shown) {
        const PanelPoint place = PlaceInPicture(state, c);
        const QPoint at(place.x, place.y);
        const int slot = SlotOf(c);
        if (const std::optional<SlotRole> role = slot ? SlotRoleIn(state, slot) : std::nullopt)
            p.drawPixmap(at, slots_->pictureOf(*role).pixmap());
        else if (QWidget* w = control(c))
            w->render(&p, at, QRegion(), QWidget::DrawChildren);
    }
    return pm;
}

} // namespace lumika
