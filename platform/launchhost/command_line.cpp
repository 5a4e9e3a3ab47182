/*
 * Splits a command line into words and resolves the first to a program: an executable beside
 * Lumika if there is one, then the Exec line if the name is a desktop entry.
 */
#include "command_line.h"

#include "desktop_entry.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace lumika::launchhost {

std::optional<ProgramStart> programStartFor(const QString& commandLine, const QString& programDir) {
    QStringList words = QProcess::splitCommand(commandLine);
    if (words.isEmpty() || words.first().isEmpty())
        return std::nullopt;
    ProgramStart start{words.takeFirst(), words};
    if (!start.program.contains(u'/') && !programDir.isEmpty()) {
        const QFileInfo beside(QDir(programDir).filePath(start.program));
        if (beside.isFile() && beside.isExecutable())
            start.program = beside.absoluteFilePath();
    }
    if (isDesktopEntryName(start.program)) {
        DesktopEntry entry = readDesktopEntry(start.program);
        if (entry.exec.isEmpty())
            return std::nullopt;
        // The entry's own arguments come before the button's: Exec words app and --new with the
        // button's a.txt give app --new a.txt.
        QStringList arguments = entry.exec.mid(1) + start.arguments;
        start = {entry.exec.first(), arguments};
    }
    return start;
}

void startDetachedProgram(const QString& program, const QStringList& arguments) {
    QProcess::startDetached(program, arguments);
}

} // namespace lumika::launchhost
