/*
 * Sets fonts, palette colours and the common dialog frame on widgets. The colour setters change
 * one role in a copy of the widget's palette and set it back, so its other colours stay.
 */
#include "ui/window_look.h"

#include "ui/drawn_title_bar.h"

#include "ui/picture.h"

#include <QIcon>
#include <QPalette>
#include <QWidget>

namespace lumika {

QFont FaceFont(const char* face, double points, bool bold, bool italic) {
    QFont f(QString::fromUtf8(face));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

void SetBackground(QWidget* w, QColor back) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, back);
    w->setPalette(p);
    // A child widget does not paint its Window colour unless this is on.
    w->setAutoFillBackground(true);
}

void SetTextColour(QWidget* w, QColor text) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, text);
    w->setPalette(p);
}

void SetFixedDialogLook(QWidget* window, const QString& title, const Picture& icon) {
    // Changing the flags hides a window already on show, so this belongs before its first show.
    window->setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint);
    new DrawnTitleBar(window);
    window->setWindowTitle(title);
    window->setWindowIcon(QIcon(icon.pixmap()));
    SetBackground(window, QColor(192, 192, 192));
}

} // namespace lumika
