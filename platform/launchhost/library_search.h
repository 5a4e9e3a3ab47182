// Where the dynamic loader looks for the libraries of the program itself.
#pragma once

#include <QString>
#include <QStringList>

namespace lumika::launchhost {

// The folders the dynamic loader searches for a library the program needs, in its order:
// LD_LIBRARY_PATH, the program's RUNPATH (its $ORIGIN made the program's folder), the system's
// own folders.
QStringList programLibraryFolders();

// The path of the first file called name in those folders; empty when none holds it.
QString findProgramLibrary(const QString& name);

} // namespace lumika::launchhost
