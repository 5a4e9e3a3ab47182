/*
 * Builds the program's plain text boxes, reads their text and gives them their type size and
 * colours. A TextLook, made from stored codes or changed in place by StepTextLook, is the caller's
 * state; ApplyTextLook copies it onto the box. The look is never read back from the widget, so the
 * caller must keep the TextLook that matches it.
 */
#include "text_tools/text_look.h"

#include <QPalette>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace lumika {

QColor QtColour(ColourRgb c) {
    return QColor(c.r, c.g, c.b);
}

QPlainTextEdit* NewTextBox(QWidget* parent) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName("txtEdit");
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return box;
}

std::string BoxText(const QPlainTextEdit* box) {
    QString text = box->document()->toRawText();
    // toRawText marks the end of a paragraph with U+2029, so without this step two lines would
    // reach the caller with no newline between them.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text.toStdString();
}

TextLook LookOfCodes(int sizeCode, int textColourCode, int backColourCode) {
    return {TypeSizeOfCode(sizeCode), TextColourOfCode(textColourCode),
            BackColourOfCode(backColourCode)};
}

void ApplyTextLook(QPlainTextEdit* box, const TextLook& look) {
    QFont font = box->font();
    font.setPointSizeF(look.size);
    box->setFont(font);
    QPalette pal = box->palette();
    // A palette keeps separate colours per group; setting only Active would let the look change
    // when the window loses focus or the box is disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Text, QtColour(look.text));
        pal.setColor(group, QPalette::Base, QtColour(look.back));
    }
    box->setPalette(pal);
}

std::optional<int> StepTextLook(TextLook& look, LookPart part, QPlainTextEdit* box) {
    std::optional<int> code;
    switch (part) {
    case LookPart::Size: {
        const auto step = NextTypeSize(look.size);
        look.size = step.value;
        code = step.code;
        break;
    }
    case LookPart::Text: {
        const auto step = NextTextColour(look.text);
        look.text = step.value;
        code = step.code;
        break;
    }
    case LookPart::Back: {
        const auto step = NextBackColour(look.back);
        look.back = step.value;
        code = step.code;
        break;
    }
    }
    // Runs even when the step gave no code, so the box and `look` stay in agreement.
    ApplyTextLook(box, look);
    return code;
}

} // namespace lumika
