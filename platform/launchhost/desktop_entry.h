// The two keys of a desktop entry file that the launch buttons use.
#pragma once

#include <QString>
#include <QStringList>

namespace lumika::launchhost {

struct DesktopEntry {
    QString icon;       // Icon=: a theme icon name or an absolute file
    QStringList exec;   // Exec=, split into words, field codes taken out
    bool valid = false; // the file holds a [Desktop Entry] group
};

DesktopEntry readDesktopEntry(const QString& file);

bool isDesktopEntryName(const QString& file);

} // namespace lumika::launchhost
