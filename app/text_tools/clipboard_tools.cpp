/*
 * Carries text between a multi-line text box and the clipboard; both cut functions call their copy
 * function first, so the text is on the clipboard before it leaves the box.
 */
#include "text_tools/clipboard_tools.h"

#include "text_tools/text_look.h"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace lumika {
namespace {

// QTextCursor hands out paragraph separators in selections; the clipboard gets plain line ends.
std::string selectedText(const QPlainTextEdit* box) {
    QString s = box->textCursor().selectedText();
    s.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return s.toStdString();
}

} // namespace

void CopySelection(QPlainTextEdit* box, Clipboard& clipboard) {
    clipboard.clear();
    clipboard.setText(selectedText(box));
}

void PasteOverSelection(QPlainTextEdit* box, const Clipboard& clipboard) {
    box->insertPlainText(QString::fromStdString(clipboard.text()));
}

void CutSelection(QPlainTextEdit* box, Clipboard& clipboard) {
    CopySelection(box, clipboard);
    // textCursor() returns a copy, but removing through it still edits the box's document.
    box->textCursor().removeSelectedText();
}

void CopyAll(QPlainTextEdit* box, Clipboard& clipboard) {
    const std::string text = BoxText(box);
    // An empty box leaves the clipboard's earlier content in place.
    if (text.empty())
        return;
    clipboard.clear();
    clipboard.setText(text);
}

void CutAll(QPlainTextEdit* box, Clipboard& clipboard) {
    CopyAll(box, clipboard);
    box->clear();
}

} // namespace lumika
