#pragma once
// A face made small enough for a control: the forms were drawn for bitmap fonts that never
// grew past their box, while the supplied outline fonts at the same point size may.

#include <QFont>
#include <QSize>
#include <QString>

namespace lumika {

// `font`, its point size lowered in quarter steps (down to 6 pt) until `text` fits in `room`
// pixels, width and line height.
QFont FittedFont(QFont font, const QString& text, QSize room);

} // namespace lumika
