/*
 * Shows one sticky note as a borderless window, from loading its text and settings to closing or
 * peeling it off. Mouse and wheel events over the window and over the text label end in the same
 * handlers, which drag the note, scroll it, open the editor or peel it off; the picture button has
 * handlers of its own. An edit comes back through the shared state and is taken over when the
 * window is next activated. One timer watches for the alarm, one swings the bell and one writes
 * the place after a drag. Settings changed by the user are saved as they change, and onUnload
 * writes the closing state from the same members.
 */
#include "notes/note_window.h"

#include "core/failure_cause.h"
#include "core/form_names.h"
#include "core/profile_file.h"
#include "notes/note_alarm.h"
#include "notes/note_details.h"
#include "notes/note_editor.h"
#include "notes/note_hand_back.h"
#include "notes/note_lock.h"
#include "notes/note_look.h"
#include "notes/note_place.h"
#include "notes/note_text_file.h"
#include "text_tools/text_look.h"
#include "ui/mouse_target.h"
#include "ui/stacking.h"
#include "ui/window_ops.h"
#include "ui/workspaces.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <QWindow>

#include <filesystem>

namespace lumika {
namespace {

constexpr int AlarmCheckMs = 1000;
constexpr int BellSwingMs = 500;
constexpr int PlaceWriteMs = 500; // a drag has come to rest

constexpr const char* ConfirmTitle = "確認しまーす。";
constexpr const char* WarningTitle = "警告";

// The box has plain Yes and No buttons, so the text itself tells that Yes leads to the time and No
// to the password. showMenu relies on the same pairing.
std::string menuText() {
    return "時間を設定　＆　パスワード設定\n\n 時間　      ﾊﾟｽﾜｰﾄﾞﾓｰﾄﾞ\n(はい)       (いいえ)";
}

std::string alarmPrompt() {
    return "アラーム時間入力\r\n\r\n\r\n"
           "ベルが鳴ります、呼び出しの時間を設定して下さい。\r\n\r\n\r\n\r\n\r\n"
           "年月日時間設定\r\n"
           "YYYY/MM/NN hh:mm ";
}

NoteRect rectOf(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

// Falls back from the widget's screen to the primary one and then to a fixed 1024 by 768, so
// callers get a usable area even with no screen at all.
QRect screenRoom(const QWidget* w) {
    const QScreen* s = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

} // namespace

// Builds the widgets and timers but reads nothing of the note; that waits for onLoad. The slot
// also picks the form name, and at() throws for a slot outside the list.
NoteWindow::NoteWindow(Forms& forms, Services& services, PictureStore& pictures, NoteHooks& hooks,
                       int slot)
    : Form(FormName::Notes.at(static_cast<std::size_t>(slot)), forms), services_(services),
      pictures_(pictures), hooks_(hooks), slot_(slot) {
    // A window of its own, not a tool window: a window manager keeps those over the program's
    // other windows and takes them along to her workspaces, which a note not kept above is not.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    KeepOffTaskList(this);
    // No caption is shown; the name is for the window manager's lists.
    setWindowTitle(QString("付箋 %1").arg(slot));
    // applyLook gives the window and the label the same background colour, so the area around the
    // button matches the text.
    setAutoFillBackground(true);

    menuButton_ = new PictureBox(this);
    menuButton_->setObjectName("Image1");
    menuButton_->setGeometry(0, 0, NoteButtonPixels, NoteButtonPixels);
    auto* button = new MouseTarget(menuButton_);
    button->onPress = [this](Qt::MouseButton b) { buttonPress(b); };
    button->onRelease = [this](Qt::MouseButton b) { buttonRelease(b); };

    textLabel_ = new QLabel(this);
    textLabel_->setObjectName("Label1");
    // Without this Qt would guess the format, and a note that contains tags could be drawn as rich
    // text instead of as typed.
    textLabel_->setTextFormat(Qt::PlainText);
    textLabel_->setFrameStyle(QFrame::Box | QFrame::Plain);
    textLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    textLabel_->setAutoFillBackground(true);
    QFont font("標準明朝");
    font.setPointSizeF(NoteDesignedSize);
    textLabel_->setFont(font);
    textLabel_->move(NoteButtonPixels, 0);
    // The label covers most of an unfolded note, so its mouse and wheel events are caught here and
    // handled like the window's own.
    textLabel_->installEventFilter(this);

    alarmCheck_ = services_.scheduler.createTimer(AlarmCheckMs, [this] { checkAlarm(); });
    bellSwing_ = services_.scheduler.createTimer(BellSwingMs, [this] { swingBell(); });
    // Switched off before writing, so that one rest of the note gives one write.
    placeTimer_ = services_.scheduler.createTimer(PlaceWriteMs, [this] {
        placeTimer_->setEnabled(false);
        writePlace();
    });
}

NoteWindow::~NoteWindow() = default;

// The order matters: the text and look give the label its size, setShape measures the label, and
// ClampToScreens needs the window size that setShape has set.
void NoteWindow::onLoad() {
    SharedState& s = services_.state;
    const std::string path = NoteTextPath(s.ProgramDir, slot_);
    Result<std::string> text = ReadNoteTextFile(path);
    // A note whose file is missing is empty; one that cannot be read says why, before an edit
    // writes over the text it could not show.
    if (!text && text.error().code != FileNotFound)
        services_.dialogs.messageBox(WithCause("付箋の文章を読めません。", text.error()) + "\n" +
                                         path,
                                     Box::Exclamation, "注意");
    noteText_ = std::move(text).valueOr({});
    const NoteDetails d = ReadNoteDetails(ProfileFile::Load(s.SettingsPath), slot_);
    alarmValue_ = d.alarm;
    fontChoice_ = d.fontChoice;
    textColourChoice_ = d.textColourChoice;
    backColourChoice_ = d.backColourChoice;
    folded_ = d.folded;
    AlarmFile = d.file;
    password_ = d.password;
    AlarmRung = false;

    setText(noteText_);
    // A stored value that begins with X means no alarm. Any other value becomes the alarm in force
    // and puts the bell on the button.
    if (alarmValue_.starts_with('X')) {
        setFace(NoteFace::Empty);
    } else {
        setFace(NoteFace::Bell);
        AlarmText = alarmValue_;
    }
    applyLook();
    // Cleared so that activated() does not take an earlier edit for this note's text.
    s.EditedNoteText.clear();
    s.EditingNoteNumber = 0;
    setShape(ShapeAtLoad(face_, folded_ == "1"));
    if (d.placeSaved) {
        const QPoint saved(PixelsX(d.left), PixelsY(d.top));
        const QPoint at = ClampToScreens(saved, size());
        // If clamping changed the position, this is false, and neither writePlace nor onUnload
        // replaces the saved place with the makeshift one.
        placeKept_ = at == saved;
        move(at);
    } else {
        placeBesideMainWindow();
    }
    AlarmSoundFile = AlarmSoundFor(AlarmFile, s.ProgramDir);
    s.noteLoaded(slot_) = true;
    KeepBesideHer(this, s.settings.notesOnTop()); // shown without being activated
    updateAlarmCheck();
}

// Stops the timers first, then writes the closing state. The settings file is loaded afresh here,
// so what other notes have stored since is kept.
void NoteWindow::onUnload() {
    SharedState& s = services_.state;
    alarmCheck_->setEnabled(false);
    bellSwing_->setEnabled(false);
    placeTimer_->setEnabled(false);
    alarmValue_ = storedAlarm();
    const QPoint at = WindowPosTwips(this);
    ProfileFile ini = ProfileFile::Load(s.SettingsPath);
    // The first value tells whether the position may be stored: not while the window is minimised
    // or maximised, nor while it stands at a clamped place.
    WriteNoteClosing(ini, slot_,
                     {normalState() && placeKept_, at.x(), at.y(),
                      s.NoteOpenFlag.at(static_cast<std::size_t>(slot_)), alarmValue_, folded_,
                      password_});
    // A failure was told at start (the settings file cannot be written); the text is in its
    // own file either way.
    (void)ini.save();
    s.noteLoaded(slot_) = false;
}

bool NoteWindow::normalState() const {
    return !isMinimized() && !isMaximized();
}

// Returns "X" when no alarm is in force, otherwise alarmValue_ and not AlarmText. The two can
// differ after an entry of kind NoTime, which changes AlarmText alone.
std::string NoteWindow::storedAlarm() const {
    return AlarmText.empty() ? std::string("X") : alarmValue_;
}

void NoteWindow::writeKey(const char* key, const std::string& value) {
    // Written at once, so that a crash or a lost display keeps what the user just did. A
    // failure was told at start (the settings file cannot be written).
    (void)WriteProfileString(services_.state.SettingsPath, NoteSection(slot_), key, value);
}

// Does nothing while the position is not the note's own, as after clamping or when maximised.
// Otherwise it loads the file, changes this note's place and saves, so other entries stay.
void NoteWindow::writePlace() {
    if (!normalState() || !placeKept_)
        return;
    const QPoint at = WindowPosTwips(this);
    ProfileFile ini = ProfileFile::Load(services_.state.SettingsPath);
    WriteNotePlace(ini, slot_, at.x(), at.y());
    (void)ini.save();
}

// Looks the notes up by form name, since a slot may have no window. Hidden notes and this one are
// left out, because they cannot cover a new place.
std::vector<NoteRect> NoteWindow::otherNotes() const {
    std::vector<NoteRect> notes;
    for (std::size_t n = 1; n <= 5; ++n)
        if (const Form* other = forms().find(FormName::Notes[n]);
            other && other != this && other->isVisible())
            notes.push_back(rectOf(other->frameGeometry()));
    return notes;
}

void NoteWindow::placeBesideMainWindow() {
    const Form* main = forms().find(FormName::Main);
    // Without the main window, from the place a note has by default.
    const NoteRect anchor = main ? rectOf(main->frameGeometry())
                                 : NoteRect{PixelsX(1575) - NoteGap, PixelsY(1005), 0, 0};
    const NoteRect r = NewNotePlace({width(), height()}, anchor,
                                    rectOf(screenRoom(main ? main : this)), otherNotes());
    move(r.left, r.top);
    // Set before writePlace, which would otherwise return without storing the new place.
    placeKept_ = true;
    writePlace();
}

// A place that had to be clamped at load is exchanged in any case; one that was kept is exchanged
// only if PlaceShowsNote rejects it.
void NoteWindow::placeNewNote() {
    const Form* main = forms().find(FormName::Main);
    const NoteRect anchor = main ? rectOf(main->frameGeometry()) : NoteRect{};
    if (!placeKept_ || !PlaceShowsNote(rectOf(frameGeometry()), anchor,
                                       rectOf(screenRoom(main ? main : this)), otherNotes()))
        placeBesideMainWindow();
}

void NoteWindow::moveEvent(QMoveEvent* event) {
    // Moves made by the program, such as those in onLoad, do not start the timer, because
    // userPlaced_ becomes true only in a drag.
    Form::moveEvent(event);
    if (userPlaced_)
        placeTimer_->setEnabled(true); // written once the note comes to rest
}

// The label is resized to its text at once because setShape and showScrollBars measure it. The
// window keeps its size until setShape is called.
void NoteWindow::setText(const std::string& text) {
    textLabel_->setText(QString::fromStdString(text));
    textLabel_->adjustSize();
}

// A font choice that gives no size leaves the font as it is, and a colour choice that gives no
// colour falls back to the designed one. The label may change size here, so setShape has to come
// afterwards.
void NoteWindow::applyLook() {
    if (const auto size = NoteFontSize(fontChoice_)) {
        QFont f = textLabel_->font();
        f.setPointSizeF(*size);
        textLabel_->setFont(f);
        textLabel_->adjustSize();
    }
    QPalette label = textLabel_->palette();
    QPalette window = palette();
    label.setColor(QPalette::WindowText,
                   QtColour(NoteColour(textColourChoice_).value_or(NoteDesignedText)));
    const QColor back = QtColour(NoteColour(backColourChoice_).value_or(NoteDesignedBack));
    label.setColor(QPalette::Window, back);
    window.setColor(QPalette::Window, back);
    textLabel_->setPalette(label);
    setPalette(window);
}

// The face is more than a picture: buttonPress, buttonRelease and the folding decide by it what a
// click does.
void NoteWindow::setFace(NoteFace face) {
    face_ = face;
    menuButton_->setPicture(pictures_.load(NoteFacePicture(face)));
}

// Only the full shape is fitted to the screen and may get scroll bars. The others pass on a bare
// size, which hides bars left from an earlier full view.
void NoteWindow::setShape(NoteShape shape) {
    const PixelSize s = SizeOfShape(shape, {textLabel_->width(), textLabel_->height()},
                                    TwipsPerPixelX(), TwipsPerPixelY());
    NoteView view{s};
    if (shape == NoteShape::Full) {
        const QRect room = screenRoom(this);
        view = FitNoteView(s, {room.width(), room.height()},
                           style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    }
    resize(view.window.width, view.window.height);
    showScrollBars(view);
}

// Expects the window to be resized already, since the bars are laid out from its width and height.
// With a height of 400, a bar 16 high along the bottom and a label 1000 high, 384 pixels are shown
// and the range is 0 to 616, so the end of the text can just be reached.
void NoteWindow::showScrollBars(const NoteView& view) {
    // Takes the member pointer by reference so that a bar is created at its first need and reused
    // later. A bar no longer wanted is hidden and set to 0, so the next long text starts at its
    // beginning.
    const auto bar = [this](QScrollBar*& b, Qt::Orientation o, bool wanted) {
        if (wanted && !b) {
            b = new QScrollBar(o, this);
            connect(b, &QScrollBar::valueChanged, this, [this] { scrollText(); });
        }
        if (b) {
            b->setVisible(wanted);
            if (!wanted)
                b->setValue(0);
        }
    };
    bar(downBar_, Qt::Vertical, view.scrollsDown);
    bar(acrossBar_, Qt::Horizontal, view.scrollsAcross);
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int shownWidth = width() - NoteButtonPixels - (view.scrollsDown ? extent : 0);
    const int shownHeight = height() - (view.scrollsAcross ? extent : 0);
    if (view.scrollsDown) {
        downBar_->setGeometry(width() - extent, 0, extent, shownHeight);
        downBar_->setRange(0, std::max(0, textLabel_->height() - shownHeight));
        downBar_->setPageStep(shownHeight);
        downBar_->setSingleStep(textLabel_->fontMetrics().height());
    }
    if (view.scrollsAcross) {
        acrossBar_->setGeometry(NoteButtonPixels, height() - extent, shownWidth, extent);
        acrossBar_->setRange(0, std::max(0, textLabel_->width() - shownWidth));
        acrossBar_->setPageStep(shownWidth);
        acrossBar_->setSingleStep(textLabel_->fontMetrics().averageCharWidth() * 4);
    }
    // The default QSize is invalid, which tells scrollText to remove the mask.
    shown_ = view.scrollsDown || view.scrollsAcross ? QSize(shownWidth, shownHeight) : QSize();
    // Called directly as well, because a bar whose value did not change sends no signal, yet the
    // label's position and mask may be out of date.
    scrollText();
}

// Scrolls by moving the label against the bar values. With 30 across and 100 down the label goes
// to NoteButtonPixels - 30, -100, and the mask begins at 30, 100 in the label's own coordinates.
// The visible part thus starts right beside the button and does not cover it.
void NoteWindow::scrollText() {
    const int down = downBar_ && downBar_->isVisible() ? downBar_->value() : 0;
    const int across = acrossBar_ && acrossBar_->isVisible() ? acrossBar_->value() : 0;
    textLabel_->move(NoteButtonPixels - across, -down);
    // Only what is in view is drawn: the label is cut to the part shown beside the button.
    if (shown_.isValid())
        textLabel_->setMask(QRect(QPoint(across, down), shown_));
    else
        textLabel_->clearMask();
}

// A purely sideways turn goes to the lower bar, anything else to the right one. False means that
// no such bar is shown, and the event takes its usual way.
bool NoteWindow::wheel(QEvent* event) {
    auto* w = static_cast<QWheelEvent*>(event);
    const bool across = w->angleDelta().x() != 0 && w->angleDelta().y() == 0;
    QScrollBar* b = across ? acrossBar_ : downBar_;
    if (!b || !b->isVisible())
        return false;
    QCoreApplication::sendEvent(b, event);
    return true;
}

// Takes over the editor's text if it belongs to this slot and differs from the present one. An
// empty text counts as nothing to take over. Only the window's copy changes here; no file is
// written.
void NoteWindow::activated() {
    const SharedState& s = services_.state;
    if (s.EditingNoteNumber != slot_ || s.EditedNoteText == noteText_ || s.EditedNoteText.empty())
        return;
    noteText_ = s.EditedNoteText;
    setText(noteText_);
    setShape(NoteShape::Full);
}

void NoteWindow::refuseLocked() {
    services_.dialogs.messageBox(NoteLockedMessage, Box::OkOnly, "");
}

void NoteWindow::buttonPress(Qt::MouseButton button) {
    menuButton_->setFrameStyle(QFrame::Box | QFrame::Plain);
    if (button != Qt::LeftButton)
        return;
    // The frame is removed before the message opens, so the button does not look pressed behind
    // it. pressRefused_ then keeps the release of the same click from repeating the message.
    if (locked()) {
        menuButton_->setFrameStyle(QFrame::NoFrame);
        refuseLocked();
        pressRefused_ = true;
        return;
    }
    if (face_ == NoteFace::Bell)
        setShape(NoteShape::Full); // readable while the button is held
}

// Ends what buttonPress began: the frame goes and a note with a resting bell shrinks again,
// whichever button it was. Then the left button folds and the right one opens the menu.
void NoteWindow::buttonRelease(Qt::MouseButton button) {
    menuButton_->setFrameStyle(QFrame::NoFrame);
    if (face_ == NoteFace::Bell)
        setShape(NoteShape::Bell);
    if (button == Qt::LeftButton) {
        if (locked()) {
            // Told once per click: the press of this click may have told it already.
            if (!std::exchange(pressRefused_, false))
                refuseLocked();
            return;
        }
        if (FoldToggles(face_)) {
            // Decided from the present width, not from folded_, because ringing or a new text may
            // have opened the note without changing folded_.
            const FoldToggle t = ToggleFold(width());
            setShape(t.shape);
            folded_ = t.folded ? "1" : "0";
            writeKey("PSTX_4", folded_);
        }
    } else if (button == Qt::RightButton) {
        showMenu();
    }
}

void NoteWindow::openEditor() {
    if (locked()) {
        refuseLocked();
        return;
    }
    OpenNoteEditor(forms(), services_.state, slot_, editorContent());
}

NoteEditorContent NoteWindow::editorContent() const {
    NoteEditorContent c;
    // Shows the alarm in force this run, which can differ from the stored alarmValue_.
    c.alarm = AlarmText.empty() ? "未設定" : AlarmText;
    c.file = AlarmFile.empty() ? "未設定" : FileTitle(AlarmFile);
    c.text = noteText_;
    return c;
}

// Frees the slot and hands text and look back to the composer. The lock is checked after the
// question, so past that point password_ is empty and onUnload stores no lock for the freed slot.
void NoteWindow::peelOff() {
    SharedState& s = services_.state;
    if (services_.dialogs.messageBox("消去しても良いですか？", Box::OkCancel | Box::Question,
                                     ConfirmTitle) != Box::Ok)
        return;
    if (locked()) {
        services_.dialogs.messageBox(NoteLockedPeelMessage, Box::OkOnly, "");
        return;
    }
    const Point screen = services_.system.screenSize();
    // Saved before the note is unloaded, because onUnload loads the file again and builds on what
    // it finds.
    ProfileFile ini = ProfileFile::Load(s.SettingsPath);
    ResetEditorGeometry(ini, slot_, TwipsX(screen.x), TwipsY(screen.y));
    (void)ini.save(); // only the editor's default place would be lost

    // A text still waiting for the composer (peeled off before it was taken) stays too.
    s.ComposerText = HandBackText(s.ComposerText, noteText_);
    // The composer takes this note's look even if it still held a waiting text of its own.
    s.ComposerFontChoice = fontChoice_;
    s.ComposerTextColourChoice = textColourChoice_;
    s.ComposerBackColourChoice = backColourChoice_;
    // The open flag and the alarm are reset before the unload, so that onUnload writes "0" and "X"
    // for this slot.
    s.NoteOpenFlag.at(static_cast<std::size_t>(slot_)) = "0";
    alarmValue_ = "X";
    AlarmText.clear();

    hooks_.showMainWindow();
    // An edit of another note that is still open in the editor is that note's, not ours.
    if (s.EditingNoteNumber == slot_)
        forms().unload(FormName::NoteEditor);
    // Kept as the last step: no member of the note is used after its form has been unloaded.
    forms().unload(formName());
}

void NoteWindow::showMenu() {
    const int answer =
        services_.dialogs.messageBox(menuText(), Box::YesNoCancel | Box::Question, ConfirmTitle);
    if (answer == Box::Yes)
        enterAlarm();
    else if (answer == Box::No)
        passwordRoutine();
}

// Stops only the timer. The button keeps the face of the last swing until the caller sets another.
void NoteWindow::stopBell() {
    bellSwing_->setEnabled(false);
}

void NoteWindow::enterAlarm() {
    if (locked()) {
        services_.dialogs.messageBox(NoteLockedAlarmMessage, Box::OkOnly, "");
        return;
    }
    // Only fills the input box with the current time as a pattern; each case below replaces or
    // clears it.
    if (AlarmText.empty())
        AlarmText = AlarmTextOf(services_.clock.now());
    // A cancelled box is read like an empty answer.
    const std::string answer =
        services_.dialogs.inputBox({alarmPrompt(), "アラーム 時計", AlarmText, false}).value_or("");
    const AlarmEntryResult r = ReadAlarmEntry(answer);
    switch (r.kind) {
    case AlarmEntry::Cleared:
        AlarmText.clear();
        setFace(NoteFace::Empty);
        setShape(NoteShape::Full);
        AlarmRung = false;
        stopBell();
        break;
    case AlarmEntry::NoTime:
        // The stored alarm stays as it was; this run has none.
        AlarmText = r.alarm;
        stopBell();
        setFace(NoteFace::Empty);
        break;
    case AlarmEntry::Invalid:
        services_.dialogs.messageBox("時間の指定方法が正しくありません。", Box::OkOnly, "");
        stopBell();
        setFace(NoteFace::Empty);
        AlarmText.clear();
        break;
    case AlarmEntry::Set:
        // Lets the new alarm ring even if an earlier one has rung in this run.
        AlarmRung = false;
        stopBell();
        AlarmText = alarmValue_ = r.alarm;
        setFace(NoteFace::Bell);
        setShape(NoteShape::Bell);
        break;
    }
    // Cleared and invalid entries leave AlarmText empty, so "X" is written; a set one writes the
    // new alarm.
    writeKey("TIME_1", storedAlarm());
    updateAlarmCheck();
}

// The lock is simply a password_ that is not empty, so storing an empty one unlocks the note.
void NoteWindow::passwordRoutine() {
    const PasswordChange c = RunPasswordPrompt(services_.dialogs, password_, NotePasswordTexts());
    if (!c.changed)
        return;
    password_ = c.stored;
    writeKey("PASS",
             password_); // so a lock holds even if the program ends without closing the note
}

bool NoteWindow::checksAlarm() const {
    return alarmCheck_->enabled();
}

bool NoteWindow::swingsBell() const {
    return bellSwing_->enabled();
}

// Called at load, after an alarm entry and on ringing. An unchanged state is left alone, so a
// running timer is not started anew.
void NoteWindow::updateAlarmCheck() {
    // The check has nothing to do without an alarm that can still ring.
    const bool pending = AlarmPending(AlarmText, AlarmRung);
    if (alarmCheck_->enabled() != pending)
        alarmCheck_->setEnabled(pending);
}

void NoteWindow::checkAlarm() {
    if (AlarmDue(AlarmText, AlarmRung, services_.clock.now()))
        ring();
}

void NoteWindow::ring() {
    // Marked first: the sound takes a while, and the check must not ring again meanwhile.
    AlarmRung = true;
    updateAlarmCheck();
    bellSwing_->setEnabled(true);
    setShape(NoteShape::Full);
    const std::string& dir = services_.state.ProgramDir;
    // The count is taken once and may be 0, which plays nothing. Each sound is waited for, so the
    // alarm file opens after the last one.
    for (int i = AlarmRingsFor(AlarmSoundFile, dir); i > 0; --i)
        services_.voice.PlaySoundAndWait(AlarmSoundFile);
    openAlarmFile();
}

// Only the fourth and fifth notes report a failed start: first a missing file, then, for a
// picture, the missing viewer. A program or text that exists but did not start gives no message.
void NoteWindow::openAlarmFile() {
    const AlarmFileAction action = AlarmFileActionFor(AlarmFile);
    bool started = true;
    switch (action) {
    case AlarmFileAction::None:
        return;
    case AlarmFileAction::StartProgram:
        started = services_.system.startCommand(QuotedCommand(AlarmFile));
        break;
    case AlarmFileAction::OpenText:
    case AlarmFileAction::OpenPicture:
        started = services_.system.openFile(AlarmFile);
        break;
    }
    if (started || slot_ < 4)
        return; // the first three notes do not report it
    // With an error code exists() does not throw; a path that cannot be examined counts as
    // missing.
    std::error_code ec;
    if (!std::filesystem::exists(AlarmFile, ec))
        services_.dialogs.messageBox("指定したファイルがありません。", Box::OkOnly, WarningTitle);
    else if (action == AlarmFileAction::OpenPicture)
        services_.dialogs.messageBox("MS-Windows対応画像ﾋﾞｭﾜｰ GV.EXEが必要です", Box::OkOnly,
                                     WarningTitle);
}

// The first swing goes from the resting bell to the right, then the sides alternate. While it
// swings, face_ is not Bell, so a click on the button does not shrink the note.
void NoteWindow::swingBell() {
    setFace(face_ == NoteFace::BellRight ? NoteFace::BellLeft : NoteFace::BellRight);
}

// Checks the type first, because the cast to QMouseEvent is valid only for these four.
bool NoteWindow::dragEvent(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return mouseEvent(watched, static_cast<QMouseEvent*>(event));
    default:
        return false;
    }
}

// A press only records where it began, and a drag starts once the mouse has gone far enough. With
// a start distance of 10, a move by 6 and 3 is still a click, while 7 and 3 starts the drag. A
// right press peels the note off only over the text.
bool NoteWindow::mouseEvent(QObject* watched, QMouseEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonDblClick:
        openEditor();
        return true;
    case QEvent::MouseButtonPress:
        if (watched == textLabel_ && e->button() == Qt::RightButton) {
            peelOff();
            return true;
        }
        dragButton_ = e->button();
        // Global positions are used because local ones shift as the window moves under the mouse.
        dragFrom_ = e->globalPosition().toPoint();
        windowFrom_ = pos();
        dragging_ = false;
        return true;
    case QEvent::MouseMove: {
        // The second test covers a release that did not arrive here: the button is remembered but
        // no longer held, and the note must not follow the mouse.
        if (dragButton_ == Qt::NoButton || !(e->buttons() & dragButton_))
            return true;
        const QPoint delta = e->globalPosition().toPoint() - dragFrom_;
        if (!dragging_) {
            if (delta.manhattanLength() < QApplication::startDragDistance())
                return true;
            dragging_ = true;
            userPlaced_ = true; // from here on its moves are the user's: written as they come
            // A note pulled onto the screen at load now has a place chosen by the user, which may
            // replace the saved one.
            placeKept_ = true;
            // The release may not reach this window after a system move, so the drag is ended
            // here. Its moves still arrive in moveEvent and are stored from there.
            if (windowHandle() && windowHandle()->startSystemMove()) {
                dragButton_ = Qt::NoButton; // the window manager moves it from here
                dragging_ = false;
                return true;
            }
        }
        // Counted from the start of the drag, so rounding or skipped events do not add up: pressed
        // at 500, 300 with the window at 420, 280, a mouse at 530, 310 puts it at 450, 290.
        move(windowFrom_ + delta); // where the platform has no system move
        return true;
    }
    default: // the release
        if (e->button() == dragButton_) {
            dragButton_ = Qt::NoButton;
            dragging_ = false;
        }
        return true;
    }
}

bool NoteWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == textLabel_ && event->type() == QEvent::Wheel && wheel(event))
        return true;
    if (watched == textLabel_ && dragEvent(watched, event))
        return true;
    return Form::eventFilter(watched, event);
}

bool NoteWindow::event(QEvent* event) {
    // Not consumed: the base class still gets the activation.
    if (event->type() == QEvent::WindowActivate)
        activated();
    if (event->type() == QEvent::Wheel && wheel(event))
        return true;
    if (dragEvent(this, event))
        return true;
    return Form::event(event);
}

} // namespace lumika
