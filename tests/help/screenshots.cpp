// Saves pictures of the manual, the version box and the function explanation for every panel
// state, drawn with the supplied media over the real main window's pictures of itself:
// help_screenshots MEDIA_DIR OUT_DIR (run under Xvfb or offscreen).

#include "../ui/app_rig.h"
#include "help/explanation_panels.h"
#include "help/help_forms.h"
#include "help/help_viewer.h"
#include "screenshot_main.h"

#include <filesystem>

using namespace lumika;
using namespace lumika::testing;

int main(int argc, char** argv) {
    return RunScreenshots(argc, argv, [](Shots& r) {
        // The main window lives in a home of its own, a copy of the media, so that nothing it
        // writes lands beside the supplied files.
        AppRig app;
        std::filesystem::copy(r.media, app.home.path(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::skip_existing);
        MainWindow* main = app.start();

        HelpHooks hooks;
        hooks.panelPicture = [main](int state) { return main->panelPicture(state); };
        Forms forms;
        DefineHelpForms(forms, r.services, r.pictures, hooks);

        for (const ExplanationPanel& p : ExplanationPanels()) {
            r.state.PanelState = p.state;
            ShowExplanation(forms, r.state);
            r.save(forms.find(FormName::Explanation), QString("Form9-%1.png").arg(p.state));
        }
        hooks.panelPicture = [](int) { return QPixmap(); };
        r.state.PanelState = 1;
        forms.unload(FormName::Explanation);
        r.save(forms.show(FormName::Explanation), "Form9-1-no-picture.png");
        r.state.PanelState = 6;
        ShowExplanation(forms, r.state);
        r.save(forms.find(FormName::Explanation), "Form9-6.png");

        auto* help = static_cast<HelpViewer*>(forms.show(FormName::Help));
        r.save(help, "READM.png");
        help->showTopic(HelpTopic::Errors);
        r.save(help, "READM-errors.png");
        help->showUsageGuide();
        r.save(help, "READM-guide.png");
        help->showSubTopic(4);
        r.save(help, "READM-panels.png");
        r.save(forms.show(FormName::About), "about.png");
    });
}
