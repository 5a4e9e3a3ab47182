#include "help/caption_wrap.h"

namespace lumika {
namespace {

bool isSpace(QChar c) {
    return c == u' ' || c == u'\u3000';
}

// One byte in the old code page: ASCII and half-width katakana.
bool isNarrow(QChar c) {
    return (c.unicode() > 0x20 && c.unicode() < 0x7f) ||
           (c.unicode() >= 0xff61 && c.unicode() <= 0xff9f);
}

// Characters that never begin a line, and those that never end one.
bool closes(QChar c) {
    return QStringView(u"、。，．：；）」』】！？ー・,.:;)!?\uff9e\uff9f").contains(c);
}
bool opens(QChar c) {
    return QStringView(u"（「『【(").contains(c);
}

// Inside a word: between two full-width characters or where full and half width meet, but
// not inside a run of half-width ones nor around punctuation that holds on.
bool canBreakBefore(const QString& word, qsizetype i) {
    const QChar a = word[i - 1], b = word[i];
    return !(isNarrow(a) && isNarrow(b)) && !closes(b) && !opens(a);
}

// The text as runs of spaces and words (runs of anything else).
QStringList pieces(const QString& text) {
    QStringList out;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype j = i + 1;
        while (j < text.size() && isSpace(text[j]) == isSpace(text[i]))
            ++j;
        out.push_back(text.mid(i, j - i));
        i = j;
    }
    return out;
}

} // namespace

QStringList WrapCaption(const QString& text, int width,
                        const std::function<int(const QString&)>& advance) {
    QStringList lines;
    QString line, spaces;
    // Where the line's last full-width space began and ended: the forms part phrases with
    // them ("左 ｸﾘｯｸ ﾓｰﾄﾞ切替　右 ｸﾘｯｸ 説明切替"), so a break goes there when the phrase then fits.
    qsizetype phraseEnd = -1, phraseStart = -1;
    const auto add = [&](const QString& part) {
        if (!line.isEmpty() && spaces.contains(u'\u3000')) {
            phraseEnd = line.size();
            phraseStart = line.size() + spaces.size();
        }
        line += spaces + part;
        spaces.clear();
    };
    const auto newLine = [&] {
        lines.push_back(line);
        line.clear();
        spaces.clear(); // a wrapped line does not start with the spaces of the break
        phraseEnd = phraseStart = -1;
    };
    for (const QString& piece : pieces(text)) {
        if (isSpace(piece.front())) {
            spaces += piece;
            continue;
        }
        QString word = piece;
        while (!word.isEmpty()) {
            if (advance(line + spaces + word) <= width) {
                add(word);
                break;
            }
            if (phraseEnd > 0 && advance(line.mid(phraseStart) + spaces + word) <= width) {
                const QString phrase = line.mid(phraseStart);
                line.truncate(phraseEnd);
                const QString between = spaces;
                newLine();
                line = phrase;
                spaces = between;
                continue; // the phrase moves down whole, and the word after it
            }
            if (!line.isEmpty() && advance(word) <= width) {
                newLine(); // the whole word on the next line
                continue;
            }
            // Too wide for any line: as much as fits here, broken where a word may break.
            qsizetype cut = 0;
            for (qsizetype i = 1; i < word.size(); ++i)
                if (canBreakBefore(word, i) && advance(line + spaces + word.left(i)) <= width)
                    cut = i;
            if (cut == 0 && line.isEmpty()) { // nowhere to break: where it must
                cut = 1;
                while (cut < word.size() && advance(word.left(cut + 1)) <= width)
                    ++cut;
                while (cut > 1 && closes(word[cut]))
                    --cut;
            }
            if (cut > 0) {
                add(word.left(cut));
                word = word.mid(cut);
            }
            newLine();
        }
    }
    if (!line.isEmpty() || lines.isEmpty())
        lines.push_back(line + spaces);
    return lines;
}

} // namespace lumika
