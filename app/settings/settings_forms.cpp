/*
 * Registers factories for the settings dialog and the four pop-ups, and opens each pop-up under
 * the form name its factory was registered with, both taken from LookOf.
 */
#include "settings/settings_forms.h"

#include "settings/popup_window.h"
#include "settings/settings_dialog.h"

namespace lumika {

void DefineSettingsForms(Forms& forms, Services& services, PictureStore& pictures,
                         SettingsHooks& hooks) {
    forms.define(SettingsDialog::Name, [&](Forms& f) {
        return std::make_unique<SettingsDialog>(f, services, pictures, hooks);
    });
    // kind is captured by value, since a factory called after the loop would find the variable
    // gone; services and pictures are captured by reference and must outlive the factories.
    for (PopupKind kind :
         {PopupKind::Alarm, PopupKind::Break, PopupKind::WeeklyCall, PopupKind::AnnualCall})
        forms.define(LookOf(kind).formName, [&services, &pictures, kind](Forms& f) {
            return std::make_unique<PopupWindow>(f, services, pictures, kind);
        });
}

void FormPopups::showAlarm() {
    forms_.show(LookOf(PopupKind::Alarm).formName);
}
void FormPopups::showBreak() {
    forms_.show(LookOf(PopupKind::Break).formName);
}
void FormPopups::showWeeklyCall() {
    forms_.show(LookOf(PopupKind::WeeklyCall).formName);
}
void FormPopups::showAnnualCall() {
    forms_.show(LookOf(PopupKind::AnnualCall).formName);
}

} // namespace lumika
