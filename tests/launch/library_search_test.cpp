// The program's own library folders come from the loader, its RUNPATH among them: this test
// program carries $ORIGIN/library_search_fixture there.

#include "library_search.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using lumika::launchhost::findProgramLibrary;
using lumika::launchhost::programLibraryFolders;

QString fixtureFolder() {
    // The link in /proc names the running binary by its full path on Linux, in the same folder
    // that the loader puts in place of $ORIGIN.
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath() +
           QStringLiteral("/library_search_fixture");
}

TEST(LibrarySearch, TheProgramsRunpathIsAmongItsFoldersWithItsOriginFilledIn) {
    const QStringList folders = programLibraryFolders();
    EXPECT_TRUE(folders.contains(fixtureFolder())) << folders.join(' ').toStdString();
    EXPECT_FALSE(folders.join(' ').contains(QStringLiteral("$ORIGIN")));
}

TEST(LibrarySearch, AFileInTheRunpathFolderIsFoundThereAndAMissingOneNowhere) {
    const QString folder = fixtureFolder();
    // RUNPATH names this folder whether or not it exists, so the test makes it.
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/liblumika-search-probe.so");
    QFile probe(path);
    ASSERT_TRUE(probe.open(QIODevice::WriteOnly));
    probe.close();
    // An empty file is enough to be found. EXPECT lets a failure go on to the removal, after which
    // the second search must find nothing, not a remembered path.
    EXPECT_EQ(findProgramLibrary(QStringLiteral("liblumika-search-probe.so")), path);
    QFile::remove(path);
    EXPECT_EQ(findProgramLibrary(QStringLiteral("liblumika-search-probe.so")), QString());
}

} // namespace
