#pragma once
// The talking calculator in the window registry.

#include "calculator/calculator_hooks.h"
#include "core/services.h"
#include "ui/forms.h"
#include "ui/picture.h"

namespace lumika {

// Defines the calculator window under FormName::Calculator. `hooks` is read each time the
// calculator opens, so it may be filled in later; it must outlive `forms`.
void DefineCalculatorForms(Forms& forms, Services& services, PictureStore& pictures,
                           CalculatorHooks& hooks);

} // namespace lumika
