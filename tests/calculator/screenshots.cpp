// Saves pictures of the calculator, whole and shrunk, drawn with the supplied fonts, for looking
// at them: calculator_screenshots MEDIA_DIR OUT_DIR (run under Xvfb or offscreen).

#include "calculator/calculator_forms.h"
#include "calculator/calculator_window.h"
#include "screenshot_main.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace lumika;
using namespace lumika::testing;

int main(int argc, char** argv) {
    return RunScreenshots(argc, argv, [](Shots& r) {
        CalculatorHooks hooks;
        hooks.mainWindowFrame = [] { return QRect(100, 60, 121, 150); };
        Forms forms;
        DefineCalculatorForms(forms, r.services, r.pictures, hooks);

        Form* w = forms.show(FormName::Calculator);
        QTest::keyClicks(w->findChild<QWidget*>("KeyReceiver"), "2/3=");
        r.save(w, "CALC.png");
        QTest::mouseRelease(w->findChild<QWidget*>("SizeSwitch"), Qt::LeftButton);
        r.save(w, "CALC-small.png");
    });
}
