/*
 * Registers a factory for each help window, so a window is built only when its factory runs, and
 * opens the explanation for the current state.
 */
#include "help/help_forms.h"

#include "help/explanation_window.h"
#include "help/help_viewer.h"
#include "help/version_box.h"

namespace lumika {

void DefineHelpForms(Forms& forms, Services& services, PictureStore& pictures, HelpHooks& hooks) {
    forms.define(HelpViewer::Name,
                 [&pictures](Forms& f) { return std::make_unique<HelpViewer>(f, pictures); });
    forms.define(VersionBox::Name,
                 [&pictures](Forms& f) { return std::make_unique<VersionBox>(f, pictures); });
    // The captures refer to the caller's objects, not to this function's parameters, so they stay
    // usable after it returns.
    forms.define(ExplanationWindow::Name, [&](Forms& f) {
        return std::make_unique<ExplanationWindow>(f, services.state, pictures, hooks);
    });
}

void ShowExplanation(Forms& forms, const SharedState& state) {
    if (auto* open = forms.find<ExplanationWindow>(ExplanationWindow::Name);
        open && open->panelState() != state.PanelState)
        forms.unload(ExplanationWindow::Name);
    forms.show(ExplanationWindow::Name);
}

} // namespace lumika
