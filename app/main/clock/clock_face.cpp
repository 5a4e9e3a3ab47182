#include "main/clock/clock_face.h"

#include "main/clock/chime.h"
#include "main/clock/clock_face_text.h"
#include "main/clock/due_times.h"
#include "ui/mouse_target.h"
#include "ui/window_ops.h"

#include <QLoggingCategory>
#include <QPainter>

namespace lumika {
namespace {

// "lumika.clock: HH:MM" each time her clock turns to a minute: a script driving her knows the
// time she keeps, which may be a faked one. Off unless QT_LOGGING_RULES turns on
// "lumika.clock.debug".
Q_LOGGING_CATEGORY(clockLog, "lumika.clock", QtInfoMsg)

constexpr const char* FacePicture = "CLOCKFACE.PNG";
constexpr int FaceSize = 33; // pixels: 495 twips

const QColor Cyan(0, 255, 255), Blue(0, 0, 255), Yellow(255, 255, 0), Green(0, 255, 0);

QPointF pixels(double xTwips, double yTwips) {
    return {xTwips / TwipsPerPixelX(), yTwips / TwipsPerPixelY()};
}

} // namespace

HandsOverlay::HandsOverlay(QWidget* face) : QWidget(face) {
    setObjectName("Hands");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, FaceSize, FaceSize);
    Line1 = {{}, Cyan, 2};
    Line2 = {{}, Blue, 2};
    Line3 = {{}, Qt::black, 1};
}

void HandsOverlay::setHands(const ClockHands& h, bool night) {
    Line1.twips = h.hour;
    Line2.twips = h.minute;
    Line2.colour = night ? Yellow : Blue;
    Line3.twips = h.second;
    Line3.colour = night ? Green : QColor(Qt::black);
    update();
}

void HandsOverlay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    for (const LineShape* line : {&Line1, &Line2, &Line3}) {
        p.setPen(QPen(line->colour, line->width));
        p.drawLine(pixels(line->twips.x1, line->twips.y1), pixels(line->twips.x2, line->twips.y2));
    }
}

ClockFace::ClockFace(QWidget* picture, Services& services, PictureStore& pictures,
                     AlarmClock& alarm)
    : services_(services), alarm_(alarm) {
    label1_ = new QLabel(picture);
    label1_->setObjectName("Label1");
    label1_->setGeometry(0, 0, 87, 17);
    label1_->setFont(QFont("標準明朝", 12));
    label1_->setTextFormat(Qt::PlainText);
    label1Mouse_ = new MouseTarget(label1_);
    label1Mouse_->onRelease = [this](Qt::MouseButton b) { label1Released(b); };

    // The face lies over the clock text, so a click beside it still reaches the text.
    picture10_ = new QWidget(picture);
    picture10_->setObjectName("Picture10");
    picture10_->setGeometry(0, 0, FaceSize, FaceSize);
    picture10_->hide();
    image16_ = new PictureBox(picture10_);
    image16_->setObjectName("Image16");
    image16_->setGeometry(0, 0, FaceSize, FaceSize);
    image16_->setPicture(pictures.load(FacePicture));
    hands_ = new HandsOverlay(picture10_);
    auto* faceMouse = new MouseTarget(image16_);
    faceMouse->onRelease = [this](Qt::MouseButton b) { image16Released(b); };
    faceMouse->onDoubleClick = [this] { image16DoubleClicked(); };
    faceMouse->onMove = [this] { image16Moved(); };
    faceMouse->trackMoves();

    // Timer1 wakes when the text can change (on the minute) and at the hourly signal's
    // moment; Timer4 runs only after a click showed the date (a date restored at start stays
    // until clicked); Timer9 only while the face is shown.
    Scheduler& scheduler = services_.scheduler;
    timer1_ =
        scheduler.createTimer(ClockTextWaitMs(services_.clock.now()), [this] { timer1Tick(); });
    timer4_ = scheduler.createTimer(5000, [this] { timer4Tick(); });
    timer9_ = scheduler.createTimer(1000, [this] { timer9Tick(); });
    timer1_->setEnabled(true);
    setNightColours(false);
    showClock(services_.clock.now());
}

ClockFace::~ClockFace() {
    // The widgets call back into this object; they go with it unless the picture went first.
    delete picture10_.data();
    delete label1_.data();
}

void ClockFace::setNightColours(bool night) {
    if (night_ == static_cast<int>(night))
        return;
    night_ = night;
    QPalette pal = label1_->palette();
    pal.setColor(QPalette::WindowText, night ? Green : QColor(Qt::black));
    label1_->setPalette(pal);
}

void ClockFace::timer1Tick() {
    const DateTime now = services_.clock.now();
    SoundTimeSignal(now, services_.state, services_.voice);
    showClock(now);
    qCDebug(clockLog, "%02d:%02d", now.hour, now.minute);
    rearm();
    if (onTick)
        onTick();
}

void ClockFace::rearm() {
    timer1_->setInterval(ClockTextWaitMs(services_.clock.now()));
}

void ClockFace::refresh() {
    showClock(services_.clock.now());
}

void ClockFace::showClock(const DateTime& now) {
    // The time display option hides the clock text only; the analogue face stays.
    const bool on = services_.state.settings.timeShown();
    label1_->setVisible(on);
    label1_->setEnabled(on);
    switch (services_.state.ClockMode) {
    case ClockDisplay::Date:
        label1_->setText(QString::fromStdString(ShortDateText(now)));
        showFace(false);
        break;
    case ClockDisplay::Analogue:
        label1_->setText(QString());
        showFace(true);
        break;
    case ClockDisplay::Digital:
        label1_->setText(QString::fromStdString(DigitalClockText(now)));
        showFace(false);
        break;
    }
}

void ClockFace::showFace(bool on) {
    if (on == faceShown_)
        return;
    faceShown_ = on;
    timer9_->setEnabled(on && seen_);
    if (on) {
        picture10_->move(0, 0);
        picture10_->raise();
        timer9Tick();
        picture10_->show();
    } else {
        picture10_->hide();
    }
}

void ClockFace::setSeen(bool seen) {
    if (seen == seen_)
        return;
    seen_ = seen;
    timer9_->setEnabled(faceShown_ && seen);
    if (seen && faceShown_)
        timer9Tick();
}

void ClockFace::setMode(ClockDisplay mode) {
    services_.state.ClockMode = mode;
    showClock(services_.clock.now());
}

void ClockFace::label1Released(Qt::MouseButton button) {
    if (button == Qt::RightButton) {
        alarm_.enter();
        return;
    }
    if (button != Qt::LeftButton)
        return;
    switch (services_.state.ClockMode) {
    case ClockDisplay::Digital:
        timer4_->setEnabled(true); // the date shows for 5 s at most
        setMode(ClockDisplay::Date);
        break;
    case ClockDisplay::Date:
        timer4_->setEnabled(false);
        setMode(ClockDisplay::Analogue);
        break;
    case ClockDisplay::Analogue:
        setMode(ClockDisplay::Digital);
        break;
    }
}

void ClockFace::timer4Tick() {
    timer4_->setEnabled(false);
    setMode(ClockDisplay::Digital);
}

void ClockFace::timer9Tick() {
    hands_->setHands(HandsAt(services_.clock.now()), services_.voice.IsNight());
}

void ClockFace::image16Released(Qt::MouseButton button) {
    if (button == Qt::RightButton)
        alarm_.enter();
}

void ClockFace::image16DoubleClicked() {
    setMode(ClockDisplay::Digital);
}

void ClockFace::image16Moved() {
    if (services_.state.ClockMode != ClockDisplay::Analogue)
        return;
    if (services_.clock.now().second / 10 == lastSpokenTens_)
        return; // once per ten-second span of the clock
    // The hour and minute as the clock reads now: nothing needs to keep them between asks.
    for (const std::string& clip : SayTime(SpokenClockAt(services_.clock.now())))
        services_.voice.PlayVoice(clip);
    lastSpokenTens_ = services_.clock.now().second / 10;
}

} // namespace lumika
