#pragma once
// A temporary home with the pop-up and dialog pictures, fake ports on virtual time, and the
// settings forms defined in a registry.

#include "core/settings_store.h"
#include "core/text_encoding.h"
#include "service_rig.h"
#include "settings/settings_forms.h"
#include "temp_dir.h"
#include "ui/fonts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>

#include <string>
#include <vector>

namespace lumika::testing {

struct Rig : ServiceRig {
    TempDir home;
    PictureStore pictures{home.path()};
    SettingsHooks hooks;
    std::vector<std::string> captions;
    std::vector<bool> dozeTimer, notesAbove;
    Forms forms;
    FormPopups popups{forms};

    explicit Rig(const std::string& ini = "") {
        InstallFontSubstitutions();
        clock.set(At(2026, 12, 20, 14, 5, 9));
        // Each picture a different colour, so that they tell apart by identity and on screen.
        int hue = 0;
        for (const char* name : {"MOUSE_R.PNG", "MOUSE_L.PNG", "MOUSE_FRONT.PNG", "BELL.PNG",
                                 "CUP.PNG", "HEARTS.PNG", "GLOBE.PNG", "STAVE_NOTES.PNG",
                                 "STAVE_EMPTY.PNG", "HEART1.PNG", "HEART2.PNG", "HEART3.PNG"}) {
            QImage image(32, 32, QImage::Format_RGB32);
            image.fill(QColor::fromHsv((hue += 29) % 360, 200, 230));
            image.save(QString::fromStdString(home.file(name)));
        }
        QImage portrait(132, 132, QImage::Format_RGB32);
        portrait.fill(Qt::darkCyan);
        portrait.save(QString::fromStdString(home.file("PORTRAIT.BMP")));
        if (!ini.empty())
            home.write("LUMIKAP.INI", Utf8ToCp932(ini)); // as the program writes it

        SetProgramDir(state, home.path());
        LoadSettings(state);
        hooks.setMainCaption = [this](const std::string& c) { captions.push_back(c); };
        hooks.enableDozeTimer = [this](bool on) { dozeTimer.push_back(on); };
        hooks.keepNotesAbove = [this](bool on) { notesAbove.push_back(on); };
        DefineSettingsForms(forms, services, pictures, hooks);
    }

    std::string file() const { return home.read("LUMIKAP.INI"); }
    ProfileFile ini() const { return ProfileFile::Load(state.SettingsPath); }

    // Destroys the windows that were unloaded.
    static void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

} // namespace lumika::testing
