/*
 * Scans the file line by line, tracking whether the wanted section is open, and returns at the
 * first matching key.
 */
#include "profile_reader.h"

#include <QFile>

namespace lumika::launchhost {
namespace {

QByteArray trimmed(QByteArray text) {
    return text.trimmed();
}

bool equalNoCase(const QByteArray& a, const std::string& b) {
    return a.compare(QByteArray::fromStdString(b), Qt::CaseInsensitive) == 0;
}

} // namespace

std::string readProfileString(const QString& file, const std::string& section,
                              const std::string& key, const std::string& fallback) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return fallback;
    bool inSection = false;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        QByteArray line = trimmed(raw);
        if (line.startsWith('[')) {
            int end = line.indexOf(']');
            // A header without a closing bracket ends the current section and opens none.
            inSection = end > 0 && equalNoCase(trimmed(line.mid(1, end - 1)), section);
            continue;
        }
        int eq = line.indexOf('=');
        // Lines without a key, such as "=x", are skipped, as are comments. Only the first "="
        // divides, so "a=b=c" gives "b=c".
        if (!inSection || eq <= 0 || line.startsWith(';'))
            continue;
        if (equalNoCase(trimmed(line.left(eq)), key))
            return trimmed(line.mid(eq + 1)).toStdString();
    }
    return fallback;
}

} // namespace lumika::launchhost
