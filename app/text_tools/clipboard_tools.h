#pragma once
// The clipboard tools of a multi-line text box, acting on its selection or its whole text.

#include "core/ports/clipboard.h"

class QPlainTextEdit;

namespace lumika {

// Empties the clipboard and puts the selected text on it (nothing selected: an empty clipboard).
void CopySelection(QPlainTextEdit* box, Clipboard& clipboard);
// Replaces the selected text (or inserts at the cursor) with the clipboard's text.
void PasteOverSelection(QPlainTextEdit* box, const Clipboard& clipboard);
// Copies the selected text, then removes it.
void CutSelection(QPlainTextEdit* box, Clipboard& clipboard);
// When the box is not empty: empties the clipboard and puts the whole text on it.
void CopyAll(QPlainTextEdit* box, Clipboard& clipboard);
// As CopyAll, then empties the box: the text is still on the clipboard afterwards.
void CutAll(QPlainTextEdit* box, Clipboard& clipboard);

} // namespace lumika
