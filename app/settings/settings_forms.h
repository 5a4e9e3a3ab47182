#pragma once
// The settings dialog and the pop-ups in the window registry, and the pop-ups' opening for the
// main window's clock.

#include "core/popups.h"
#include "core/services.h"
#include "settings/settings_hooks.h"
#include "ui/forms.h"
#include "ui/picture.h"

namespace lumika {

// Defines Form2 and the pop-ups. `hooks` is read whenever the dialog needs it, so it may be filled
// in later; it must outlive `forms`.
void DefineSettingsForms(Forms& forms, Services& services, PictureStore& pictures,
                         SettingsHooks& hooks);

// Opens the pop-ups by their form names; a pop-up that is open is only brought to the front.
class FormPopups : public Popups {
public:
    explicit FormPopups(Forms& forms) : forms_(forms) {}
    void show(PopupKind kind) override;

private:
    Forms& forms_;
};

} // namespace lumika
