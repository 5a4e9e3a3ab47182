#include "ui/window_look.h"

#include "ui/picture.h"

#include <QIcon>
#include <QWidget>

namespace lumika {

void SetFixedDialogLook(QWidget* window, const QString& title, const Picture& icon) {
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    window->setWindowTitle(title);
    window->setWindowIcon(QIcon(icon.pixmap()));
    SetBackColour(window, QColor(192, 192, 192));
}

void SetBackColour(QWidget* widget, const QColor& colour) {
    widget->setAutoFillBackground(true);
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, colour);
    widget->setPalette(p);
}

} // namespace lumika
