#pragma once
// The look of a text box: its type size and its letter and background colours.

#include "text_tools/colour_cycle.h"

class QPlainTextEdit;

namespace lumika {

struct TextLook {
    double size = 12;
    ColourRgb text = Colours::Black;
    ColourRgb back = Colours::White;
};

// The look a size code and two colour codes stand for.
TextLook LookOfCodes(int sizeCode, int textColourCode, int backColourCode);

void ApplyTextLook(QPlainTextEdit* box, const TextLook& look);

} // namespace lumika
