#pragma once
// A filled rounded rectangle, optionally edged: the menu's highlight band and the copy plate.
// Painted directly rather than through a style sheet, which would bring the style sheet engine
// into the polish of every control before her first frame.

#include <QColor>
#include <QWidget>

namespace lumika {

class RoundedPlate : public QWidget {
public:
    RoundedPlate(QWidget* parent, QColor fill, int radius, QColor edge = Qt::transparent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_, edge_;
    int radius_;
};

} // namespace lumika
