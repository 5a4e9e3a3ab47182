#pragma once
// The manual (READM), the version box (about) and the function explanation (Form9) in the
// window registry.

#include "core/services.h"
#include "help/help_hooks.h"
#include "ui/forms.h"
#include "ui/picture.h"

namespace lumika {

// Defines READM, about and Form9. `hooks` is read whenever the explanation opens, so it may
// be filled in later; it and `services` must outlive `forms`.
void DefineHelpForms(Forms& forms, Services& services, PictureStore& pictures, HelpHooks& hooks);

// Opens the function explanation for the main window's panel state. An explanation still
// open for another state is closed first, so that it always explains the panel in view.
void ShowExplanation(Forms& forms, const SharedState& state);

} // namespace lumika
