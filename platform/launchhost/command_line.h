// Turning a button's command line into a program and its arguments; starting it.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace lumika::launchhost {

struct ProgramStart {
    QString program;
    QStringList arguments;
};

// Splits the line into words (quotes group words; no shell is involved). A bare program name
// that lies in `programDir` is taken from there, as programs beside Lumika come first; a
// desktop entry starts its Exec line. Nothing to start gives no value.
std::optional<ProgramStart> programStartFor(const QString& commandLine, const QString& programDir);

// Starts the program detached from Lumika; a program that cannot start is silent.
void startDetachedProgram(const QString& program, const QStringList& arguments);

} // namespace lumika::launchhost
