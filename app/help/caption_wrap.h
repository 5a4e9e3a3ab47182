#pragma once
// Lines of an explanation caption, wrapped as the forms wrapped them: at spaces, where the
// forms put them to push a phrase onto the next line. A word wider than a whole line breaks
// between full-width characters, never inside a run of half-width letters, digits and katakana
// (one word in the old code page, such as "ｸﾘｯｸ"), nor before closing punctuation such as
// "：" or "、". The spaces where a line breaks are dropped.

#include <QString>
#include <QStringList>

#include <functional>

namespace lumika {

QStringList WrapCaption(const QString& text, int width,
                        const std::function<int(const QString&)>& advance);

} // namespace lumika
