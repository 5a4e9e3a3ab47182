#pragma once
// Two places in temporary folders (and the real root between them), fake ports, the choosers
// defined in a registry, and the calls that run a chooser with a script driving it.

#include "choosers/chooser_forms.h"
#include "choosers/file_chooser.h"
#include "choosers/folder_chooser.h"
#include "choosers/folder_paths.h"
#include "named_child.h"
#include "service_rig.h"
#include "temp_dir.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace lumika::testing {

struct ChooserRig : ServiceRig {
    TempDir media;       // the supplied pictures
    TempDir home, stick; // places 0 and 2; place 1 is the root
    PictureStore pictures{media.path()};
    std::vector<Place> places;
    Forms forms;

    ChooserRig() {
        QImage mouse(32, 32, QImage::Format_ARGB32);
        mouse.fill(Qt::darkGray);
        mouse.save(QString::fromStdString(media.file("MOUSE.PNG")));
        places = {{homePath(), "ホーム"}, {"/", "ルート (/)"}, {stickPath(), "STICK"}};
        DefineChooserForms(forms, services, pictures, [this] { return places; });
    }
    ~ChooserRig() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    std::string homePath() const { return NormalFolder(home.path()); }
    std::string stickPath() const { return NormalFolder(stick.path()); }
    void folder(const std::string& path) const { std::filesystem::create_directories(path); }

    // Runs the chooser with `script` driving it; a script that leaves it open fails the test
    // and cancels, so that no test waits.
    template <class Chooser> static auto guarded(const std::function<void(Chooser&)>& script) {
        return [script](Chooser& c) {
            QCoreApplication::processEvents(); // the window system's activation comes first
            script(c);
            if (c.isVisible()) {
                ADD_FAILURE() << "the chooser is still open";
                c.cancel();
            }
        };
    }
    std::string chooseFile(const std::function<void(FileChooser&)>& script) {
        return ChooseFile(forms, guarded(script));
    }
    std::string chooseFolder(const std::string& current,
                             const std::function<void(FolderChooser&)>& script) {
        return ChooseFolder(forms, current, guarded(script));
    }
};

// What a list shows, without the folder list's indentation.
inline std::vector<std::string> Shown(const QListWidget* list) {
    std::vector<std::string> out;
    for (int i = 0; i < list->count(); ++i)
        out.push_back(list->item(i)->text().trimmed().toStdString());
    return out;
}

inline QPoint CentreOf(QListWidget* list, const std::string& shown) {
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().trimmed().toStdString() == shown) {
            list->scrollToItem(list->item(i));
            return list->visualItemRect(list->item(i)).center();
        }
    ADD_FAILURE() << "not listed: " << shown;
    return {};
}

inline void Click(QListWidget* list, const std::string& shown) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, CentreOf(list, shown));
}

// A press and release, then the second press that the system reports as a double-click.
inline void DoubleClick(QListWidget* list, const std::string& shown) {
    const QPoint at = CentreOf(list, shown);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// As the user picking entry `index` of the drive list.
inline void PickDrive(QComboBox* drives, int index) {
    drives->setCurrentIndex(index);
    emit drives->activated(index);
}

} // namespace lumika::testing
