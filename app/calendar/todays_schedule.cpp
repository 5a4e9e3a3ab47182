/*
 * Shows one day's schedule in a small fixed-size window with two buttons, one to close it and one
 * to delete today's file. ShowTodaySchedule reads the file first and asks the registry for the
 * window only when there is something to show, then hands the schedule to fill. While the form is
 * loaded, a timer keeps the date line in step with the clock. Both buttons finish by unloading the
 * form through the registry.
 */
#include "calendar/todays_schedule.h"

#include "calendar/calendar_settings.h"
#include "calendar/calendar_window.h"
#include "calendar/era_date.h"
#include "text_tools/text_look.h"
#include "ui/drawn_title_bar.h"
#include "ui/stacking.h"
#include "ui/window_look.h"
#include "ui/window_ops.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace lumika {
namespace {

// The design's sizes in twips: the outer width and the client height.
constexpr int OuterWidth = 5415;
constexpr int ClientHeight = 3200;
constexpr int DateMs = 1000;

// The clock is read once for all three fields, so a date taken around midnight cannot mix two
// days.
DayDate todayOf(const Clock& clock) {
    const DateTime t = clock.now();
    return {t.year, t.month, t.day};
}

} // namespace

TodaysScheduleWindow::TodaysScheduleWindow(Forms& forms, Services& services, PictureStore& pictures)
    : Form(Name, forms), services_(services), store_(services.state.ProgramDir) {
    setWindowTitle("今日の予定でぇーす。");
    // A fixed size and a title bar of our own, without a close button.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint);
    StackAboveCharacter(this);
    QWidget* client = (new DrawnTitleBar(this))->client();
    setAttribute(Qt::WA_ShowWithoutActivating);

    auto* icon = new PictureBox(client);
    icon->setObjectName("Image1");
    icon->setPicture(pictures.load("CALENDAR.PNG"));
    MoveTwips(icon, 120, 60, 480, 480);

    date_ = new QLabel(client);
    date_->setObjectName("lblDate");
    MoveTwips(date_, 720, 150, 4500, 330);
    SetTextColour(date_, QColor(0, 0, 255));

    text_ = NewTextBox(client);
    MoveTwips(text_, 120, 600, 5100, 1950);
    text_->setFont(QFont("標準明朝"));

    auto* ok = new QPushButton("確認OK", client);
    ok->setObjectName("cmdOk");
    MoveTwips(ok, 2160, 2700, 1440, 390);
    connect(ok, &QPushButton::clicked, this, &TodaysScheduleWindow::confirm);
    auto* erase = new QPushButton("消去", client);
    erase->setObjectName("cmdErase");
    MoveTwips(erase, 3720, 2700, 1440, 390);
    connect(erase, &QPushButton::clicked, this, &TodaysScheduleWindow::erase);

    // The callback uses this window, which owns the timer; onLoad and onUnload switch it on and
    // off.
    dateTimer_ = services_.scheduler.createTimer(DateMs, [this] { tickDate(); });
}

TodaysScheduleWindow::~TodaysScheduleWindow() = default;

// The size is set before centring, which depends on it. The date is filled in by hand once, as the
// first tick comes only after a second.
void TodaysScheduleWindow::onLoad() {
    placeWindow();
    CentreOnScreen(this);
    tickDate();
    dateTimer_->setEnabled(true);
    KeepAbove(this, true); // shows it, without taking the focus
}

void TodaysScheduleWindow::onUnload() {
    dateTimer_->setEnabled(false);
}

// OuterWidth already includes the frame, but ClientHeight does not, so the frame's height and the
// drawn title are added. Before the window is shown the frame may still measure 0, hence the
// second call from showEvent.
void TodaysScheduleWindow::placeWindow() {
    const QSize frame = frameGeometry().size() - geometry().size();
    SetFixedOuterSize(this, QSize(PixelsX(OuterWidth),
                                  PixelsY(ClientHeight) + frame.height() + DrawnTitleHeight(this)));
}

void TodaysScheduleWindow::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    placeWindow(); // the frame is known now
}

void TodaysScheduleWindow::fill(const Schedule& s) {
    ApplyTextLook(text_, LookOfCodes(s.fontCode, s.textColourCode, s.backColourCode));
    text_->setPlainText(QString::fromStdString(s.text));
}

void TodaysScheduleWindow::tickDate() {
    const DateTime t = services_.clock.now();
    const QString text = QString::fromStdString(EraDateText(t.year, t.month, t.day));
    // The text normally changes once a day, so of some 86,400 ticks only the first after midnight
    // sets it.
    if (date_->text() != text)
        date_->setText(text);
}

void TodaysScheduleWindow::confirm() {
    forms().unload(formName());
}

void TodaysScheduleWindow::erase() {
    // The second button, No, is the default, so pressing Enter at once keeps the file.
    if (services_.dialogs.messageBox("今日のスケジュール記録を消去します",
                                     Box::YesNo | Box::Exclamation | Box::DefaultButton2,
                                     "スケジュールカレンダー") != Box::Yes)
        return;
    store_.remove(todayOf(services_.clock));
    // The month is drawn after the file is removed, so that the day no longer counts as having
    // one. Without a calendar window there is nothing to redraw.
    if (auto* calendar = forms().find<CalendarWindow>(CalendarWindow::Name))
        calendar->DrawMonth();
    forms().unload(formName());
}

void ShowTodaySchedule(Forms& forms, Services& services) {
    const SharedState& s = services.state;
    if (ReadNotifyMode(s.SettingsPath) == 1)
        return;
    // A schedule that cannot be read is told when its day is chosen in the calendar.
    const Result<Schedule> today = ScheduleStore(s.ProgramDir).read(todayOf(services.clock));
    // An empty file also ends here: read deletes it and answers an error.
    if (!today)
        return;
    if (auto* w = forms.get<TodaysScheduleWindow>(TodaysScheduleWindow::Name))
        w->fill(*today);
    services.voice.PlayVoice("TWAV_T5.WAV");
    services.voice.PlayVoice("TWAV_T3.WAV");
}

} // namespace lumika
