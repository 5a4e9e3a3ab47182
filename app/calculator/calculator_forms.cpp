/*
 * Registers a factory that builds the calculator window on request. It captures by reference, so
 * services and pictures must outlive forms too.
 */
#include "calculator/calculator_forms.h"

#include "calculator/calculator_window.h"

namespace lumika {

void DefineCalculatorForms(Forms& forms, Services& services, PictureStore& pictures,
                           CalculatorHooks& hooks) {
    forms.define(CalculatorWindow::Name, [&](Forms& f) {
        return std::make_unique<CalculatorWindow>(f, services, pictures, hooks);
    });
}

} // namespace lumika
