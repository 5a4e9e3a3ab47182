#include "text_tools/text_look.h"

#include <QPalette>
#include <QPlainTextEdit>

namespace lumika {
namespace {

QColor qcolour(ColourRgb c) {
    return QColor(c.r, c.g, c.b);
}

} // namespace

TextLook LookOfCodes(int sizeCode, int textColourCode, int backColourCode) {
    return {TypeSizeOfCode(sizeCode), TextColourOfCode(textColourCode),
            BackColourOfCode(backColourCode)};
}

void ApplyTextLook(QPlainTextEdit* box, const TextLook& look) {
    QFont font = box->font();
    font.setPointSizeF(look.size);
    box->setFont(font);
    QPalette pal = box->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Text, qcolour(look.text));
        pal.setColor(group, QPalette::Base, qcolour(look.back));
    }
    box->setPalette(pal);
}

} // namespace lumika
