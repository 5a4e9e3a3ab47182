#pragma once
// A length limit on what the user types into a line field, not on what the program shows in
// it: a longer value from a file shows whole and, left alone, is read back whole; an edit may
// shorten it but never make it longer than the limit or than it already is.

class QLineEdit;
class QString;

namespace lumika {

// Limits what is typed into `field` to `limit` characters (counted as QLineEdit's maxLength
// counts them).
void LimitTyping(QLineEdit* field, int limit);

// Puts `text` into `field` whole, whatever its typing limit.
void ShowWhole(QLineEdit* field, const QString& text);

} // namespace lumika
