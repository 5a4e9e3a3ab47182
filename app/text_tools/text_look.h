#pragma once
// The look of a text box: its type size and its letter and background colours.

#include "text_tools/colour_cycle.h"

#include <QColor>

#include <string>

class QPlainTextEdit;
class QWidget;

namespace lumika {

struct TextLook {
    double size = 12;
    ColourRgb text = Colours::Black;
    ColourRgb back = Colours::White;
};

// `c` as Qt takes a colour.
QColor QtColour(ColourRgb c);

// The look a size code and two colour codes stand for.
TextLook LookOfCodes(int sizeCode, int textColourCode, int backColourCode);

void ApplyTextLook(QPlainTextEdit* box, const TextLook& look);

// A text box as the program's text windows have it: object name "txtEdit", lines not wrapped,
// both scroll bars always shown.
QPlainTextEdit* NewTextBox(QWidget* parent);

// The text `box` holds, "\n" between its lines and every other character as it was put in
// (toPlainText would give a no-break space back as a plain one).
std::string BoxText(const QPlainTextEdit* box);

// One press of a type-size, letter-colour or background button on `box`: that part of `look`
// steps on through its cycle and the box shows it. Returns the code to store, or nothing for
// a value outside the cycle.
enum class LookPart { Size, Text, Back };
std::optional<int> StepTextLook(TextLook& look, LookPart part, QPlainTextEdit* box);

} // namespace lumika
