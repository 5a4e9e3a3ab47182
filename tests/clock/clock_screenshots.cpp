// Screenshots of the clock on the character picture, taken on a real X server (Xvfb): the
// three clock modes and the management panel with a password-locked timed exit.
// Usage: clock_screenshots OUTPUT_DIR PICTURE_DIR. Fails when a shot is missing or wrong.

#include "timekeeping_rig.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QThread>

#include <cstdio>

using namespace lumika;
using namespace lumika::testing;

namespace {

// Handles events for at least 200 ms of real time before the grab, because the X server needs real
// time to map and paint the window; the rig's virtual time does not help here. Returns false when
// the image cannot be saved.
bool shoot(QWidget& window, const QString& path) {
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
    QPixmap shot;
    if (QScreen* screen = window.screen())
        shot = screen->grabWindow(window.winId());
    // Without a usable screen grab the widget is rendered directly, so there is still a picture to
    // save.
    if (shot.isNull())
        shot = window.grab();
    return shot.save(path);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: clock_screenshots OUTPUT_DIR PICTURE_DIR\n");
        return 2;
    }
    InstallFontSubstitutions();
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    const std::string pictureDir = std::string(argv[2]) + "/";

    TimekeepingRig r(At(2026, 12, 20, 14, 35, 20), pictureDir);
    r.picture.setWindowFlag(Qt::FramelessWindowHint);
    r.picture.move(0, 0);
    // The picture is the parent and deletes the frame, so there is no delete here.
    auto* frame = new PictureBox(&r.picture);
    frame->setGeometry(0, 0, 121, 129);
    frame->setPicture(r.pictures.cell("FRAMES.BMP", {132, 132}, 0));
    r.start();
    r.scheduler.advance(1000);

    bool ok = true;
    // A failed check is printed and remembered, but the run goes on, so one mistake does not cost
    // the remaining shots.
    const auto expect = [&](bool c, const char* what) {
        if (!c)
            std::fprintf(stderr, "not as expected: %s\n", what);
        ok = ok && c;
    };
    expect(r.label1() == "02:35PM", "time text");
    // shoot() stands before "&& ok" on purpose: the other way round, an earlier failure would skip
    // the shot.
    ok = shoot(r.picture, out + "/clock_mode0_time.png") && ok;
    r.face().label1Released(Qt::LeftButton);
    expect(r.label1() == "26/12/20", "date text");
    ok = shoot(r.picture, out + "/clock_mode1_date.png") && ok;
    r.face().label1Released(Qt::LeftButton);
    r.scheduler.advance(1000);
    expect(r.face().Picture10()->isVisible(), "analogue face");
    ok = shoot(r.picture, out + "/clock_mode2_face.png") && ok;

    r.face().label1Released(Qt::LeftButton);
    r.keeping->setManagementVisible(true);
    // The answers must be queued before the clicks, because the handlers ask for them while they
    // run: the time first, then the password and its repetition.
    r.dialogs.inputAnswers = {"23:30", "himitsu", "himitsu"};
    r.dialogs.boxAnswers = {Box::No};
    r.panel().image13Released(Qt::RightButton);
    r.panel().label9Released(Qt::LeftButton);
    // The star blinks, so the label may be in its dark phase. Up to four steps of 500 ms wait for
    // the lit one; the check after the loop reports if it never came.
    for (int i = 0; i < 4 && r.panel().Label9()->text() != QString::fromUtf8("P★"); ++i)
        r.scheduler.advance(500);
    expect(r.panel().Label9()->text() == QString::fromUtf8("P★"), "locked star");
    expect(r.panel().Label8()->text() == "23:30", "timed exit time");
    ok = shoot(r.picture, out + "/management_timed_exit_locked.png") && ok;
    std::printf("%s\n", ok ? "screenshots saved" : "screenshots FAILED");
    return ok ? 0 : 1;
}
