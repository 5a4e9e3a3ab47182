#pragma once
// A temporary home with the help windows' pictures, fake ports, a picture hook that draws a
// plain stand-in for the main window, and the help forms defined in a registry.

#include "help/help_forms.h"
#include "named_child.h"
#include "service_rig.h"
#include "temp_dir.h"
#include "ui/fonts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace lumika::testing {

struct HelpRig : ServiceRig {
    TempDir home;
    PictureStore pictures{home.path()};
    HelpHooks hooks;
    bool pictureAvailable = true;
    std::vector<int> pictureRequests;
    Forms forms;

    HelpRig() {
        InstallFontSubstitutions();
        for (const char* name : {"MOUSE.PNG", "LUMIKA.PNG"}) {
            QImage image(32, 32, QImage::Format_RGB32);
            image.fill(Qt::darkMagenta);
            image.save(QString::fromStdString(home.file(name)));
        }
        hooks.panelPicture = [this](int panelState) {
            pictureRequests.push_back(panelState);
            if (!pictureAvailable)
                return QPixmap();
            QPixmap p(123, 131);
            p.fill(Qt::white);
            return p;
        };
        DefineHelpForms(forms, services, pictures, hooks);
    }

    Form* open(const char* name) { return forms.show(name); }

    template <class W = QWidget> W* child(const char* form, const char* name) const {
        return NamedChild<W>(forms.find(form), name);
    }
    void press(const char* form, const char* name) const {
        if (auto* b = child<QPushButton>(form, name))
            b->click();
    }
    void click(const char* form, const char* name) const {
        if (QWidget* w = child(form, name))
            QTest::mouseClick(w, Qt::LeftButton);
    }

    // Destroys the windows that were unloaded.
    static void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

// The text a text box shows, with the CR LF of the page as one line break.
inline std::string Shown(const QPlainTextEdit* box) {
    return box ? box->toPlainText().toStdString() : std::string();
}
inline std::string AsShown(const std::string& page) {
    std::string out;
    for (char c : page)
        if (c != '\r')
            out += c;
    return out;
}

} // namespace lumika::testing
