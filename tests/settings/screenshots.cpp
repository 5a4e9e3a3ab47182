// Saves pictures of the settings dialog and the four pop-ups, drawn with the supplied media,
// for looking at them: screenshots MEDIA_DIR OUT_DIR (run under Xvfb or offscreen).

#include "screenshot_main.h"
#include "settings/popup_window.h"
#include "settings/settings_dialog.h"
#include "settings/settings_forms.h"

#include <QListWidget>

using namespace lumika;
using namespace lumika::testing;

int main(int argc, char** argv) {
    return RunScreenshots(argc, argv, [](Shots& r) {
        SettingsHooks hooks;
        r.state.AutostartEntry = "/nonexistent/autostart/lumika.desktop"; // the box unticked
        Forms forms;
        DefineSettingsForms(forms, r.services, r.pictures, hooks);

        Form* dialog = forms.show(SettingsDialog::Name);
        r.save(dialog, "Form2.png");
        r.scheduler.advance(9000); // the portrait's pan has ended: the hearts show
        r.save(dialog, "Form2-hearts.png");
        forms.unload(SettingsDialog::Name);

        r.state.reminders[ReminderKind::Weekly].entry(1).message = "定例会議の時間です";
        r.state.reminders[ReminderKind::Annual].entry(1).message = "お誕生日おめでとう";
        r.state.CurrentCallIndex = 1;
        const PopupKind kinds[] = {PopupKind::Alarm, PopupKind::Break, PopupKind::WeeklyCall,
                                   PopupKind::AnnualCall};
        const double walks[] = {0.0, 0.99, 0.3, 0.6}; // carry, procession, carry, carry
        for (int i = 0; i < 4; ++i) {
            r.random.values = {walks[i]};
            forms.show(RowOf(kinds[i]).formName);
        }
        r.scheduler.advance(10 * 500);
        for (PopupKind k : kinds)
            r.save(forms.find(RowOf(k).formName), QString(RowOf(k).formName) + ".png");
    });
}
