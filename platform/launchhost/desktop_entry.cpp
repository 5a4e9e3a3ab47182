/*
 * Reads an entry file line by line, taking Icon and Exec only while inside the main group. A file
 * that cannot be opened gives an empty entry with valid false; one with the group but no Exec is
 * valid with exec empty, so callers test exec separately.
 */
#include "desktop_entry.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace lumika::launchhost {

bool isDesktopEntryName(const QString& file) {
    return file.endsWith(QLatin1String(".desktop"), Qt::CaseInsensitive);
}

DesktopEntry readDesktopEntry(const QString& file) {
    DesktopEntry entry;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return entry;
    bool inMain = false;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(u'[')) {
            inMain = line == QLatin1String("[Desktop Entry]");
            entry.valid = entry.valid || inMain;
            continue;
        }
        if (!inMain)
            continue;
        const int eq = line.indexOf(u'=');
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        // The first non-empty value wins, and translated keys such as Icon[de] do not match.
        if (key == QLatin1String("Icon") && entry.icon.isEmpty()) {
            entry.icon = value;
        } else if (key == QLatin1String("Exec") && entry.exec.isEmpty()) {
            // Field codes name files or URLs the launcher would pass; a button passes none.
            static const QRegularExpression fieldCode(QStringLiteral("%[fFuUdDnNickvm]"));
            // Splitting comes first, so a word that was only a field code vanishes: app %U gives
            // just app.
            for (QString word : QProcess::splitCommand(value)) {
                word.remove(fieldCode);
                word.replace(QLatin1String("%%"), QLatin1String("%"));
                if (!word.isEmpty())
                    entry.exec << word;
            }
        }
    }
    return entry;
}

} // namespace lumika::launchhost
