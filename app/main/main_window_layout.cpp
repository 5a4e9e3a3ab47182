// The main window's controls: where each lies, the character's frames and the compact size.

#include "main/main_window.h"

#include "ui/drawn_title_bar.h"
#include "ui/rounded_plate.h"
#include "ui/window_look.h"
#include "ui/window_ops.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace lumika {
namespace {

using C = PanelControl;

// A control of `size` at its place in the panel chain.
QRect placed(PanelControl control, QSize size) {
    const PanelPoint at = PlaceOf(control);
    return {QPoint(at.x, at.y), size};
}

constexpr PanelControl Launchers[] = {C::Launcher1, C::Launcher2, C::Launcher3, C::Launcher4,
                                      C::Launcher5};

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

// A label of the panel chain, of `size` at its place.
QLabel* makeLabel(QWidget* parent, PanelControl control, QSize size, double points) {
    return makeLabel(parent, FormNameOf(control), placed(control, size), points);
}

} // namespace

IconButton* MainWindow::icon(PanelControl control, const char* file) {
    auto* b = new IconButton(characterBox_, FormNameOf(control));
    b->setPicture(pictures_.load(file));
    return b;
}

// What her first frame shows: the picture, the clock text over it, the panel button and the
// menu box that lies on the picture. The rest is made once she is on the screen.
void MainWindow::buildFirstFrame(Popups& popups) {
    characterBox_ = new PictureBox(ClientArea(this));
    characterBox_->setObjectName("Picture1");
    characterBox_->setGeometry(0, 0, 121, 129);
    characterBox_->setMouseTracking(true); // the top row opens the menu even with no button held
    characterBox_->installEventFilter(this);

    clock_ =
        std::make_unique<Timekeeping>(characterBox_, services_, popups, pictures_, hooks_.clock);
    // The clock text takes its own clicks while it shows something; its moves, and the clicks
    // of an empty clock text, are the picture's. It lies beneath every icon.
    QLabel* clockText = clock_->face().Label1();
    clock_->face().Label1Mouse()->passWhenEmpty();
    clockText->setMouseTracking(true);
    clockText->lower();

    panelButton_ = icon(C::PanelButton, "PANEL.PNG");
    place(C::PanelButton);
    panelButton_->mouse->onRelease = [this](Qt::MouseButton b) { panelButtonUp(b); };

    menu_ = std::make_unique<MenuBox>(characterBox_, this);
    menu_->box()->move(placed(C::Menu, {}).topLeft());
}

void MainWindow::buildRest() {
    const QList<QWidget*> firstMade =
        characterBox_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly); // bottom to top
    tarotIcon_ = icon(C::TarotIcon, "TAROT.PNG");
    slots_ = std::make_unique<SlotIcons>(characterBox_, pictures_);
    composerIcon_ = icon(C::ComposerIcon, "COMPOSER.PNG");
    calculatorIcon_ = icon(C::CalculatorIcon, "CALC.PNG");
    calendarIcon_ = icon(C::CalendarIcon, "CALENDAR.PNG");
    unpackIcon_ = icon(C::UnpackIcon, "UNPACK.PNG");
    for (int i = 1; i <= 3; ++i) {
        MouseTarget* m = slots_->button(i)->mouse;
        m->onPress = [this, i](Qt::MouseButton b) { slotDown(i, b); };
        m->onRelease = [this, i](Qt::MouseButton b) { slotUp(i, b); };
    }
    composerIcon_->mouse->onRelease = [this](Qt::MouseButton b) {
        if (b == Qt::LeftButton)
            composerIcon();
    };
    tarotIcon_->mouse->onRelease = [this](Qt::MouseButton b) {
        if (b == Qt::LeftButton)
            tarotIcon();
    };
    calculatorIcon_->mouse->onRelease = [this](Qt::MouseButton b) {
        if (b == Qt::LeftButton)
            calculatorIcon();
    };
    calendarIcon_->mouse->onRelease = [this](Qt::MouseButton b) { calendarIconUp(b); };
    unpackIcon_->mouse->onRelease = [this](Qt::MouseButton b) {
        if (b == Qt::LeftButton)
            unpack();
    };

    systemReadout_ = makeLabel(characterBox_, C::SystemReadout, {41, 17}, 12);
    gdiReadout_ = makeLabel(characterBox_, C::GdiReadout, {41, 17}, 12);
    userReadout_ = makeLabel(characterBox_, C::UserReadout, {41, 17}, 12);
    for (QLabel* l : {systemReadout_, gdiReadout_, userReadout_}) {
        auto* target = new MouseTarget(l);
        target->onRelease = [this, l](Qt::MouseButton) { speakReadout(l); };
        target->passWhenEmpty();
        l->setMouseTracking(true); // moves go on to the picture
    }

    // The hotspot keeps all its events, by day too: none of them also reaches the picture.
    nightHotspot_ = makeLabel(characterBox_, "Label6", {0, 74, 17, 17}, 9);
    auto* hotspot = new MouseTarget(nightHotspot_);
    hotspot->onDoubleClick = [this] { hotspotDoubleClick(); };
    hotspot->onMove = [] {};
    hotspot->trackMoves();
    nightHotspot_->lower(); // the labels lie beneath every icon
    setResourceReadouts(false);

    // Only shows a slot's text: the pointer goes through it to whatever lies beneath.
    slotText_ = makeLabel(characterBox_, "Label7", {0, 16, 97, 89}, 9.75);
    slotText_->setAttribute(Qt::WA_TransparentForMouseEvents);
    slotText_->setWordWrap(true);
    slotText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    slotText_->hide();

    for (int i = 1; i <= 6 && launch_; ++i) {
        QWidget* b = launch_->create(characterBox_);
        if (!b)
            break; // the control is not available: the row stays empty
        if (i <= 5) {
            b->setObjectName(FormNameOf(Launchers[i - 1]));
            b->setGeometry(placed(Launchers[i - 1], {25, 25}));
            launch_->makeLauncherButton(b);
            launch_->onEvents(
                b, [this, i] { launcherClick(i); }, [this, i] { launcherDoubleClick(i); });
        } else {
            b->setObjectName("LaunchBtn6");
            b->setGeometry(79, 0, 42, 31);
            launch_->makeBossButton(b);
        }
        b->hide();
        launchButtons_[static_cast<std::size_t>(i)] = b;
    }

    if (hooks_.cdAudio) {
        cdPlayer_ = new CdControl(*hooks_.cdAudio, services_, characterBox_);
        cdPlayer_->move(placed(C::CdPlayer, {}).topLeft());
        cdPlayer_->hide();
    }
    cdSwitch_ = new QPushButton("♪", characterBox_);
    cdSwitch_->setObjectName(FormNameOf(C::CdSwitch));
    cdSwitch_->setGeometry(placed(C::CdSwitch, {15, 22}));
    cdSwitch_->hide();
    connect(cdSwitch_, &QPushButton::clicked, this, [this] {
        if (cdPlayer_)
            cdSwitch_->setText(cdPlayer_->toggleDevice());
        else
            services_.dialogs.messageBox(NoDriveText, Box::OkOnly | Box::Exclamation, "注意");
    });

    copyPlate_ = new RoundedPlate(characterBox_, QColor(255, 255, 0), 8, Qt::black);
    copyPlate_->setObjectName(FormNameOf(C::CopyPlate));
    copyPlate_->setGeometry(placed(C::CopyPlate, {86, 31}));
    copyPlate_->hide();
    copyText_ = makeLabel(characterBox_, C::CopyText, {82, 24}, 9);
    copyText_->setWordWrap(true);
    copyText_->hide();
    auto* plate = new MouseTarget(copyText_);
    plate->onRelease = [this](Qt::MouseButton b) { copyPlateUp(b); };

    // Right of the picture, seen when the window is widened.
    // The composer is made the first time it is wanted: it is the costliest part to build.
    listTitle_ = makeLabel(ClientArea(this), C::ListTitle, {335, 23}, 13.5);
    // Opaque, unlike the labels on her picture (translucence also kept it from filling).
    listTitle_->setAttribute(Qt::WA_TranslucentBackground, false);
    listTitle_->setAttribute(Qt::WA_NoSystemBackground, false);
    SetBackground(listTitle_, QColor(255, 255, 192));
    fileList_ = new FilesPanelList(ClientArea(this));
    fileList_->setObjectName(FormNameOf(C::FileList));
    fileList_->setGeometry(placed(C::FileList, {PixelsX(4935), 106}));
    QPalette listColours = fileList_->palette();
    listColours.setColor(QPalette::Base, QColor(0, 255, 255)); // a list's background
    fileList_->setPalette(listColours);

    // Made after the window was shown, the controls that would have shown with it are shown
    // now, beneath what the first frame showed; the clock text lies beneath every icon.
    QLabel* clockText = clock_->face().Label1();
    for (QWidget* area : {static_cast<QWidget*>(characterBox_), ClientArea(this)})
        for (QWidget* w : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!w->testAttribute(Qt::WA_WState_ExplicitShowHide))
                w->show();
    for (QWidget* w : firstMade)
        if (w != clockText)
            w->raise();
    clockText->lower();
    buildFileActions();
    characterBox_->setAcceptDrops(true);
    setWindowIcon(QIcon(pictures_.load("LUMIKA.PNG").pixmap()));
}

void MainWindow::ShowFrame(int n) {
    const int before = frame_;
    frame_ = n;
    const QSize cellSize(FrameCell, FrameCell);
    const Picture cell = pictures_.cell(CharacterFramesFile, cellSize, n);
    // A blink changes only her eyes: only they are drawn again and sent to the display.
    characterBox_->setPicture(cell, pictures_.cellChange(CharacterFramesFile, cellSize, before, n));
    menu_->setPicture(cell); // the menu lies on the current picture
}

void MainWindow::SetCompactSize() {
    const bool pictureSized = services_.state.settings.pictureSizedWindow();
    compactWidth_ = pictureSized ? characterBox_->width() : 121;
    setFixedSize(compactWidth_,
                 (pictureSized ? characterBox_->height() : 129) + DrawnTitleHeight(this));
}

void MainWindow::SetCompactWidth() {
    compactWidth_ = services_.state.settings.pictureSizedWindow() ? characterBox_->width() : 121;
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

QRect MainWindow::panelButtonArea() const {
    return {panelButton_->mapTo(this, QPoint(0, 0)), panelButton_->size()};
}

} // namespace lumika
