// Saves pictures of the tarot window, drawn with the supplied media, at the opening, while it
// waits for the cut and with a card's meaning shown: screenshots MEDIA_DIR OUT_DIR (run under
// Xvfb or offscreen).

#include "mouse_input.h"
#include "screenshot_main.h"
#include "tarot/tarot_forms.h"
#include "tarot/tarot_window.h"

#include <QApplication>
#include <QPushButton>

using namespace lumika;
using namespace lumika::testing;

namespace {

void send(QWidget* card, QEvent::Type type, Qt::MouseButton button) {
    SendMouse(card, type, button, QPoint(4, card->height() / 2));
}

} // namespace

int main(int argc, char** argv) {
    return RunScreenshots(argc, argv, [](Shots& r) {
        for (int i = 0; i < 44; ++i)
            r.random.values.push_back((i * 37 % 100) / 100.0);
        Forms forms;
        DefineTarotForms(forms, r.services, r.pictures);

        auto* w = static_cast<TarotWindow*>(forms.show(TarotWindow::Name));
        r.save(w, "TAROT.png");

        w->findChild<QPushButton*>("Command1")->click();
        r.save(w, "TAROT-cut.png");

        r.dialogs.boxAnswers.push_back(Box::Yes);
        send(w->card(9), QEvent::MouseButtonPress, Qt::LeftButton);
        send(w->card(9), QEvent::MouseButtonRelease, Qt::LeftButton);
        r.scheduler.advance(3100);
        send(w->card(19), QEvent::MouseMove, Qt::NoButton);
        r.save(w, "TAROT-meaning.png");
    });
}
