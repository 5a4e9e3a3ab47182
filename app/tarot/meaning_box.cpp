/*
 * Fits the box to the widest line of a new text, then paints the lines itself at a fixed step.
 */
#include "tarot/meaning_box.h"

#include <QFontInfo>
#include <QPainter>

#include <algorithm>

namespace lumika {

void MeaningBox::showText(const QString& text) {
    // The width is noted before any widening, so a later short text shrinks the box back to it.
    if (designWidth_ == 0)
        designWidth_ = width();
    setText(text);
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QString& line : text.split('\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int room = parentWidget() ? parentWidget()->width() - x() : designWidth_;
    // The inner max keeps the upper bound from falling below the lower one, as std::clamp
    // requires.
    resize(std::clamp(widest + 1, designWidth_, std::max(designWidth_, room)), height());
}

void MeaningBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    const int step = QFontInfo(font()).pixelSize();
    const int ascent = QFontMetrics(font()).ascent();
    int top = 0;
    for (const QString& line : text().split('\n')) {
        p.drawText(0, top + ascent, line);
        top += step;
    }
}

} // namespace lumika
