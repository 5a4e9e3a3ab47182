// The tray icon's menu on the offscreen platform, driven through its actions: showing and
// hiding the character, the settings dialog, the help, and quitting as the main window's close.

#include "app_rig.h"
#include "core/form_names.h"
#include "main/tray_icon.h"

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <gtest/gtest.h>

#include <filesystem>

using namespace lumika;
using namespace lumika::testing;

namespace {

struct Tray : AppRig {
    // The tray shows the program's icon, as installed.
    bool iconSaved = [this] {
        QImage icon(32, 32, QImage::Format_ARGB32);
        icon.fill(Qt::blue);
        return icon.save(QString::fromStdString(home.path() + "LUMIKA.PNG"));
    }();
    MainWindow* w = start();
    TrayIcon tray{*w, forms, state};
    std::string tip() const { return tray.icon().toolTip().toStdString(); }
    std::string toggleText() const { return tray.toggleAction()->text().toStdString(); }
};

TEST(TrayIcon, TipIsTheCharactersNameAndFollowsIt) {
    Tray t;
    EXPECT_EQ(t.tip(), "Lumika_S");
    t.tray.settingsAction()->trigger();
    Form* dialog = t.forms.find(FormName::Settings);
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QLineEdit*>("Text11")->setText("ルミカ");
    dialog->findChild<QPushButton*>("Command4")->click();
    t.w->tickTimer2(); // the caption takes the new name
    EXPECT_EQ(t.tip(), "ルミカ");
}

TEST(TrayIcon, FirstEntryHidesAndShowsTheCharacter) {
    Tray t;
    EXPECT_EQ(t.toggleText(), "キャラクターを隠す");
    t.tray.toggleAction()->trigger();
    EXPECT_FALSE(t.w->isVisible());
    EXPECT_EQ(t.toggleText(), "キャラクターを表示");
    t.tray.toggleAction()->trigger();
    EXPECT_TRUE(t.w->isVisible());
    EXPECT_EQ(t.toggleText(), "キャラクターを隠す");
    // A click on the icon itself does the same.
    emit t.tray.icon().activated(QSystemTrayIcon::Trigger);
    EXPECT_FALSE(t.w->isVisible());
    EXPECT_EQ(t.quits, 0);
}

TEST(TrayIcon, EntriesOpenTheSettingsDialogAndTheHelp) {
    Tray t;
    t.tray.settingsAction()->trigger();
    ASSERT_TRUE(t.forms.isLoaded(FormName::Settings));
    EXPECT_TRUE(t.forms.find(FormName::Settings)->isVisible());
    t.tray.helpAction()->trigger();
    ASSERT_TRUE(t.forms.isLoaded(FormName::Help));
    EXPECT_TRUE(t.forms.find(FormName::Help)->isVisible());
    EXPECT_EQ(t.quits, 0);
}

TEST(TrayIcon, QuitEndsLikeClosingTheMainWindowWithItsSaves) {
    for (bool hidden : {false, true}) {
        Tray t;
        if (hidden)
            t.tray.toggleAction()->trigger(); // quitting works with her out of sight too
        t.tray.settingsAction()->trigger();
        t.tray.quitAction()->trigger();
        EXPECT_EQ(t.quits, 1) << hidden;
        EXPECT_FALSE(t.forms.isLoaded(FormName::Settings)) << hidden;
        EXPECT_TRUE(std::filesystem::exists(t.state.SettingsPath)) << hidden;
        EXPECT_NE(t.home.read("LUMIKAP.INI").find("FormLeft="), std::string::npos) << hidden;
    }
}

} // namespace
