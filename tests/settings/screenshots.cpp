// Saves pictures of the settings dialog and the four pop-ups, drawn with the supplied media,
// for looking at them: screenshots MEDIA_DIR OUT_DIR (run under Xvfb or offscreen).

#include "core/settings_store.h"
#include "fakes.h"
#include "settings/popup_window.h"
#include "settings/settings_dialog.h"
#include "settings/settings_forms.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QListWidget>
#include <QPixmap>

#include <cstdio>

using namespace lumika;
using namespace lumika::testing;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s MEDIA_DIR OUT_DIR\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    const std::string media = WithTrailingSlash(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]) + "/";

    SharedState state;
    SetProgramDir(state, media);
    state.SettingsPath = "/nonexistent/LUMIKAP.INI"; // the defaults, and nothing written
    FakeClock clock(At(2026, 12, 20, 14, 5, 9));
    FakeScheduler scheduler(clock);
    FakeRandom random;
    FakeSound sound;
    FakeDialogs dialogs;
    FakeClipboard clipboard;
    FakeSystem system;
    Voice voice(state, sound, clock, scheduler);
    Services services{state, clock, random, scheduler, sound, dialogs, clipboard, system, voice};
    PictureStore pictures(media);
    SettingsHooks hooks;
    Forms forms;
    DefineSettingsForms(forms, services, pictures, hooks);

    Form* dialog = forms.show(SettingsDialog::Name);
    QApplication::processEvents();
    dialog->grab().save(out + "Form2.png");
    scheduler.advance(9000); // the portrait's pan has ended: the hearts show
    QApplication::processEvents();
    dialog->grab().save(out + "Form2-hearts.png");
    forms.unload(SettingsDialog::Name);

    state.reminders.weekly.at(1, 3) = "定例会議の時間です";
    state.reminders.annual.at(1, 4) = "お誕生日おめでとう";
    state.CurrentCallIndex = 1;
    const PopupKind kinds[] = {PopupKind::Alarm, PopupKind::Break, PopupKind::WeeklyCall,
                               PopupKind::AnnualCall};
    const double walks[] = {0.0, 0.99, 0.3, 0.6}; // carry, procession, carry, carry
    for (int i = 0; i < 4; ++i) {
        random.values = {walks[i]};
        forms.show(LookOf(kinds[i]).formName);
    }
    scheduler.advance(10 * 500);
    QApplication::processEvents();
    for (PopupKind k : kinds)
        forms.find(LookOf(k).formName)->grab().save(out + LookOf(k).formName + ".png");
    return 0;
}
