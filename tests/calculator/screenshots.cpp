// Saves pictures of the calculator, whole and shrunk, drawn with the supplied fonts, for looking
// at them: calculator_screenshots MEDIA_DIR OUT_DIR (run under Xvfb or offscreen).

#include "calculator/calculator_forms.h"
#include "calculator/calculator_window.h"
#include "core/settings_store.h"
#include "service_rig.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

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
    const QString out = QString::fromLocal8Bit(argv[2]) + "/";

    ServiceRig rig;
    SetProgramDir(rig.state, argv[1]);
    rig.state.SettingsPath = "/nonexistent/LUMIKAP.INI"; // the defaults, and nothing written
    PictureStore pictures(rig.state.ProgramDir);
    CalculatorHooks hooks;
    hooks.mainWindowFrame = [] { return QRect(100, 60, 121, 150); };
    Forms forms;
    DefineCalculatorForms(forms, rig.services, pictures, hooks);

    Form* w = forms.show(FormName::Calculator);
    QTest::keyClicks(w->findChild<QWidget*>("KeyReceiver"), "2/3=");
    QApplication::processEvents();
    w->grab().save(out + "CALC.png");
    QTest::mouseRelease(w->findChild<QWidget*>("SizeSwitch"), Qt::LeftButton);
    QApplication::processEvents();
    w->grab().save(out + "CALC-small.png");
    return 0;
}
