/*
 * Registers factories by form name, so each window is built from the shared services and pictures,
 * and opens a pop-up by looking up its kind's form name.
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
    // The kind is copied into each factory because `r` ends with its loop pass.
    for (const PopupRow& r : PopupRows)
        forms.define(r.formName, [&services, &pictures, kind = r.kind](Forms& f) {
            return std::make_unique<PopupWindow>(f, services, pictures, kind);
        });
}

void FormPopups::show(PopupKind kind) {
    forms_.show(RowOf(kind).formName);
}

} // namespace lumika
