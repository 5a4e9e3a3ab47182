#pragma once
// Fonts and colours the help windows share.

#include <QColor>
#include <QFont>

class QWidget;

namespace lumika {

// A face name of the program ("標準明朝", "System") at a size in points.
QFont FaceFont(const char* face, double points, bool bold = false, bool italic = false);

// Fills the widget's background with `back`.
void SetBackground(QWidget* w, QColor back);

// The text colour of a label or of a frame's caption.
void SetTextColour(QWidget* w, QColor text);

} // namespace lumika
