// Saves pictures of the tarot window, drawn with the supplied media, at the opening, while it
// waits for the cut and with a card's meaning shown: screenshots MEDIA_DIR OUT_DIR (run under
// Xvfb or offscreen).

#include "core/settings_store.h"
#include "fakes.h"
#include "tarot/tarot_forms.h"
#include "tarot/tarot_window.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

#include <cstdio>

using namespace lumika;
using namespace lumika::testing;

namespace {

void send(QWidget* w, QEvent::Type type, Qt::MouseButton button) {
    const QPointF at(4, w->height() / 2.0);
    QMouseEvent e(type, at, w->mapToGlobal(at), button,
                  type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s MEDIA_DIR OUT_DIR\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    const std::string media = WithTrailingSlash(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]) + "/";

    SharedState state;
    SetProgramDir(state, media);
    state.SettingsPath = "/nonexistent/LUMIKAP.INI"; // the defaults, and nothing written
    FakeClock clock(At(2026, 12, 20, 14, 5, 9));
    FakeScheduler scheduler(clock);
    FakeRandom random;
    for (int i = 0; i < 44; ++i)
        random.values.push_back((i * 37 % 100) / 100.0);
    FakeSound sound;
    FakeDialogs dialogs;
    FakeClipboard clipboard;
    FakeSystem system;
    Voice voice(state, sound, clock, scheduler);
    Services services{state, clock, random, scheduler, sound, dialogs, clipboard, system, voice};
    PictureStore pictures(media);
    Forms forms;
    DefineTarotForms(forms, services, pictures);

    auto* w = static_cast<TarotWindow*>(forms.show(TarotWindow::Name));
    QApplication::processEvents();
    w->grab().save(out + "TAROT.png");

    w->findChild<QPushButton*>("Command1")->click();
    QApplication::processEvents();
    w->grab().save(out + "TAROT-cut.png");

    dialogs.boxAnswers.push_back(Box::Yes);
    send(w->card(9), QEvent::MouseButtonPress, Qt::LeftButton);
    send(w->card(9), QEvent::MouseButtonRelease, Qt::LeftButton);
    scheduler.advance(3100);
    send(w->card(19), QEvent::MouseMove, Qt::NoButton);
    QApplication::processEvents();
    w->grab().save(out + "TAROT-meaning.png");
    return 0;
}
