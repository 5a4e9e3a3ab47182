#pragma once
// The look the program's windows share: faces, colours, and the frame of its small fixed
// dialogs.

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

namespace lumika {

class Picture;

// A face name of the program ("標準明朝", "System") at a size in points.
QFont FaceFont(const char* face, double points, bool bold = false, bool italic = false);

// Fills the widget's background with `back`.
void SetBackground(QWidget* w, QColor back);

// The text colour of a label or of a frame's caption.
void SetTextColour(QWidget* w, QColor text);

// A fixed size, a title bar of our own without the window buttons (the dialog's controls go in
// ClientArea), the caption's text and icon, and the grey face of a dialog.
void SetFixedDialogLook(QWidget* window, const QString& title, const Picture& icon);

} // namespace lumika
