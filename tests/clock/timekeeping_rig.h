/*
 * Builds Timekeeping over a plain widget, so that tests can click its controls and move virtual
 * time. State to be restored is set first; start() then creates the widgets on the picture and
 * shows it. face(), panel() and label1() need that call, since keeping is null before it. Calls of
 * the quit hook are only counted.
 */
#pragma once
// The clock's widgets on a stand-in character picture, shown offscreen, on virtual time.

#include "clock_rig.h"
#include "main/clock/timekeeping.h"
#include "mouse_input.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <memory>

namespace lumika::testing {

// The character picture: counts the presses that reach it.
class StandInPicture : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

struct TimekeepingRig : ClockRig {
    StandInPicture picture;
    PictureStore pictures;
    ClockHooks hooks;
    int quits = 0;
    // Declared last so that it is destroyed first, while the picture, the picture store and the
    // hooks it was given still exist.
    std::unique_ptr<Timekeeping> keeping;

    explicit TimekeepingRig(DateTime start = At(2026, 12, 20, 21, 5, 10),
                            const std::string& pictureDir = "/nonexistent/")
        : ClockRig(start), pictures(pictureDir) {
        picture.resize(121, 129);
        hooks.quit = [this] { ++quits; };
    }
    Timekeeping& start() {
        keeping = std::make_unique<Timekeeping>(&picture, services, popups, pictures, hooks);
        picture.show();
        return *keeping;
    }
    ClockFace& face() { return keeping->face(); }
    ManagementPanel& panel() { return keeping->panel(); }
    std::string label1() const { return keeping->face().Label1()->text().toStdString(); }
};

} // namespace lumika::testing
