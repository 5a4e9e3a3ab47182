#include "main/main_window.h"

#include "ui/drawn_title_bar.h"
#include "ui/window_ops.h"

#include <QCloseEvent>
#include <QDropEvent>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSysInfo>

#include <filesystem>

namespace lumika {
namespace {

// The menu text: one entry per line, each on its own 18-pixel band, drawn over the frame.
class MenuText : public QWidget {
public:
    explicit MenuText(QWidget* parent) : QWidget(parent) {
        setObjectName("Label11");
        setAttribute(Qt::WA_TranslucentBackground);
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // The first line's underscores lie above the box; "ｷｬﾝｾﾙ" wraps below them.
        static const char* lines[] = {"＿＿＿＿_", "ｷｬﾝｾﾙ",  "1_ｱｸｾｻﾘｰ", "2_ﾗﾝﾁｬｰ",
                                      "3_CD",      "4_保管", "5_管理"};
        QPainter p(this);
        QFont f("System");
        f.setPointSizeF(13.5);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(255, 0, 255));
        for (int i = 0; i < 7; ++i)
            p.drawText(QRect(2, 18 * i, width() - 2, 18), Qt::AlignLeft | Qt::AlignVCenter,
                       QString::fromUtf8(lines[i]));
    }
};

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

void setTextColour(QLabel* l, QColor c) {
    QPalette pal = l->palette();
    if (pal.color(QPalette::WindowText) == c &&
        pal.color(QPalette::Disabled, QPalette::WindowText) == c)
        return;
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, c);
    l->setPalette(pal);
}

} // namespace

MainWindow::MainWindow(Forms& forms, Services& services, PictureStore& pictures, Popups& popups,
                       LaunchButtons* launchButtons, MainWindowHooks h)
    : Form(Name, forms), hooks(std::move(h)), services_(services), pictures_(pictures),
      launch_(launchButtons) {
    // A fixed size and a title bar of our own, without minimise, maximise and close buttons.
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    new DrawnTitleBar(this);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setWindowIcon(QIcon(QString::fromStdString(services_.state.ProgramDir + "LUMIKA.PNG")));
    setWindowTitle(QString::fromStdString(services_.state.CharacterName));
    buildLayout(popups);
    buildTimers();
}

MainWindow::~MainWindow() {
    Timer10.reset(); // it stops the pointer watch it was lent
}

void MainWindow::buildLayout(Popups& popups) {
    Picture1 = new PictureBox(ClientArea(this));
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

    Picture11 = new PictureBox(Picture1);
    Picture11->setObjectName("Picture11");
    Picture11->setGeometry(0, 0, 81, 123);
    Shape2 = new QFrame(Picture11);
    Shape2->setObjectName("Shape2");
    Shape2->setGeometry(2, 2, 77, 18);
    Shape2->setStyleSheet("background: rgb(0,255,0); border-radius: 6px;");
    Label11 = new MenuText(Picture11);
    Label11->setGeometry(0, -16, 81, 139);
    Label11->installEventFilter(this);
    Picture11->hide();

    // Right of the picture, seen when the window is widened.
    // The composer is made the first time it is wanted: it is the costliest part to build.
    Label2 = makeLabel(ClientArea(this), "Label2", {121, 0, 335, 23}, 13.5);
    Label2->setAutoFillBackground(true);
    Label2->setAttribute(Qt::WA_TranslucentBackground, false);
    Label2->setStyleSheet("background: rgb(255,255,192);");
    List1 = new FilesPanelList(ClientArea(this));
    List1->setObjectName("List1");
    List1->setGeometry(121, 23, PixelsX(4935), 106);
    List1->setStyleSheet("background: rgb(0,255,255);");
}

void MainWindow::buildTimers() {
    Scheduler& s = services_.scheduler;
    Timer2 = std::make_unique<IdleLoop>(
        s, services_.random, [this] { tickTimer2(); }, [this] { idleBlink(); });
    Timer3 = std::make_unique<CatchUpTimer>(services_.clock, 5000, [this] { tickTimer3(); });
    Timer5 = s.createTimer(8000, [this] { tickTimer5(); });
    Timer7 = s.createTimer(3000, [this] { tickTimer7(); });
    PointerMotion* motion = hooks.pointerMotion;
    if (!motion) {
        polledMotion_ = std::make_unique<PolledPointerMotion>(s);
        motion = polledMotion_.get();
    }
    Timer10 = std::make_unique<DozeWatch>(
        s, services_.system, *motion, doze, [this] { fallAsleep(); }, [this] { wakeUp(); });
    Timer11 = s.createTimer(1000, [this] { tickTimer11(); });
    Timer2->setEnabled(true);
    Timer3->setEnabled(true);
    Timer10->setEnabled(services_.state.settings.doze());
}

void MainWindow::ShowFrame(int n) {
    frame_ = n;
    const Picture cell = pictures_.cell(CharacterFramesFile, {FrameCell, FrameCell}, n);
    Picture1->setPicture(cell);
    Picture11->setPicture(cell); // the menu lies on the current picture
}

void MainWindow::SetCompactSize() {
    const bool pictureSized = services_.state.settings.pictureSizedWindow();
    compactWidth_ = pictureSized ? Picture1->width() : 121;
    setFixedSize(compactWidth_, (pictureSized ? Picture1->height() : 129) + DrawnTitleHeight(this));
}

void MainWindow::SetCompactWidth() {
    compactWidth_ = services_.state.settings.pictureSizedWindow() ? Picture1->width() : 121;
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

bool MainWindow::isNormalState() const {
    return !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

bool MainWindow::night() const {
    return services_.voice.IsNight();
}

bool MainWindow::lowResources() const {
    return freeNow.system <= LowResourceThreshold;
}

void MainWindow::setResourceReadouts(bool enabled) {
    if (Timer2)
        Timer2->setReadoutsShown(enabled);
    if (Label3->isEnabled() == enabled)
        return; // as they are: nothing to restack or repaint
    // Shown read-outs lie over the hotspot; disabled ones beneath it, so that its corner is
    // the hotspot's and the rest goes on to the picture.
    for (QLabel* l : {Label3, Label4, Label5}) {
        l->setEnabled(enabled);
        if (!enabled)
            l->stackUnder(Label6); // in turn, so they stay in their order
    }
    if (enabled)
        Label6->stackUnder(Label3);
}

void MainWindow::speakReadout(QLabel* label) {
    if (!label->isEnabled())
        return; // an empty read-out says nothing
    const FreeResources now = services_.system.freeResources();
    clock->speakPercent(label == Label3 ? now.system : label == Label4 ? now.gdi : now.user);
}

void MainWindow::hideMenu() {
    Picture11->hide();
}

void MainWindow::showMenu() {
    Picture11->show();
    Picture11->raise();
    Image4->raise();
}

bool MainWindow::bossButtonShown() const {
    return LaunchBtn[6] && LaunchBtn[6]->isVisible();
}

void MainWindow::setBossButtonShown(bool shown) {
    if (!LaunchBtn[6])
        return;
    LaunchBtn[6]->setVisible(shown);
    if (shown)
        LaunchBtn[6]->raise();
}

void MainWindow::setLaunchRowShown(bool shown) {
    for (int i = 1; i <= 5; ++i)
        if (QWidget* b = LaunchBtn[static_cast<std::size_t>(i)])
            b->setVisible(shown);
}

void MainWindow::hidePanelElements() {
    for (int i = 1; i <= 3; ++i)
        Slot[static_cast<std::size_t>(i)]->hide();
    for (IconButton* b : {Image26, Image10, Image11, Image15, Image17})
        b->hide();
    if (MMControl1)
        MMControl1->hide();
    Command2->hide();
    Label7->hide();
    if (Frame1)
        Frame1->hide();
    Shape1->hide();
    Label10->hide();
    setLaunchRowShown(false);
    clock->setManagementVisible(false);
}

void MainWindow::CollapseAll() {
    SetCompactWidth();
    hidePanelElements();
    resources.pinned = false;
    setResourceReadouts(false);
    services_.state.PanelState = 0;
}

void MainWindow::undoShifts() {
    const bool on = services_.state.settings.shiftForWidePanels();
    int left = UndoWideShift(leftTwips(), shifts, on);
    left = UndoStorageShift(left, shifts, on);
    setLeftTwips(left);
}

void MainWindow::shiftForWideView() {
    setLeftTwips(
        ShiftForWideView(leftTwips(), shifts, services_.state.settings.shiftForWidePanels()));
}

void MainWindow::undoWideShift() {
    setLeftTwips(UndoWideShift(leftTwips(), shifts, services_.state.settings.shiftForWidePanels()));
}

void MainWindow::fillKeptFiles() {
    List1->rows().listFolder(services_.state.ProgramDir + "FILE_X");
}

void MainWindow::AdvancePanel() {
    SharedState& s = services_.state;
    Voice& v = services_.voice;
    Image4->showAt(87, -5);
    if (hooks.closeExplanation)
        hooks.closeExplanation();
    Timer5->setEnabled(false);
    hideMenu();
    DragArmed = false;
    if (s.PanelState == 10)
        s.PanelState = 0;

    switch (s.PanelState) {
    case 0: {
        v.PlayVoiceAsync("KOREDE.WAV");
        for (int i = 1; i <= 3; ++i) {
            IconButton* slot = Slot[static_cast<std::size_t>(i)];
            const bool full = !s.ClipSlot[static_cast<std::size_t>(i)].empty();
            slot->setPicture(full ? FullSlotPicture : EmptySlotPicture);
            slot->showAt(32 * (i - 1), 96);
        }
        Image26->showAt(60, 3);
        Image10->showAt(96, 96);
        Image11->showAt(96, 64);
        Image15->showAt(96, 32);
        composer()->show();
        Frame1->raise(); // over the list, which shares the wide part of the window
        Image17->hide();
        Image4->raise();
        s.PanelState = 1;
        break;
    }
    case 1:
        for (int i = 1; i <= 3; ++i)
            Slot[static_cast<std::size_t>(i)]->hide();
        for (IconButton* b : {Image26, Image10, Image11, Image15, Image17})
            b->hide();
        if (Frame1)
            Frame1->hide();
        SetCompactWidth();
        undoShifts();
        v.PlayVoiceAsync("KOREDE.WAV");
        setLaunchRowShown(true);
        s.PanelState = 2;
        break;
    case 2:
        setLaunchRowShown(false);
        v.PlayVoiceAsync("KOREDE.WAV");
        if (MMControl1)
            MMControl1->show();
        Command2->show();
        s.PanelState = 3;
        break;
    case 3:
        if (MMControl1)
            MMControl1->hide();
        Command2->hide();
        if (Frame1)
            Frame1->hide();
        v.PlayVoiceAsync("KOREDE.WAV");
        Slot[1]->setPicture(BurnPicture);
        Slot[1]->showAt(0, 96);
        Image26->hide();
        Label10->setText(QString::fromStdString(
            s.CopyDir.empty() ? "ｺﾋﾟｰ 先をﾏｳｽ 右ｸﾘｯｸで設定してね" : s.CopyDir));
        Shape1->show();
        Label10->show();
        Label10->raise();
        Label2->setText(" 保管 ﾌｧｲﾙ");
        setOuterWidthTwips(3345);
        setLeftTwips(ShiftForStorage(leftTwips(), shifts, s.settings.shiftForWidePanels()));
        List1->setFixedWidth(PixelsX(1520));
        fillKeptFiles();
        s.PanelState = 4;
        break;
    case 4:
        SetCompactWidth();
        undoShifts();
        List1->setFixedWidth(PixelsX(4935));
        v.PlayVoiceAsync("KOREDE.WAV");
        hidePanelElements();
        resources.pinned = true;
        setResourceReadouts(true);
        clock->setManagementVisible(true);
        s.PanelState = 5;
        break;
    default: // 5
        v.PlayVoiceAsync(night() ? "DAMEEE.WAV" : "UFUT.WAV");
        CollapseAll();
        break;
    }
}

void MainWindow::pictureDown(Qt::MouseButton) {
    DragArmed = true;
}

void MainWindow::pictureMove(int xTwips, int yTwips) {
    if (!DragArmed || yTwips > 0)
        return;
    if (xTwips >= 1000) {
        setBossButtonShown(true);
    } else {
        showMenu();
        CollapseAll();
    }
}

void MainWindow::pictureUp(Qt::MouseButton button) {
    Voice& v = services_.voice;
    if (DragArmed && bossButtonShown()) {
        DragArmed = false;
        v.WaitSeconds(2);
        setBossButtonShown(false);
    }
    if (button != Qt::LeftButton) {
        v.PlayVoiceAsync("UFUT.WAV");
        if (hooks.showSettings)
            hooks.showSettings();
        return;
    }
    const int r = RandomFrom1To(services_.random, 10);
    if (r <= 3) {
        if (night()) {
            v.PlayVoice("URESII.WAV");
        } else {
            ShowFrame(4);
            v.PlayVoice("UFUT.WAV");
            v.WaitSeconds(0.5);
            ShowFrame(1);
        }
    } else if (r == 4) {
        leftClickReaction();
    }
}

void MainWindow::leftClickReaction() {
    Voice& v = services_.voice;
    if (night()) {
        const bool later = NightTouchCount >= 20;
        ShowFrame(later ? 22 : 15);
        v.PlayVoice("UFUT.WAV");
        v.WaitSeconds(1);
        v.PlayVoice("HAYAKU.WAV");
        v.WaitSeconds(2);
        ShowFrame(later ? 14 : 13);
        return;
    }
    // Undisturbed by the idle animation for its whole length.
    Timer2->setEnabled(false);
    ShowFrame(3);
    v.PlayVoice("HIDOI.WAV");
    v.WaitSeconds(1);
    ShowFrame(8);
    v.WaitSeconds(1);
    ShowFrame(2);
    Timer2->setEnabled(true);
}

void MainWindow::pictureDoubleClick() {
    if (services_.state.PanelState != 0) {
        services_.voice.PlayVoice("WAKARI.WAV");
        CollapseAll();
    }
    hideMenu();
    DragArmed = false;
}

void MainWindow::menuMove(int yTwips) {
    const int top = MenuHighlightTop(yTwips);
    if (top >= 0)
        Shape2->move(2, top);
}

void MainWindow::menuDown(int yTwips) {
    const int band = MenuBand(yTwips);
    if (band < 0)
        return; // exactly on a border: nothing
    if (band == 0) {
        pictureDoubleClick();
        return;
    }
    services_.state.PanelState = band - 1;
    AdvancePanel(); // hides the menu and clears DragArmed
}

void MainWindow::hotspotDoubleClick() {
    if (!night())
        return;
    Voice& v = services_.voice;
    switch (NightHotspotReaction(NightTouchCount)) {
    case HotspotReaction::Ah:
    case HotspotReaction::Dameee:
        ShowFrame(12);
        v.PlayVoice(NightHotspotReaction(NightTouchCount) == HotspotReaction::Ah ? "AH.WAV"
                                                                                 : "DAMEEE.WAV");
        v.WaitSeconds(0.5);
        ShowFrame(13);
        break;
    case HotspotReaction::Hayaku:
        ShowFrame(22);
        v.PlayVoice("AH.WAV");
        v.PlayVoice("DAMEEE.WAV");
        v.WaitSeconds(0.5);
        v.PlayVoice("HAYAKU.WAV");
        v.WaitSeconds(3);
        ShowFrame(7);
        break;
    case HotspotReaction::Lonely:
        lonelyReaction();
        NightTouchCount = -1;
        break;
    case HotspotReaction::None:
        break;
    }
    ++NightTouchCount;
}

void MainWindow::lonelyReaction() {
    Voice& v = services_.voice;
    Timer2->setEnabled(false);
    ShowFrame(23);
    v.PlayVoice("UFUT.WAV");
    ShowFrame(24);
    v.PlayVoice("SAMISII.WAV");
    ShowFrame(23);
    v.PlayVoice("TAISETU.WAV");
    for (int frame : {24, 23, 24, 23, 24}) {
        v.WaitSeconds(1);
        ShowFrame(frame);
    }
    v.WaitSeconds(1);
    Timer2->setEnabled(true);
}

void MainWindow::panelButtonUp(Qt::MouseButton button) {
    if (button == Qt::RightButton) {
        services_.voice.PlayVoice("HAIT.WAV");
        if (hooks.showExplanation)
            hooks.showExplanation();
        return;
    }
    AdvancePanel();
}

void MainWindow::tickTimer2() {
    SharedState& s = services_.state;
    Voice& v = services_.voice;
    freeNow = services_.system.freeResources();
    if (isNormalState()) {
        const QString caption = QString::fromStdString(s.CharacterName);
        if (windowTitle() != caption)
            setWindowTitle(caption);
    }
    resources.threshold = LowResourceThreshold;
    const ResourceTick r = CheckResources(resources, freeNow.system);
    if (r.warn) {
        v.PlayVoice("AH.WAV");
        v.PlayVoice("TAIHEN.WAV");
    }
    if (r.readoutsEmptied) {
        for (QLabel* l : {Label3, Label4, Label5})
            if (!l->text().isEmpty())
                l->clear(); // repaint only what changed
        setResourceReadouts(false);
    } else if (r.readoutsEnabled) {
        setResourceReadouts(true);
        const std::pair<QLabel*, std::string> readouts[] = {
            {Label3, ResourceReadout('S', freeNow.system)},
            {Label4, ResourceReadout('G', freeNow.gdi)},
            {Label5, ResourceReadout('U', freeNow.user)}};
        for (const auto& [label, text] : readouts)
            if (label->text().toStdString() != text)
                label->setText(QString::fromStdString(text));
    }

    const bool low = lowResources();
    const bool atNight = !low && night();
    const QColor readout = atNight ? QColor(255, 0, 255) : QColor(Qt::black);
    for (QLabel* l : {Label3, Label4, Label5})
        setTextColour(l, readout);
    clock->setNightColours(atNight);
}

void MainWindow::idleBlink() {
    auto look = [this] { return IdleLook{lowResources(), night(), NightTouchCount}; };
    Timer3->catchUp();
    ShowFrame(IdleFirstFrame(Mood, look()));
    services_.voice.WaitSeconds(IdlePauseSeconds(Mood));
    Timer3->catchUp(); // the mood may have been drawn again during the pause
    ShowFrame(IdleSecondFrame(Mood, look()));
}

void MainWindow::tickTimer3() {
    Mood = RandomFrom1To(services_.random, 5);
}

void MainWindow::tickTimer5() {
    if (!night()) {
        Timer5->setEnabled(false);
        return;
    }
    if (RandomFrom1To(services_.random, 2) == 2)
        services_.voice.PlayVoice("HAYAKU.WAV");
}

void MainWindow::tickTimer7() {
    if (!(windowState() & Qt::WindowMinimized))
        return;
    setWindowTitle(QString::fromStdString(
        MinimisedCaption(TimeText(services_.clock.now()), freeNow.system, freeNow.user)));
}

void MainWindow::fallAsleep() {
    Voice& v = services_.voice;
    Timer2->setEnabled(false);
    Timer3->setEnabled(false);
    if (!night()) {
        ShowFrame(1);
        v.WaitSeconds(1);
        ShowFrame(10);
        v.WaitSeconds(1);
        ShowFrame(19);
        v.WaitSeconds(2);
    }
    Timer11->setEnabled(true);
}

void MainWindow::wakeUp() {
    Timer2->setEnabled(true);
    Timer3->setEnabled(true);
    Timer11->setEnabled(false);
    ShowFrame(night() ? 11 : 5);
}

void MainWindow::tickTimer11() {
    const int r = RandomFrom1To(services_.random, 4);
    const bool n = night();
    if (r == 1)
        ShowFrame(n ? 27 : 25);
    else if (r <= 3)
        ShowFrame(n ? 28 : 26);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (onClose)
        onClose();
}

Composer* MainWindow::composer() {
    if (!Frame1) {
        Frame1 = new Composer(ClientArea(this), services_, pictures_, forms(), [this] {
            return hooks.chooseFile ? hooks.chooseFile() : std::string();
        });
    }
    return Frame1;
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && Timer7) {
        // The minimised caption is all Timer7 keeps: it runs only while the window is
        // minimised, and writes the caption at once.
        const bool minimised = windowState() & Qt::WindowMinimized;
        if (minimised != Timer7->enabled()) {
            Timer7->setEnabled(minimised);
            if (minimised)
                tickTimer7();
        }
    }
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        if (!services_.state.ComposerText.empty())
            composer()->takeHandOver(); // a peeled-off note's text waits for the composer
        if (MMControl1)
            MMControl1->refresh();
    }
    Form::changeEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (watched == Picture1 && (type == QEvent::DragEnter || type == QEvent::Drop)) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QByteArray uris = drop->mimeData()->data("text/uri-list");
        const std::vector<std::string> paths =
            LocalPathsFromUriList({uris.constData(), static_cast<std::size_t>(uris.size())},
                                  QSysInfo::machineHostName().toStdString());
        if (paths.empty())
            return false;
        drop->acceptProposedAction();
        if (type == QEvent::Drop)
            acceptDrop(paths);
        return true;
    }
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse)
        return Form::eventFilter(watched, event);
    const QPoint p = mouse->position().toPoint();
    const int xT = TwipsX(p.x());
    const int yT = TwipsY(p.y());
    if (watched == Picture1) {
        if (type == QEvent::MouseButtonPress)
            pictureDown(mouse->button());
        else if (type == QEvent::MouseMove)
            pictureMove(xT, yT);
        else if (type == QEvent::MouseButtonRelease)
            pictureUp(mouse->button());
        else if (type == QEvent::MouseButtonDblClick)
            pictureDoubleClick();
        return false;
    }
    if (watched == Label11) {
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
            menuDown(yT);
        else if (type == QEvent::MouseMove)
            menuMove(yT);
        return true;
    }
    return Form::eventFilter(watched, event);
}

} // namespace lumika
