/*
 * Shows a month grid with coloured day marks above an editor for the chosen day's schedule, and
 * hides the editor while a password locks the window. shown_ and selectedDay_ name the day, and
 * chosenDay() joins them for the handlers that read, save, mark or delete. Picking a day or
 * changing the month ends in ReadDaySchedule(), which loads the text and redraws the marks, while
 * DrawMonth() sets day numbers, bold type and the marker. After a month change the box may be
 * blank on purpose, so saving and deleting first ask boxHoldsDaysText(). Settings are read in
 * onLoad and written in onUnload.
 */
#include "calendar/calendar_window.h"

#include "calendar/calendar_settings.h"
#include "core/failure_cause.h"
#include "core/profile_file.h"
#include "text_tools/clipboard_tools.h"
#include "text_tools/tool_button.h"
#include "ui/drawn_title_bar.h"
#include "ui/mouse_target.h"
#include "ui/qt_text.h"
#include "ui/stacking.h"
#include "ui/window_look.h"
#include "ui/window_ops.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTextDocument>

namespace lumika {
namespace {

// The design's client heights in twips: the upper part alone, and the lower part it adds.
constexpr int UpperHeight = 3250;
// Added to the upper part unless the window is locked: 3250 + 3135 = 6385 twips.
constexpr int LowerHeight = 3135;
constexpr int OuterWidth = 4215;

// The grid area, in pixels: cell 0 and the size every cell steps by.
constexpr int CellLeft = 8, CellTop = 41, CellWidth = 36, CellHeight = 24;
// Captions step by their width plus 8, 28 + 8 = 36, which is CellWidth, so each stands over its
// column.
constexpr int CaptionTop = 20, CaptionWidth = 28;

constexpr int ClockMs = 1000;
constexpr int ChooserDip = 20; // twips

const char* const SavedFailed = "スケジュールを保存できませんでした。";
const char* const ReadFailed = "スケジュールを読めません。";
const char* const MarkFailed = "日付の印を保存できませんでした。";
const char* const NoSuchDay = "日付を選んで下さい。";
const char* const NoticeTitle = "注意";
const char* const LongScheduleQuestion =
    "この日の予定は長いため、先頭の 64 KB までしか表示できません。"
    "\n保存すると、それより後ろの文章は消えてしまいます。"
    "\n\n後ろの文章を消して保存しますか？"
    "\n（［いいえ］なら予定のファイルはそのままです。）";

QLabel* label(QWidget* parent, const QString& name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

// The frame marks the chooser now in force; see chooseColour() and chooseSymbol().
void setFrame(QLabel* l, bool on) {
    l->setFrameStyle(on ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
}

// A chooser moves 20 twips right and down while it is held, and counts a left click.
void makeChooser(QLabel* chooser, std::function<void()> chosen) {
    auto* mouse = new MouseTarget(chooser);
    // The shift is done for any mouse button, and so is the way back, so the two cancel out. Only
    // the left button counts as a choice.
    mouse->onPress = [chooser](Qt::MouseButton) {
        chooser->move(chooser->pos() + QPoint(PixelsX(ChooserDip), PixelsY(ChooserDip)));
    };
    mouse->onRelease = [chooser, chosen = std::move(chosen)](Qt::MouseButton b) {
        chooser->move(chooser->pos() - QPoint(PixelsX(ChooserDip), PixelsY(ChooserDip)));
        if (b == Qt::LeftButton)
            chosen();
    };
}

// The password entry is emptied whenever it takes the focus.
class ClearOnFocus : public QObject {
public:
    using QObject::QObject;
    // May be installed on a QLineEdit only, because of the cast. It returns false so that the box
    // still handles the focus event itself.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            static_cast<QLineEdit*>(watched)->clear();
        return false;
    }
};

} // namespace

// Creates the widgets and the clock timer only. Date, schedule, password and position are filled
// in by onLoad().
CalendarWindow::CalendarWindow(Forms& forms, Services& services, PictureStore& pictures,
                               CalendarHooks& hooks)
    : Form(Name, forms), services_(services), pictures_(pictures), hooks_(hooks),
      store_(services.state.ProgramDir), marks_(services.state.ProgramDir) {
    setWindowTitle("スケジュールカレンダー");
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint);
    StackAboveCharacter(this); // she would hide its left part where both start
    // A caption of our own with exactly its two buttons: a window manager's may add a maximise
    // button that cannot do anything for a window whose size only the lock changes.
    new DrawnTitleBar(this, DrawnTitleBar::Plain, DrawnTitleBar::Minimise | DrawnTitleBar::Close);
    setWindowIcon(QIcon(pictures_.load("CALENDAR.PNG").pixmap()));
    buildUpper();
    buildLower();
    clockTimer_ = services_.scheduler.createTimer(ClockMs, [this] { tickClock(); });
}

CalendarWindow::~CalendarWindow() = default;

// Makes a push button at a place given in twips and connects its click to a member function of
// this window.
QPushButton* CalendarWindow::button(QWidget* parent, const char* name, const char* caption,
                                    int left, int top, int width, int height,
                                    void (CalendarWindow::*handler)()) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    MoveTwips(b, left, top, width, height);
    connect(b, &QPushButton::clicked, this, handler);
    return b;
}

void CalendarWindow::buildUpper() {
    QWidget* client = ClientArea(this);
    button(client, "cmdPrevYear", "≪年", 60, 30, 510, 330, &CalendarWindow::previousYear);
    yearLabel_ = label(client, "lblYear", {});
    MoveTwips(yearLabel_, 600, 30, 600, 330);
    yearLabel_->setAlignment(Qt::AlignCenter);
    button(client, "cmdNextYear", "年≫", 1230, 30, 510, 330, &CalendarWindow::nextYear);
    button(client, "cmdPrevMonth", "≪月", 1830, 30, 510, 330, &CalendarWindow::previousMonth);
    monthLabel_ = label(client, "lblMonth", {});
    MoveTwips(monthLabel_, 2370, 30, 360, 330);
    monthLabel_->setAlignment(Qt::AlignCenter);
    button(client, "cmdNextMonth", "月≫", 2760, 30, 510, 330, &CalendarWindow::nextMonth);
    button(client, "cmdToday", "戻る", 3330, 30, 660, 330, &CalendarWindow::goToday);

    // The grid area and everything in it are laid out in pixels.
    grid_ = new QFrame(client);
    grid_->setObjectName("picGrid");
    // With seven columns the area is 16 + 252 - 8 = 260 pixels wide, and six rows make it 41 + 144
    // + 1 = 186 high.
    grid_->setGeometry(0, PixelsY(390), CellLeft * 2 + GridColumns * CellWidth - 8,
                       CellTop + 6 * CellHeight + 1);
    dateLabel_ = label(grid_, "lblDate", {});
    dateLabel_->setGeometry(CellLeft, 0, 150, 19);
    passwordBox_ = new QLineEdit(grid_);
    passwordBox_->setObjectName("txtPassword");
    passwordBox_->setGeometry(160, 0, 44, 19);
    // The lock takes exactly four characters, so a longer entry cannot even be typed.
    passwordBox_->setMaxLength(4);
    passwordBox_->setEchoMode(QLineEdit::Password);
    // The style's large dot is too wide for four in this narrow box, which then scrolls the
    // first out of sight by half; the bullet fits.
    passwordBox_->setStyleSheet("lineedit-password-character: 8226");
    passwordBox_->setAttribute(Qt::WA_InputMethodEnabled, false);
    // The box is the filter's parent, so the filter is deleted with it.
    passwordBox_->installEventFilter(new ClearOnFocus(passwordBox_));
    lockButton_ = new QPushButton(grid_);
    lockButton_->setObjectName("cmdLock");
    lockButton_->setGeometry(206, 0, 56, 19);
    connect(lockButton_, &QPushButton::clicked, this, &CalendarWindow::pressLock);
    // textEdited is sent for the user's typing only. Putting "****" in with setText() is also four
    // characters long but must not pull the focus to the lock button.
    connect(passwordBox_, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t.size() == 4)
            lockButton_->setFocus();
    });

    for (int c = 0; c < GridColumns; ++c) {
        captions_[c] = label(grid_, QString("lblWeek%1").arg(c), WeekdayCaptions[c]);
        captions_[c]->setGeometry(CellLeft + c * (CaptionWidth + 8), CaptionTop, CaptionWidth, 18);
        captions_[c]->setAlignment(Qt::AlignCenter);
    }
    QFont markFont = font();
    markFont.setPointSize(16);
    QFont dayFont = font();
    dayFont.setPointSize(10);
    for (int k = 0; k < GridCells; ++k) {
        // Cells count row by row. With seven columns, cell 16 is column 2, row 2, and starts at 8
        // + 72 = 80 across and 41 + 48 = 89 down.
        const int col = k % GridColumns, row = k / GridColumns;
        const QRect cell(CellLeft + col * CellWidth, CellTop + row * CellHeight, CellWidth,
                         CellHeight);
        QLabel* mark = label(grid_, QString("lblMark%1").arg(k), {});
        mark->setGeometry(cell);
        mark->setAlignment(Qt::AlignCenter);
        mark->setFont(markFont);
        mark->setAttribute(Qt::WA_TransparentForMouseEvents); // clicks reach the day below
        markLabels_[k] = mark;
        QLabel* day = label(grid_, QString("lblDay%1").arg(k), {});
        day->setGeometry(cell);
        day->setAlignment(Qt::AlignCenter);
        day->setFont(dayFont);
        if (col == 0)
            SetTextColour(day, QtColour(Colours::Red));
        else if (col == GridColumns - 1)
            SetTextColour(day, QtColour(Colours::Blue));
        auto* mouse = new MouseTarget(day);
        // The cell number is captured and not the day, as the day in a cell changes with the
        // month; selectCell() looks it up at the click.
        mouse->onRelease = [this, k](Qt::MouseButton b) {
            if (b == Qt::LeftButton)
                selectCell(k);
        };
        days_[k] = day;
    }
    // One marker serves the whole grid and is moved by placeMarker(). It lets clicks through, or
    // the marked day could not be clicked.
    marker_ = label(grid_, "lblSelect", "○");
    QFont markerFont = font();
    markerFont.setPointSize(18);
    marker_->setFont(markerFont);
    marker_->setAlignment(Qt::AlignCenter);
    SetTextColour(marker_, QtColour(Colours::Magenta));
    marker_->setAttribute(Qt::WA_TransparentForMouseEvents);
    marker_->hide();
}

// Everything here is a child of lower_, so applyHeight() can hide the whole part at once when the
// window is locked.
void CalendarWindow::buildLower() {
    lower_ = new QWidget(ClientArea(this));
    lower_->setObjectName("fraLower");
    MoveTwips(lower_, 0, UpperHeight, OuterWidth, LowerHeight);

    const std::array<std::pair<const char*, ColourRgb>, 3> colours = {
        {{"●", Colours::Cyan}, {"○", Colours::Black}, {"●", Colours::Green}}};
    QFont chooserFont = font();
    chooserFont.setPointSize(12);
    for (int i = 0; i < 3; ++i) {
        QLabel* c = label(lower_, QString("lblColour%1").arg(i + 1), colours[i].first);
        MoveTwips(c, 120 + i * 330, 60, 300, 300);
        c->setAlignment(Qt::AlignCenter);
        c->setFont(chooserFont);
        SetTextColour(c, QtColour(colours[i].second));
        // Choices count from 1, because clearMark() uses 0 for no mark.
        makeChooser(c, [this, i] { chooseColour(i + 1); });
        colourChoosers_[i] = c;
        QLabel* s = label(lower_, QString("lblSymbol%1").arg(i + 1), std::array{"●", "★", "■"}[i]);
        MoveTwips(s, 1260 + i * 330, 60, 300, 300);
        s->setAlignment(Qt::AlignCenter);
        s->setFont(chooserFont);
        makeChooser(s, [this, i] { chooseSymbol(i + 1); });
        symbolChoosers_[i] = s;
    }
    button(lower_, "cmdClearMark", "消", 2340, 45, 450, 330, &CalendarWindow::clearMark);
    notifyButton_ = button(lower_, "cmdNotify", "お知らせﾓｰﾄﾞ", 2880, 45, 1080, 330,
                           &CalendarWindow::toggleNotify);

    struct Tool {
        const char* name;
        const char* picture;
        void (CalendarWindow::*action)();
    };
    // The first three tools have no action of their own and take the function at the same index of
    // `clipboard` below. A tool put in before them, or a change in their order, needs the same
    // change there.
    const Tool tools[] = {
        {"picCopy", "TOOL_COPY.PNG", nullptr},
        {"picPaste", "TOOL_PASTE.PNG", nullptr},
        {"picCut", "TOOL_CUT.PNG", nullptr},
        {"picDelDay", "TOOL_DELDAY.PNG", &CalendarWindow::deleteDay},
        {"picSize", "TOOL_SIZE.PNG", &CalendarWindow::stepSize},
        {"picTextColour", "TOOL_TEXTCOLOR.PNG", &CalendarWindow::stepTextColour},
        {"picBackColour", "TOOL_BACKCOLOR.PNG", &CalendarWindow::stepBackColour},
    };
    scheduleBox_ = NewTextBox(lower_);
    MoveTwips(scheduleBox_, 60, 870, 3900, 1800);
    scheduleBox_->setFont(QFont("標準明朝"));
    const std::array<std::function<void()>, 3> clipboard = {
        [this] { CopySelection(scheduleBox_, services_.clipboard); },
        [this] { PasteOverSelection(scheduleBox_, services_.clipboard); },
        [this] { CutSelection(scheduleBox_, services_.clipboard); }};
    // The bound is the number of entries in `tools` and must follow it.
    for (int i = 0; i < 7; ++i) {
        const Tool& t = tools[i];
        std::function<void()> act =
            t.action ? std::function<void()>([this, a = t.action] { (this->*a)(); })
                     : clipboard[static_cast<std::size_t>(i)];
        auto* b = new ToolButton(lower_, t.name, pictures_.load(t.picture), std::move(act));
        MoveTwips(b, 60 + i * 390, 450, 360, 360);
    }
    clockLabel_ = label(lower_, "lblTime", {});
    MoveTwips(clockLabel_, 2880, 480, 1080, 330);
    clockLabel_->setAlignment(Qt::AlignCenter);

    // Kept in a member, as tidyUp() uses the caption for its running count.
    tidyButton_ = button(lower_, "cmdTidy", "整理", 60, 2730, 750, 345, &CalendarWindow::tidyUp);
    button(lower_, "cmdSave", "作成", 1500, 2730, 750, 345, &CalendarWindow::pressSave);
    button(lower_, "cmdEnd", "終了", 2310, 2730, 750, 345, &CalendarWindow::pressEnd);
    button(lower_, "cmdCancel", "ｷｬﾝｾﾙ", 3120, 2730, 840, 345, &CalendarWindow::pressCancel);
}

// Sets up the state in the order the steps need it: month and day first, since marks, grid and
// schedule are read for them, then the settings, where the password decides the lock state and
// that decides the height.
void CalendarWindow::onLoad() {
    BusyPointer busy(hooks_);
    const DateTime now = today();
    setFrame(colourChoosers_[0], true);
    setFrame(symbolChoosers_[0], true);
    shown_ = {now.year, now.month};
    yearLabel_->setText(QString::number(shown_.year));
    monthLabel_->setText(QString::number(shown_.month));
    showDate(now.day);
    selectedDay_ = now.day;
    RefreshDayMarks();
    DrawMonth();
    ReadDaySchedule();

    const CalendarSettings settings = ReadCalendarSettings(services_.state.SettingsPath);
    notifyMode_ = settings.notifyMode;
    notifyButton_->setText(notifyMode_ == 1 ? "待機モード" : "お知らせﾓｰﾄﾞ");
    password_ = settings.password;
    lock_ = LockStateAtOpen(password_);
    // Four stars stand for an entry not touched, which is what an unlocked window's lock button
    // takes as the offer to erase.
    passwordBox_->setText(NoPassword);
    lockButton_->setText(LockCaption(lock_));
    // Reads lock_, so it has to come after the lock state is known.
    applyHeight();
    moveToRememberedPlace(QPoint(PixelsX(settings.left), PixelsY(settings.top)));
    // Matches the two frames drawn above: first colour and first symbol.
    colourChoice_ = symbolChoice_ = 1;
    // Fills the clock now; otherwise it would stay blank until the first tick a second later.
    tickClock();
    clockTimer_->setEnabled(true);
}

void CalendarWindow::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    applyHeight(); // the frame is known now
}

// Runs for saving and cancelling alike, so notify mode and position are kept even when the text is
// thrown away. When no position is given, the stored one remains.
void CalendarWindow::onUnload() {
    clockTimer_->setEnabled(false);
    std::optional<TwipsPos> pos;
    // A place pulled onto a screen is not saved over the remembered one until the user moves
    // the window.
    if (!isMinimized() && !isMaximized() && !standsWherePulled()) {
        const QPoint p = WindowPosTwips(this);
        pos = TwipsPos{p.x(), p.y()};
    }
    // The window is going: a failure can only be left to the next start's check.
    (void)WriteCalendarClose(services_.state.SettingsPath, pos, notifyMode_, password_);
}

// Locked, the client area is the upper 3250 twips; in both other states it is 6385. The width is
// an outer one, while frame and drawn title bar are added to the height.
void CalendarWindow::applyHeight() {
    const bool full = lock_ != LockState::Locked;
    lower_->setVisible(full);
    const QSize frame = frameGeometry().size() - geometry().size();
    const int client = PixelsY(UpperHeight + (full ? LowerHeight : 0));
    SetFixedOuterSize(this,
                      QSize(PixelsX(OuterWidth), client + frame.height() + DrawnTitleHeight(this)));
}

// The clip name carries its extension and is joined straight to ProgramDir, which must end with a
// separator. The call returns when the sound is over.
void CalendarWindow::playAndWait(const char* clip) {
    services_.voice.PlaySoundAndWait(services_.state.ProgramDir + clip);
}

// With no day selected it takes today's day number in the shown month. That can be a day the month
// lacks, such as 31 in April, so SaveDaySchedule() checks the date before writing.
DayDate CalendarWindow::chosenDay() const {
    return {shown_.year, shown_.month, selectedDay_ != 0 ? selectedDay_ : today().day};
}

bool CalendarWindow::showsCurrentMonth() const {
    const DateTime now = today();
    return shown_ == YearMonth{now.year, now.month};
}

// Takes year and month from shown_, so shown_ must be set before the call.
void CalendarWindow::showDate(int day) {
    dateLabel_->setText(QtText(JapaneseDateText(shown_.year, shown_.month, day)));
}

// Moves the marker onto a cell. An index outside the grid hides it, so a caller may pass a day's
// cell without checking it.
void CalendarWindow::placeMarker(int cell, bool visible) {
    if (cell < 0 || cell >= GridCells) {
        marker_->hide();
        return;
    }
    const QRect r = days_[cell]->geometry();
    marker_->setGeometry(r.translated(PixelsX(4), -PixelsY(4)));
    // RefreshDayMarks() raises the day labels, which would otherwise cover the marker.
    marker_->raise();
    marker_->setVisible(visible);
}

// Redraws numbers, bold type and the marker, but not the coloured marks. The marker goes to
// today's cell and is seen only in the current month, so a caller that wants another day marked
// must place it again afterwards.
void CalendarWindow::DrawMonth() {
    layout_ = MonthLayoutOf(shown_.year, shown_.month);
    for (int k = 0; k < GridCells; ++k) {
        const int d = layout_.dayIn(k);
        days_[k]->setText(d ? QtText(DayNumberText(d)) : QString());
        QFont f = days_[k]->font();
        // Bold shows that the day has a stored schedule. Blank cells hold day 0, and the store is
        // not asked about them.
        f.setBold(d && store_.has({shown_.year, shown_.month, d}));
        days_[k]->setFont(f);
    }
    placeMarker(layout_.cellOf(today().day), showsCurrentMonth());
}

void CalendarWindow::RefreshDayMarks() {
    BusyPointer busy(hooks_);
    // Worked out here as well, so the marks are right even when this runs before DrawMonth(), as
    // in onLoad().
    layout_ = MonthLayoutOf(shown_.year, shown_.month);
    for (QLabel* m : markLabels_)
        m->clear();
    // A mark file that cannot be read shows no marks; setting one then tells why.
    monthMarks_ =
        marks_.read(shown_.year, shown_.month).valueOr(std::string(MonthMarksLength, '0'));
    for (int k = 0; k < GridCells; ++k) {
        const int d = layout_.dayIn(k);
        // A blank cell gets an empty mark, which clears what the month shown before left there.
        const DayMark mark = d ? MarkOfDay(monthMarks_, d) : DayMark{};
        markLabels_[k]->setVisible(mark.visible);
        markLabels_[k]->setText(QtText(mark.symbol));
        SetTextColour(markLabels_[k], QtColour(mark.colour));
        // Day numbers go above their marks, and the marker above both once the loop is done.
        days_[k]->raise();
    }
    marker_->raise();
}

// Loads the chosen day into schedule_, the box and the marks. selectedDay_ and shown_ must be set
// before, and what the box held is replaced.
void CalendarWindow::ReadDaySchedule() {
    Result<Schedule> read = store_.read(chosenDay());
    // A day without a schedule shows an empty box; one whose file cannot be read says why,
    // before a save writes over it.
    if (!read && read.error().code != FileNotFound)
        services_.dialogs.messageBox(WithCause(ReadFailed, read.error()), Box::Exclamation,
                                     NoticeTitle);
    // Any failed read leaves an empty schedule, so no text of the day before stays behind.
    schedule_ = std::move(read).valueOr({});
    ShowDaySchedule();
    RefreshDayMarks();
}

void CalendarWindow::ShowDaySchedule() {
    // The box stays blank just after a move to a month other than the current one. Clicking a day
    // there shows its text, because the flag is cleared below after one use.
    textShowsDay_ = !monthNavigated_ || showsCurrentMonth();
    scheduleBox_->setPlainText(textShowsDay_ ? QtText(schedule_.text) : QString());
    monthNavigated_ = false;
    // The colours and size come from the codes stored with the schedule and are applied even when
    // the text is held back.
    look_ = LookOfCodes(schedule_.fontCode, schedule_.textColourCode, schedule_.backColourCode);
    ApplyTextLook(scheduleBox_, look_);
}

// Tells whether the box may be written to the chosen day. After a move to another month, saving
// does nothing until a day is clicked or something is typed.
bool CalendarWindow::boxHoldsDaysText() const {
    // After the month was changed the box is left empty; an untouched empty box then says
    // nothing about the day, and must not delete its schedule.
    return textShowsDay_ || scheduleBox_->document()->isModified();
}

// Writes schedule_ to the chosen day; the caller must have copied the box's text into
// schedule_.text first. True means the file was written. Each refusal or failure returns false,
// leaves the box as it is, and has already been shown to the user.
bool CalendarWindow::SaveDaySchedule() {
    const DayDate d = chosenDay();
    if (!IsValidDay(d)) {
        services_.dialogs.messageBox(NoSuchDay, Box::Exclamation, NoticeTitle);
        return false;
    }
    // The question is asked only when saving would cut the file, and No is the default button, so
    // a plain Enter keeps the file whole.
    if (SavingCutsTheFile(schedule_) &&
        services_.dialogs.messageBox(LongScheduleQuestion,
                                     Box::YesNo | Box::Exclamation | Box::DefaultButton2,
                                     "確認しまーす。") != Box::Yes)
        return false; // the file stays whole; the box keeps the text
    if (const Status st = store_.save(d, schedule_); !st) {
        services_.dialogs.messageBox(WithCause(SavedFailed, st.error()), Box::Exclamation,
                                     NoticeTitle);
        return false;
    }
    // What the file holds now is what the next save keeps the bytes of.
    if (Result<Schedule> saved = store_.read(d))
        schedule_ = std::move(saved).value();
    // From here the box counts as the day's own text, even if it was typed into a blank box after
    // a month change, so emptying it and saving again is accepted.
    textShowsDay_ = true;
    scheduleBox_->document()->setModified(false);
    return true;
}

// Makes the clicked cell's day the chosen one. selectedDay_ is set before the read, because
// chosenDay() depends on it; a cell without a day changes nothing.
void CalendarWindow::selectCell(int cell) {
    const int d = layout_.dayIn(cell);
    if (d == 0)
        return;
    selectedDay_ = d;
    showDate(d);
    placeMarker(cell, true);
    ReadDaySchedule();
}

// The common end of the four month and year buttons, called once shown_ has changed. The flag must
// be set before ReadDaySchedule(), which uses it to decide whether the box shows the text or stays
// blank.
void CalendarWindow::afterNavigation() {
    yearLabel_->setText(QString::number(shown_.year));
    monthLabel_->setText(QString::number(shown_.month));
    DrawMonth();
    selectedDay_ = today().day;
    monthNavigated_ = true;
    ReadDaySchedule();
}

void CalendarWindow::previousYear() {
    shown_.year = PreviousYear(shown_.year);
    afterNavigation();
}

void CalendarWindow::nextYear() {
    shown_.year = NextYear(shown_.year);
    afterNavigation();
}

void CalendarWindow::previousMonth() {
    // Year and month are replaced together, since a step back from January changes both.
    shown_ = PreviousMonth(shown_);
    afterNavigation();
}

void CalendarWindow::nextMonth() {
    shown_ = NextMonth(shown_);
    afterNavigation();
}

// Goes back to the current month and today's day and reads the schedule anew; tidyUp() also uses
// it to refresh the window after deleting.
void CalendarWindow::goToday() {
    playAndWait("OK!.WAV");
    const DateTime now = today();
    shown_ = {now.year, now.month};
    yearLabel_->setText(QString::number(shown_.year));
    monthLabel_->setText(QString::number(shown_.month));
    showDate(now.day);
    DrawMonth();
    selectedDay_ = now.day;
    ReadDaySchedule();
}

// Lets DecideLockPress() judge the entry and carries out its answer. Whatever the outcome, the box
// ends up holding "****" again, so an entry never stays in it.
void CalendarWindow::pressLock() {
    const std::string entry = passwordBox_->text().toStdString();
    // Caption and height both follow the lock state, so the three change together; applyHeight()
    // reads lock_ and comes last.
    const auto setState = [this](LockState s) {
        lock_ = s;
        lockButton_->setText(LockCaption(s));
        applyHeight();
    };
    switch (DecideLockPress(lock_, password_, entry)) {
    case LockAction::RefuseLength:
        // Reset before the message, as this branch returns without reaching the last line.
        passwordBox_->setText(NoPassword);
        services_.dialogs.messageBox("４桁以下は受け付けません。", Box::Exclamation,
                                     "パスワード異常");
        return;
    case LockAction::Unlock:
        setState(LockState::Unlocked);
        playAndWait("OK!.WAV");
        break;
    case LockAction::RefuseWrong:
        services_.dialogs.messageBox("パスワードが違います。", Box::Exclamation, "パスワード異常");
        break;
    case LockAction::Register: {
        // An empty hash means hashing failed and is reported like a failed write. password_
        // changes only after the file was written, so a failure leaves the window without a
        // password, as it was.
        const std::string stored = StoredCalendarPassword(entry);
        const Status st = stored.empty()
                              ? Status(Error{0, "the password could not be hashed"})
                              : WriteCalendarPassword(services_.state.SettingsPath, stored);
        if (!st) {
            services_.dialogs.messageBox(
                WithCause("パスワードを保存できませんでした。", st.error()), Box::Exclamation,
                NoticeTitle);
            break;
        }
        password_ = stored;
        playAndWait("OK!.WAV");
        playAndWait("WAKARI.WAV");
        passwordBox_->setText(NoPassword);
        // A new password locks the window at once, so it has to be entered before the lower part
        // shows again.
        setState(LockState::Locked);
        break;
    }
    case LockAction::OfferErase:
        if (services_.dialogs.messageBox("登録してあるパスワードを抹消します。",
                                         Box::YesNo | Box::Exclamation | Box::DefaultButton2,
                                         "マスターパスワード消去") == Box::Yes) {
            playAndWait("HAIT.WAV");
            playAndWait("WAKARI.WAV");
            // Here the state changes before the write. If that fails, the user is told, and this
            // window stays open without a password.
            password_ = NoPassword;
            setState(LockState::None);
            if (const Status st = WriteCalendarPassword(services_.state.SettingsPath, password_);
                !st)
                services_.dialogs.messageBox(
                    WithCause("パスワードを保存できませんでした。", st.error()), Box::Exclamation,
                    NoticeTitle);
        } else {
            playAndWait("OK!.WAV");
        }
        break;
    case LockAction::Nothing:
        break;
    }
    passwordBox_->setText(NoPassword);
}

void CalendarWindow::toggleNotify() {
    playAndWait("OK!.WAV");
    // Changes the mode in memory only; onUnload() writes it to the settings file.
    notifyMode_ = notifyMode_ == 1 ? 0 : 1;
    notifyButton_->setText(notifyMode_ == 1 ? "待機モード" : "お知らせﾓｰﾄﾞ");
}

// Deletes the schedules up to the end of last year once the user agrees; run in 2025, it covers
// 2024 and earlier. No is the default button.
void CalendarWindow::tidyUp() {
    const int lastYear = today().year - 1;
    const std::string question = std::to_string(lastYear) + "年までのスケジュールを消去します。";
    if (services_.dialogs.messageBox(question, Box::YesNo | Box::Exclamation | Box::DefaultButton2,
                                     "前年スケジュール消去") != Box::Yes)
        return;
    {
        // The block ends the busy pointer before the caption is restored and the month is read
        // again.
        BusyPointer busy(hooks_);
        store_.tidyUpTo(lastYear, [this](int done) {
            tidyButton_->setText(QString::number(done));
            // A year counts as 12 × 31 = 372 dates. repaint() draws at once, without waiting for
            // the event loop, which is held up while the deletion runs.
            if (done % 372 == 0) // once a year's dates are through, so the count is seen
                tidyButton_->repaint();
        });
    }
    tidyButton_->setText("整理");
    goToday();
}

// Puts the current colour and symbol on the chosen day and writes the whole month's marks. If
// writing fails, monthMarks_ still holds the change, but the RefreshDayMarks() that callers run
// next reads the file again and drops it.
void CalendarWindow::SetDayMark() {
    const int day = chosenDay().day;
    monthMarks_ = WithDayMark(monthMarks_, day, colourChoice_, symbolChoice_);
    if (const Status st = marks_.write(shown_.year, shown_.month, monthMarks_); !st)
        services_.dialogs.messageBox(WithCause(MarkFailed, st.error()), Box::Exclamation,
                                     NoticeTitle);
}

// Choosing a colour marks the chosen day at once, together with the symbol in force. After
// clearMark() the symbol is 0 and stays so until one is chosen.
void CalendarWindow::chooseColour(int choice) {
    for (int i = 0; i < 3; ++i)
        setFrame(colourChoosers_[i], i + 1 == choice);
    colourChoice_ = choice;
    SetDayMark();
    RefreshDayMarks(); // the text box keeps what is being typed
}

// The counterpart of chooseColour(): the symbol changes and the colour in force is written with
// it.
void CalendarWindow::chooseSymbol(int choice) {
    for (int i = 0; i < 3; ++i)
        setFrame(symbolChoosers_[i], i + 1 == choice);
    symbolChoice_ = choice;
    SetDayMark();
    RefreshDayMarks();
}

void CalendarWindow::clearMark() {
    // Both choices at 0 write the day as unmarked. They stay 0 for later marks until a chooser is
    // clicked.
    colourChoice_ = symbolChoice_ = 0;
    SetDayMark();
    RefreshDayMarks();
}

// Saves the box to the chosen day and keeps the window open. An empty text is saved too, only
// without the clips.
void CalendarWindow::pressSave() {
    if (!boxHoldsDaysText())
        return;
    schedule_.text = BoxText(scheduleBox_);
    if (!schedule_.text.empty()) {
        playAndWait("HAIT.WAV");
        playAndWait("WAKARI.WAV");
    }
    // The result is not needed: a failure has been reported, and the grid is redrawn from the
    // store either way.
    SaveDaySchedule();
    DrawMonth();
    // DrawMonth() has just put the marker back on today, so it is moved to the day that was saved.
    placeMarker(layout_.cellOf(chosenDay().day), true);
}

// Saves and closes. When the box does not hold the day's text, there is nothing to save and the
// window just closes.
void CalendarWindow::pressEnd() {
    playAndWait("OK!.WAV");
    if (boxHoldsDaysText()) {
        schedule_.text = BoxText(scheduleBox_);
        if (!SaveDaySchedule())
            return; // stays open: the text is still in the box
    }
    selectedDay_ = 0;
    forms().unload(formName());
}

// Closes without saving the text. Marks are not undone, as they were written when they were
// chosen.
void CalendarWindow::pressCancel() {
    playAndWait("OK!.WAV");
    selectedDay_ = 0;
    forms().unload(formName());
}

void CalendarWindow::deleteDay() {
    // A box left blank by a month change belongs to no day the user picked, so nothing is deleted
    // then.
    if (!boxHoldsDaysText())
        return;
    // The text is cut to the clipboard before the file goes, so it can still be pasted back.
    CutAll(scheduleBox_, services_.clipboard);
    // Only the text is emptied; size and colour codes stay for what is typed next.
    schedule_.text.clear();
    store_.remove(chosenDay());
    DrawMonth();
    placeMarker(layout_.cellOf(chosenDay().day), true);
}

// Steps the text size in the box. A returned code is kept in schedule_ and reaches the file with
// the next save; without one the old code stays.
void CalendarWindow::stepSize() {
    if (const auto code = StepTextLook(look_, LookPart::Size, scheduleBox_))
        schedule_.fontCode = *code;
}

// As stepSize(), for the colour of the text.
void CalendarWindow::stepTextColour() {
    if (const auto code = StepTextLook(look_, LookPart::Text, scheduleBox_))
        schedule_.textColourCode = *code;
}

// As stepSize(), for the colour behind the text.
void CalendarWindow::stepBackColour() {
    if (const auto code = StepTextLook(look_, LookPart::Back, scheduleBox_))
        schedule_.backColourCode = *code;
}

void CalendarWindow::tickClock() {
    const QString t = QtText(AmPmClockText(today()));
    // The timer ticks each second; the label is touched only when its text differs, which saves
    // needless redraws.
    if (clockLabel_->text() != t)
        clockLabel_->setText(t);
}

} // namespace lumika
