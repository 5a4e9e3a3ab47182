// The main window's controls: where each lies, the character's frames and the compact size.

#include "main/main_window.h"

#include "ui/window_ops.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace lumika {
namespace {

QLabel* makeLabel(QWidget* parent, const char* name, QRect geometry, double points) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    QFont f("標準明朝");
    f.setPointSizeF(points);
    l->setFont(f);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

} // namespace

void MainWindow::buildLayout(Popups& popups) {
    Picture1 = new PictureBox(this);
    Picture1->setObjectName("Picture1");
    Picture1->setGeometry(0, 0, 121, 129);
    Picture1->setMouseTracking(true); // the top row opens the menu even with no button held
    Picture1->installEventFilter(this);
    Picture1->setAcceptDrops(true);

    auto icon = [this](const char* name, const char* file) {
        auto* b = new IconButton(Picture1, name);
        b->setPicture(pictures_.load(file));
        return b;
    };
    KeepPicture = pictures_.load("KEEP.PNG");
    BurnPicture = pictures_.load("BURN.PNG");
    ViewPicture = pictures_.load("VIEW.PNG");
    BurningPicture = pictures_.load("BURNING.PNG");
    EmptySlotPicture = pictures_.load("SLOT_EMPTY.PNG");
    FullSlotPicture = pictures_.load("SLOT_FULL.PNG");

    Image26 = icon("Image26", "TAROT.PNG");
    const char* slotNames[] = {"", "Image1", "Image2", "Image3"};
    for (int i = 1; i <= 3; ++i) {
        Slot[static_cast<std::size_t>(i)] = new IconButton(Picture1, slotNames[i]);
        Slot[static_cast<std::size_t>(i)]->setPicture(EmptySlotPicture);
    }
    Image10 = icon("Image10", "COMPOSER.PNG");
    Image11 = icon("Image11", "CALC.PNG");
    Image15 = icon("Image15", "CALENDAR.PNG");
    Image17 = icon("Image17", "UNPACK.PNG");
    for (int i = 1; i <= 3; ++i) {
        MouseTarget* m = Slot[static_cast<std::size_t>(i)]->mouse;
        m->onPress = [this, i](Qt::MouseButton b) { slotDown(i, b); };
        m->onRelease = [this, i](Qt::MouseButton b) { slotUp(i, b); };
    }
    Image10->mouse->onRelease = [this](Qt::MouseButton b) {
        if (b == Qt::LeftButton)
            composerIcon();
    };
    Image26->mouse->onRelease = [this](Qt::MouseButton b) {
        if (b == Qt::LeftButton)
            tarotIcon();
    };
    Image11->mouse->onRelease = [this](Qt::MouseButton b) {
        if (b == Qt::LeftButton)
            calculatorIcon();
    };
    Image15->mouse->onRelease = [this](Qt::MouseButton b) { calendarIconUp(b); };
    Image17->mouse->onRelease = [this](Qt::MouseButton b) {
        if (b == Qt::LeftButton)
            unpack();
    };

    Label3 = makeLabel(Picture1, "Label3", {0, 50, 41, 17}, 12);
    Label4 = makeLabel(Picture1, "Label4", {0, 66, 41, 17}, 12);
    Label5 = makeLabel(Picture1, "Label5", {0, 82, 41, 17}, 12);
    for (QLabel* l : {Label3, Label4, Label5}) {
        auto* target = new MouseTarget(l);
        target->onRelease = [this, l](Qt::MouseButton) { speakReadout(l); };
        target->passWhenEmpty();
        l->setMouseTracking(true); // moves go on to the picture
    }

    // The hotspot keeps all its events, by day too: none of them also reaches the picture.
    Label6 = makeLabel(Picture1, "Label6", {0, 74, 17, 17}, 9);
    auto* hotspot = new MouseTarget(Label6);
    hotspot->onDoubleClick = [this] { hotspotDoubleClick(); };
    hotspot->onMove = [] {};
    hotspot->trackMoves();
    Label6->lower(); // the labels lie beneath every icon
    setResourceReadouts(false);

    // Only shows a slot's text: the pointer goes through it to whatever lies beneath.
    Label7 = makeLabel(Picture1, "Label7", {0, 16, 97, 89}, 9.75);
    Label7->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label7->setWordWrap(true);
    Label7->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label7->hide();

    for (int i = 1; i <= 6 && launch_; ++i) {
        QWidget* b = launch_->create(Picture1);
        if (!b)
            break; // the control is not available: the row stays empty
        b->setObjectName(QString("LaunchBtn%1").arg(i));
        if (i <= 5) {
            b->setGeometry(24 * (i - 1), 104, 25, 25);
            launch_->makeLauncherButton(b);
            launch_->onEvents(
                b, [this, i] { launcherClick(i); }, [this, i] { launcherDoubleClick(i); });
        } else {
            b->setGeometry(79, 0, 42, 31);
            launch_->makeBossButton(b);
        }
        b->hide();
        LaunchBtn[static_cast<std::size_t>(i)] = b;
    }

    if (hooks.cdAudio) {
        MMControl1 = new CdControl(*hooks.cdAudio, services_, Picture1);
        MMControl1->move(0, 108);
        MMControl1->hide();
    }
    Command2 = new QPushButton("♪", Picture1);
    Command2->setObjectName("Command2");
    Command2->setGeometry(106, 108, 15, 22);
    Command2->hide();
    connect(Command2, &QPushButton::clicked, this, [this] {
        if (MMControl1)
            Command2->setText(MMControl1->toggleDevice());
        else
            services_.dialogs.messageBox(NoDriveText, Box::OkOnly | Box::Exclamation, "注意");
    });

    Shape1 = new QFrame(Picture1);
    Shape1->setObjectName("Shape1");
    Shape1->setGeometry(34, 97, 86, 31);
    Shape1->setStyleSheet(
        "background: rgb(255,255,0); border: 1px solid black; border-radius: 8px;");
    Shape1->hide();
    Label10 = makeLabel(Picture1, "Label10", {36, 101, 82, 24}, 9);
    Label10->setWordWrap(true);
    Label10->hide();
    auto* plate = new MouseTarget(Label10);
    plate->onRelease = [this](Qt::MouseButton b) { copyPlateUp(b); };

    clock = std::make_unique<Timekeeping>(Picture1, services_, popups, pictures_, hooks.clock);
    // The clock text takes its own clicks while it shows something; its moves, and the clicks
    // of an empty clock text, are the picture's. It lies beneath every icon.
    QLabel* clockText = clock->face().Label1();
    if (auto* target = clockText->findChild<MouseTarget*>())
        target->passWhenEmpty();
    clockText->setMouseTracking(true);
    clockText->lower();

    Image4 = icon("Image4", "PANEL.PNG");
    Image4->showAt(87, -5);
    Image4->mouse->onRelease = [this](Qt::MouseButton b) { panelButtonUp(b); };

    buildMenu();

    // Right of the picture, seen when the window is widened.
    // The composer is made the first time it is wanted: it is the costliest part to build.
    Label2 = makeLabel(this, "Label2", {121, 0, 335, 23}, 13.5);
    Label2->setAutoFillBackground(true);
    Label2->setAttribute(Qt::WA_TranslucentBackground, false);
    Label2->setStyleSheet("background: rgb(255,255,192);");
    List1 = new FilesPanelList(this);
    List1->setObjectName("List1");
    List1->setGeometry(121, 23, PixelsX(4935), 106);
    List1->setStyleSheet("background: rgb(0,255,255);");
}

void MainWindow::ShowFrame(int n) {
    frame_ = n;
    const Picture cell = pictures_.cell(CharacterFramesFile, {FrameCell, FrameCell}, n);
    Picture1->setPicture(cell);
    Picture11->setPicture(cell); // the menu lies on the current picture
}

void MainWindow::SetCompactSize() {
    compactWidth_ = services_.state.settings.setOn(4) ? Picture1->width() : 121;
    setFixedSize(compactWidth_, services_.state.settings.setOn(4) ? Picture1->height() : 129);
}

void MainWindow::SetCompactWidth() {
    compactWidth_ = services_.state.settings.setOn(4) ? Picture1->width() : 121;
    setFixedWidth(compactWidth_);
}

void MainWindow::setOuterWidthTwips(int twips) {
    const int frame = frameGeometry().width() - geometry().width();
    setFixedWidth(std::max(1, PixelsX(twips) - frame));
}

int MainWindow::leftTwips() const {
    return WindowPosTwips(this).x();
}

void MainWindow::setLeftTwips(int left) {
    MoveWindowTwips(this, left, WindowPosTwips(this).y());
}

} // namespace lumika
