/*
 * Shrinks a font by measuring it again at each size: from 12 pt a failed fit tries 11.75 next.
 */
#include "fitted_font.h"

#include <QFontMetrics>

namespace lumika {

QFont FittedFont(QFont font, const QString& text, QSize room) {
    while (font.pointSizeF() > 6) {
        const QFontMetrics m(font);
        if (m.horizontalAdvance(text) <= room.width() && m.height() <= room.height())
            break;
        font.setPointSizeF(font.pointSizeF() - 0.25);
    }
    return font;
}

} // namespace lumika
