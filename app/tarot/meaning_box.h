#pragma once
// The box that shows a card's meaning: a heading and six lines with empty lines between, laid
// out line under line at the font's pixel size. The box was laid out for a face without a line
// gap; the IPA faces add a pixel per line, which would push the last line out of the box.

#include <QLabel>

namespace lumika {

class MeaningBox : public QLabel {
public:
    explicit MeaningBox(QWidget* table) : QLabel(table) {}

    // Sets the text and widens the box, up to the table's edge, when a line is wider than it.
    void showText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int designWidth_ = 0;
};

} // namespace lumika
