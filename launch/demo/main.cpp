// Places launch buttons in the three styles, embossed and disabled, with tips.
//   launch_demo [--screenshot FILE]   saves a picture of the window and ends
#include "launch_button.h"
#include "launch_host.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

using lumika::launchhost::LaunchButton;
using lumika::launchhost::LaunchHost;

namespace {

// One row describes one button; main copies its fields into the properties of a new LaunchButton.
// The place is x, y, width and height inside the window.
struct DemoButton {
    QRect place;
    const char* caption;
    const char* path;
    int style;
    bool emboss;
    bool enabled;
    bool screenSaver;
    bool stretch;
};

// The places fit the 330 by 180 window: the right column ends at 170 + 150 = 320 and the lowest
// row at 100 + 40 = 140.
const DemoButton kButtons[] = {
    {{10, 10, 150, 40},
     "端末",
     "x-terminal-emulator",
     LAUNCH_STYLE_ICON_CAPTION,
     false,
     true,
     false,
     false},
    {{170, 10, 150, 40},
     "テキストエディタ",
     "xdg-open .",
     LAUNCH_STYLE_ICON_CAPTION,
     true,
     true,
     false,
     false},
    {{10, 60, 150, 30},
     "キャプションだけ",
     "",
     LAUNCH_STYLE_CAPTION_ONLY,
     false,
     true,
     false,
     false},
    {{170, 60, 150, 30}, "浮き彫り", "", LAUNCH_STYLE_CAPTION_ONLY, true, true, false, false},
    {{10, 100, 40, 40}, "アイコンだけ", "", LAUNCH_STYLE_ICON_ONLY, false, true, false, false},
    {{60, 100, 40, 40}, "スクリーンセーバー", "", LAUNCH_STYLE_ICON_ONLY, false, true, true, false},
    {{110, 100, 25, 25}, "縮小アイコン", "", LAUNCH_STYLE_ICON_ONLY, false, true, true, true},
    {{170, 100, 150, 40},
     "使えないボタン",
     "",
     LAUNCH_STYLE_ICON_CAPTION,
     false,
     false,
     false,
     false},
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCommandLineParser parser;
    QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                  QStringLiteral("Save a picture of the window and end."),
                                  QStringLiteral("file"));
    parser.addOption(screenshot);
    parser.addHelpOption();
    // Ends the program by itself for --help or an unknown option, so no window is built then.
    parser.process(app);

    lumika::launchhost::HostOptions options;
    options.programDir = QCoreApplication::applicationDirPath();
    // Locals are destroyed in reverse order, so the window and its child widgets go before the
    // host does.
    LaunchHost host(options);

    QWidget window;
    window.setWindowTitle(QStringLiteral("ランチボタン"));
    window.resize(330, 180);
    // Without the library the demo still goes on: the window shows the reason, and a requested
    // screenshot is still taken.
    if (!host.isAvailable()) {
        auto* note = new QLabel(QStringLiteral("ランチボタンのライブラリがありません: ") +
                                    host.unavailableReason(),
                                &window);
        note->setWordWrap(true);
        note->setGeometry(10, 10, 310, 160);
    }
    for (const DemoButton& b : kButtons) {
        LaunchButton* button = host.createButton(&window);
        // The first button that cannot be made ends the loop; the remaining rows are not tried,
        // but the window is still shown.
        if (!button)
            break;
        button->setGeometry(b.place);
        button->setCaption(QString::fromUtf8(b.caption));
        button->setPropertyNumber(LAUNCH_PROP_STYLE, b.style);
        button->setFlag(LAUNCH_PROP_EMBOSS, b.emboss);
        // Tips are on for every button, so the table has no column for them.
        button->setFlag(LAUNCH_PROP_TOOLTIP, true);
        button->setFlag(LAUNCH_PROP_ICONSTRETCH, b.stretch);
        button->setFlag(LAUNCH_PROP_SCREENSAVER, b.screenSaver);
        button->setPath(QString::fromUtf8(b.path));
        button->setFlag(LAUNCH_PROP_ENABLED, b.enabled);
    }
    window.show();

    if (parser.isSet(screenshot)) {
        const QString file = parser.value(screenshot);
        // The picture is taken from inside the event loop, 300 ms after it was asked for, which
        // gives the window time to be painted. The file name is captured by copy because it goes
        // out of scope before the timer fires; the window outlives the loop, so a reference is
        // enough.
        QTimer::singleShot(300, &window, [&window, file] {
            window.grab().save(file);
            QApplication::quit();
        });
    }
    return app.exec();
}
