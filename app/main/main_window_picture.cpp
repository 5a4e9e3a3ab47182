// Pictures of the main window in each panel state, for the function explanation window.

#include "main/main_window.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

namespace lumika {
namespace {

// A control drawn at its resting place, whether or not it shows right now, or a picture.
struct Part {
    QWidget* widget = nullptr;
    Picture picture;
    QPoint at;
};

} // namespace

QPixmap MainWindow::panelPicture(int state) {
    QSize size;
    QPoint origin(1, 1); // the picture's one-pixel border
    std::vector<Part> parts;
    const auto icon = [&parts](QWidget* w, int x, int y) {
        if (w)
            parts.push_back({w, {}, {x, y}});
    };
    const auto picture = [&parts](const Picture& pic, int x, int y) {
        parts.push_back({nullptr, pic, {x, y}});
    };
    switch (state) {
    case 0:
        size = {123, 131};
        icon(panelButton_, 87, -5);
        icon(menuBox_, 0, 0);
        break;
    case 1:
        size = {123, 153};
        for (int i = 1; i <= 3; ++i)
            icon(slots_[static_cast<std::size_t>(i)], 32 * (i - 1), 96);
        icon(tarotIcon_, 60, 3);
        icon(composerIcon_, 96, 96);
        icon(calculatorIcon_, 96, 64);
        icon(calendarIcon_, 96, 32);
        icon(panelButton_, 87, -5);
        break;
    case 2:
        size = {121, 23};
        origin = {0, -104};
        for (int i = 1; i <= 5; ++i)
            icon(launchButtons_[static_cast<std::size_t>(i)], 24 * (i - 1), 104);
        break;
    case 3:
        size = {122, 22};
        origin = {0, -108};
        icon(cdPlayer_, 0, 108);
        icon(cdSwitch_, 106, 108);
        break;
    case 4:
        size = {223, 131};
        picture(burnPicture_, 0, 96);
        icon(copyPlate_, 34, 97);
        icon(copyText_, 36, 101);
        icon(listTitle_, 121, 0);
        icon(fileList_, 121, 23);
        icon(panelButton_, 87, -5);
        break;
    case 5:
        size = {123, 131};
        icon(systemReadout_, 0, 50);
        icon(gdiReadout_, 0, 66);
        icon(userReadout_, 0, 82);
        icon(clock_->panel().Image13(), 32, 96);
        icon(clock_->panel().Image14(), 80, 96);
        icon(panelButton_, 87, -5);
        break;
    case 10:
        size = {123, 131};
        picture(burnPicture_, 0, 96);
        picture(keepPicture_, 32, 96);
        picture(viewPicture_, 64, 96);
        icon(panelButton_, 87, -5);
        break;
    default:
        return {};
    }

    QPixmap pm(size);
    pm.fill(Qt::white);
    QPainter p(&pm);
    if (state != 2 && state != 3) {
        p.drawPixmap(origin, pictures_.cell(CharacterFramesFile, {FrameCell, FrameCell}, 0)
                                 .pixmap()
                                 .copy(0, 0, 121, 129));
        p.setPen(Qt::black);
        p.drawRect(0, 0, size.width() - 1, size.height() - 1);
    }
    for (const Part& part : parts)
        if (part.widget)
            part.widget->render(&p, origin + part.at, QRegion(), QWidget::DrawChildren);
        else
            p.drawPixmap(origin + part.at, part.picture.pixmap());
    return pm;
}

} // namespace lumika
