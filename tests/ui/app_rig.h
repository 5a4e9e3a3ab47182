#pragma once
// The program on fake ports and virtual time, with a fresh home folder.

#include "control_place.h"
#include "core/text_encoding.h"
#include "fake_cd_audio.h"
#include "main/start_up.h"
#include "named_child.h"
#include "service_rig.h"
#include "temp_dir.h"

#include <QWidget>
#include <map>
#include <string>
#include <vector>

namespace lumika::testing {

// Plain widgets standing in for the launch control.
class FakeLaunchButtons : public LaunchButtons {
public:
    QWidget* create(QWidget* parent) override { return new QWidget(parent); }
    void setPath(QWidget* b, const std::string& p) override { b->setProperty("Path", p.c_str()); }
    std::string path(QWidget* b) const override {
        return b->property("Path").toString().toStdString();
    }
    void setCaption(QWidget* b, const std::string& c) override {
        b->setProperty("Caption", c.c_str());
    }
    std::string caption(QWidget* b) const override {
        return b->property("Caption").toString().toStdString();
    }
    void onEvents(QWidget* b, std::function<void()> click,
                  std::function<void()> doubleClick) override {
        clicks[b] = std::move(click);
        doubleClicks[b] = std::move(doubleClick);
    }
    void makeLauncherButton(QWidget* b) override { b->setProperty("Caption", "未登録"); }
    void makeBossButton(QWidget* b) override { b->setProperty("Boss", true); }
    // A click as the control makes it: Click to the window first, then the start of Path.
    void click(QWidget* b) {
        clicks[b]();
        if (start && !path(b).empty())
            start(path(b));
    }
    std::map<QWidget*, std::function<void()>> clicks, doubleClicks;
    std::function<void(const std::string&)> start;
};

struct AppRig : ServiceRig {
    TempDir home;
    Forms forms;
    PictureStore pictures{home.path()};
    FakeLaunchButtons launch;
    FakePopups popups{state.CurrentCallIndex};
    FakeCdAudio cd;
    Program program{services, forms, pictures};
    int quits = 0;

    AppRig() {
        program.quit = [this] { ++quits; };
        program.launchButtons = &launch;
        program.popups = &popups;
        program.mainWindowHooks.cdAudio = &cd;
        launch.start = [this](const std::string& line) { system.startCommand(line); };
    }
    MainWindow* main() { return forms.find<MainWindow>(MainWindow::Name); }
    // Written in CP932, as the program writes it.
    void ini(const std::string& text) { home.write("LUMIKAP.INI", Utf8ToCp932(text)); }
    MainWindow* start() {
        MainWindow* w = program.StartUp(home.path());
        sound.played.clear();
        return w;
    }
};

} // namespace lumika::testing
