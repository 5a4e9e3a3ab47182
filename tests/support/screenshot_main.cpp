/*
 * Readies the application, its fonts and the output folder, then hands a rig with a fixed clock
 * and fixed paths to a callback that draws windows and saves them.
 */
#include "screenshot_main.h"

#include "core/settings_store.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

#include <cstdio>

namespace lumika::testing {

Shots::Shots(std::string mediaDir, QString outDir)
    : media(WithTrailingSlash(std::move(mediaDir))), out(std::move(outDir) + "/") {
    clock.set(At(2026, 12, 20, 14, 5, 9));
    SetProgramDir(state, media);
    state.SettingsPath = "/nonexistent/LUMIKAP.INI";
}

void Shots::save(QWidget* w, const QString& name) const {
    // Queued layout and show events must run before the grab, or the picture could miss them.
    QApplication::processEvents();
    w->grab().save(out + name);
}

int RunScreenshots(int argc, char** argv, const std::function<void(Shots&)>& draw) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s MEDIA_DIR OUT_DIR\n", argv[0]);
        return 2;
    }
    // Comes before the fonts and Shots, since Qt's fonts and pixmaps need a running application.
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    QDir().mkpath(QString::fromLocal8Bit(argv[2]));
    Shots shots(argv[1], QString::fromLocal8Bit(argv[2]));
    draw(shots);
    return 0;
}

} // namespace lumika::testing
