/*
 * Registers substitutes with Qt's font matching, which turns to them when the family asked for is
 * not installed.
 */
#include "fonts.h"

#include <QFont>

namespace lumika {

void InstallFontSubstitutions() {
    QFont::insertSubstitution("標準明朝", "IPAMincho");
    QFont::insertSubstitution("ＭＳ 明朝", "IPAMincho");
    QFont::insertSubstitution("標準ゴシック", "IPAGothic");
    QFont::insertSubstitution("ＭＳ ゴシック", "IPAGothic");
    QFont::insertSubstitution("System", "IPAGothic");
}

} // namespace lumika
