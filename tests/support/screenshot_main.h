#pragma once
// Programs that draw windows with the supplied media and save them as PNG files, for a person
// to look at: NAME MEDIA_DIR OUT_DIR (run under Xvfb or offscreen).

#include "service_rig.h"
#include "ui/picture.h"

#include <QString>
#include <functional>
#include <string>

class QWidget;

namespace lumika::testing {

struct Shots : ServiceRig {
    explicit Shots(std::string mediaDir, QString outDir);
    const std::string media; // the supplied media, with a trailing "/"
    const QString out;       // where the pictures go, with a trailing "/"
    PictureStore pictures{media};

    // Lets pending events run, then saves `w` as OUT_DIR/name.
    void save(QWidget* w, const QString& name) const;
};

// Checks the arguments, starts the application with the program's fonts, makes the fake ports
// (the clock at 2026-12-20 14:05:09, the program folder on the media, the settings file
// nowhere, so that the defaults show and nothing is written) and runs `draw`.
int RunScreenshots(int argc, char** argv, const std::function<void(Shots&)>& draw);

} // namespace lumika::testing
