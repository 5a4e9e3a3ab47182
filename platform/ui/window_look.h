#pragma once
// The look the program's small fixed windows share.

#include <QColor>
#include <QString>

class QWidget;

namespace lumika {

class Picture;

// A fixed border the user cannot drag, a caption without the window buttons, the caption's
// text and icon, and the grey face of a dialog.
void SetFixedDialogLook(QWidget* window, const QString& title, const Picture& icon);

// Fills a widget's background with `colour`.
void SetBackColour(QWidget* widget, const QColor& colour);

} // namespace lumika
