/*
 * Builds the calculator's window and turns button clicks and typed characters into key presses for
 * the arithmetic object. Both routes end in press(), which hands the key to calculator_ and
 * carries out the outcome in a fixed order: message box, display, clip, then the delayed reading.
 * A widget of no size holds the keyboard focus, and the handlers give it back when they are done.
 * The size and sound states are loaded in onLoad and saved in onUnload; the first sets the height
 * in applySize(), the second decides in play() whether a clip is heard.
 */
#include "calculator/calculator_window.h"

#include "calculator/keyboard.h"
#include "calculator/placement.h"
#include "calculator/switch_store.h"
#include "ui/drawn_title_bar.h"
#include "ui/mouse_target.h"
#include "ui/stacking.h"
#include "ui/window_look.h"
#include "ui/window_ops.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace lumika {
namespace {

using calc::Key;
using calc::KeyKind;

// The copy switch's background after a release; LightCyan shows while it is held and the display
// can be copied.
const QColor LightYellow(255, 255, 128);
const QColor LightCyan(128, 255, 255);
constexpr int ReadingPauseMs = 200;

} // namespace

CalculatorWindow::CalculatorWindow(Forms& forms, Services& services, PictureStore& pictures,
                                   CalculatorHooks& hooks)
    : Form(Name, forms), services_(services), pictures_(pictures), hooks_(hooks) {
    SetFixedDialogLook(this, QString::fromUtf8(Title), pictures_.load("CALC.PNG"));
    StackAboveCharacter(this);
    setFont(FaceFont("System", 13.5, true));

    // Keys typed anywhere in the window land here, never on a push button.
    keyReceiver_ = new QWidget(ClientArea(this));
    keyReceiver_->setObjectName("KeyReceiver");
    // No area is needed to hold the focus, so the receiver covers none of the keys.
    keyReceiver_->setGeometry(0, 0, 0, 0);
    keyReceiver_->setFocusPolicy(Qt::StrongFocus);
    keyReceiver_->setAttribute(Qt::WA_InputMethodEnabled, false); // plain characters, no IME
    keyReceiver_->installEventFilter(this);

    display_ = new QLabel(QString::fromStdString(calculator_.display()), ClientArea(this));
    display_->setObjectName("Readout");
    MoveTwips(display_, 0, 0, 1350, 255);
    display_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    display_->setFrameShape(QFrame::Box);
    display_->setFont(FaceFont("標準明朝", 9.75, true));
    SetBackground(display_, QColor(0, 255, 255));
    QPalette dp = display_->palette();
    dp.setColor(QPalette::WindowText, Qt::black);
    display_->setPalette(dp);

    off_ = new QPushButton("OFF", ClientArea(this));
    off_->setObjectName("OffKey");
    MoveTwips(off_, 0, 240, 615, 270);
    off_->setFont(FaceFont("標準明朝", 9.75, false));
    off_->setFocusPolicy(Qt::TabFocus); // the one key in the tab order
    // Characters typed while OFF has the focus go through the same filter, so digits still reach
    // the calculator, and Space or Enter does not click the button.
    off_->installEventFilter(this);
    connect(off_, &QPushButton::clicked, this, [this] {
        // Played before the unload, so that nothing here touches the window afterwards.
        play("WAKARI");
        this->forms().unload(formName());
    });

    sizeSwitch_ = switchLabel("SizeSwitch", 600, 240, QColor(128, 255, 128));
    copySwitch_ = switchLabel("CopySwitch", 820, 240, QColor(255, 255, 0));
    copySwitch_->setText("Ｃ");
    copySwitch_->setFont(FaceFont("標準ゴシック", 12, false));
    soundSwitch_ = switchLabel("SoundSwitch", 1080, 240, Qt::white);

    auto* size = new MouseTarget(sizeSwitch_);
    size->onRelease = [this](Qt::MouseButton) {
        play("OK!");
        // Any state other than 0 goes back to 0, so the switch has just two positions.
        setSizeState(sizeState_ == 0 ? 1 : 0);
        focusReceiver();
    };
    auto* sound = new MouseTarget(soundSwitch_);
    sound->onRelease = [this](Qt::MouseButton) {
        play("OK!"); // heard only when the voice is being switched off
        setSoundState(soundState_ == 0 ? 1 : 0);
        focusReceiver();
    };
    auto* copy = new MouseTarget(copySwitch_);
    copy->onPress = [this](Qt::MouseButton) {
        if (displayCopyable())
            setCopyBack(LightCyan);
    };
    copy->onRelease = [this](Qt::MouseButton) {
        // Tested again at the release, because press and release are separate events; "12.5" is
        // copied, while the opening "0." leaves the clipboard alone.
        if (displayCopyable()) {
            services_.clipboard.clear();
            services_.clipboard.setText(display_->text().toStdString());
            play("OK!");
        }
        setCopyBack(LightYellow);
        focusReceiver();
    };

    buildKeys();
    // The timer repeats by itself; readAloud() switches it off at the first tick, which makes it a
    // single pause.
    readTimer_ = services_.scheduler.createTimer(ReadingPauseMs, [this] { readAloud(); });
}

CalculatorWindow::~CalculatorWindow() = default;

// Gives a coloured square label of 255 twips. It does nothing when clicked until the caller
// attaches a MouseTarget to it.
QLabel* CalculatorWindow::switchLabel(const char* name, int left, int top, const QColor& back) {
    auto* l = new QLabel(ClientArea(this));
    l->setObjectName(name);
    MoveTwips(l, left, top, 255, 255);
    l->setAlignment(Qt::AlignCenter);
    SetBackground(l, back);
    return l;
}

QPushButton* CalculatorWindow::key(const char* name, const char* text, int left, int top, int width,
                                   int height, const QFont& font, Key k) {
    auto* b = new QPushButton(QString::fromUtf8(text), ClientArea(this));
    b->setObjectName(name);
    MoveTwips(b, left, top, width, height);
    b->setFont(font);
    // A click must not move the focus to the button, or later typing would miss the receiver.
    b->setFocusPolicy(Qt::NoFocus);
    // The key is captured by value, as the argument is gone by the time the button is clicked.
    connect(b, &QPushButton::clicked, this, [this, k] { press(k); });
    return b;
}

void CalculatorWindow::buildKeys() {
    const QFont digitFont = FaceFont("標準明朝", 9.75, true);
    const QFont systemFont = FaceFont("System", 13.5, true);
    const QFont smallFont = FaceFont("標準明朝", 8.25, true);
    struct DigitKey {
        int digit, left, top, width;
    };
    // Positions are in twips. Columns and rows step by 240 while keys are 255 wide, so neighbours
    // share a 15 twip edge: 7 ends at 255 and 8 starts at 240. The 0 key spans two columns, 240 +
    // 255 = 495.
    static constexpr DigitKey digits[] = {
        {7, 0, 480, 255},   {8, 240, 480, 255}, {9, 480, 480, 255}, {4, 0, 720, 255},
        {5, 240, 720, 255}, {6, 480, 720, 255}, {1, 0, 960, 255},   {2, 240, 960, 255},
        {3, 480, 960, 255}, {0, 0, 1200, 495},
    };
    for (const DigitKey& d : digits) {
        const std::string name = "Number" + std::to_string(d.digit);
        const std::string text = std::to_string(d.digit);
        key(name.c_str(), text.c_str(), d.left, d.top, d.width, 270, digitFont,
            {KeyKind::Digit, d.digit});
    }
    key("CancelEntry", "CE", 720, 480, 375, 255, smallFont, {KeyKind::ClearEntry, 0});
    QPushButton* clear = key("Cancel", "C", 1080, 480, 255, 270, smallFont, {KeyKind::Clear, 0});
    QPalette red = clear->palette();
    red.setColor(QPalette::ButtonText, Qt::red);
    clear->setPalette(red);

    struct OperatorKey {
        int index, left, top, width;
        bool systemFace;
    };
    // The index gives the object name, the caption from OperatorText and the key passed to
    // press(), so the constants and that array must keep the same order.
    static constexpr OperatorKey operators[] = {
        {calc::Divide, 1080, 960, 255, false},   {calc::Add, 840, 720, 255, true},
        {calc::Multiply, 1080, 720, 255, false}, {calc::Subtract, 840, 960, 255, true},
        {calc::Equals, 720, 1200, 375, true},
    };
    for (const OperatorKey& o : operators) {
        const std::string name = "Operator" + std::to_string(o.index);
        const std::string text(1, calc::OperatorText[o.index]);
        key(name.c_str(), text.c_str(), o.left, o.top, o.width, 270,
            o.systemFace ? systemFont : digitFont, {KeyKind::Operator, o.index});
    }
    key("Decimal", ".", 480, 1200, 255, 270, digitFont, {KeyKind::Point, 0});
    key("Percent", "%", 1080, 1200, 255, 270, FaceFont("ＭＳ 明朝", 12, true),
        {KeyKind::Percent, 0});
}

void CalculatorWindow::onLoad() {
    // Asked at each load, so the calculator follows the main window's current place. The default
    // hook's empty rectangle gives 0, 0.
    const QRect main = hooks_.mainWindowFrame();
    const calc::TwipsPoint at = calc::CalculatorTopLeft(
        {TwipsX(main.x()), TwipsY(main.y())}, services_.state.settings.calculatorOnRight());
    MoveWindowTwips(this, at.left, at.top);

    const calc::Switches switches = calc::LoadSwitches(services_.state.SettingsPath);
    // The setters are used rather than the fields, so that the switch captions and the window
    // height follow the loaded values.
    setSizeState(switches.size);
    setSoundState(switches.sound);

    KeepAbove(this, true);
    focusReceiver();
}

void CalculatorWindow::onUnload() {
    // A reading still waiting for its pause is dropped, so no tick arrives for a closed window.
    readTimer_->setEnabled(false);
    // A settings file that cannot be written was reported at start; the switches are simply
    // not kept then.
    (void)calc::SaveSwitches(services_.state.SettingsPath, {sizeState_, soundState_});
}

void CalculatorWindow::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    applySize(); // now that the frame is known
    focusReceiver();
}

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses on the receiver and on OFF are taken; other events, key releases included,
    // go to the base class.
    if (event->type() != QEvent::KeyPress || (watched != keyReceiver_ && watched != off_))
        return Form::eventFilter(watched, event);
    const auto* k = static_cast<QKeyEvent*>(event);
    // Delete is known by its key code, so it is tested before the typed text is looked at.
    if (k->key() == Qt::Key_Delete) {
        press(calc::DeleteKey);
        return true;
    }
    // Split into whole code points, so a character outside the basic plane counts as one; only the
    // first is used.
    const QList<uint> typed = k->text().toUcs4();
    if (typed.isEmpty())
        return false; // Tab, arrows, modifiers: not characters
    if (const auto found = calc::KeyForCharacter(static_cast<char32_t>(typed.front())))
        press(*found);
    return true; // every typed character is swallowed
}

// Carries out one key. An empty clip means the key was not taken: nothing is shown or said.
// Otherwise the box comes first, then display and clip in the order the outcome asks for, and the
// reading last, after the timer's pause.
void CalculatorWindow::press(Key key) {
    const calc::Outcome out = calculator_.press(key);
    if (out.clip.empty()) {
        focusReceiver();
        return;
    }
    if (out.box != calc::Outcome::Box::None) {
        // The box handles events while it is open, so the window can be destroyed meanwhile; the
        // pointer then turns null and no member may be touched.
        const QPointer<CalculatorWindow> alive(this);
        services_.dialogs.messageBox(out.box == calc::Outcome::Box::DivisionByZero
                                         ? calc::DivisionByZeroText
                                         : calc::TooManyDigitsText,
                                     Box::Exclamation, calc::BoxTitle);
        if (!alive)
            return; // the program closed the calculator while the box was open
    }
    const QString shown = QString::fromStdString(calculator_.display());
    if (!out.clipBeforeShow)
        display_->setText(shown);
    play(out.clip);
    // Needed for operators, whose old text stays up while the clip plays. For other keys it sets
    // the same text again.
    display_->setText(shown);
    if (out.reading) {
        // Copied into a member, as the outcome is gone when the timer ticks. A newer result
        // replaces one not yet read.
        reading_ = *out.reading;
        readTimer_->setEnabled(true); // the window keeps handling events during the pause
    }
    focusReceiver();
}

void CalculatorWindow::readAloud() {
    // Without this the same result would be read again at each later tick.
    readTimer_->setEnabled(false);
    for (const std::string& clip : reading_)
        play(clip);
}

// Joins directory, clip name and ".WAV" without a separator, so ProgramDir must end with one. With
// the sound off it does nothing.
void CalculatorWindow::play(const std::string& clip) {
    if (soundState_ == 0)
        services_.voice.PlaySoundAndWait(services_.state.ProgramDir + clip + ".WAV");
}

// The width is an outer one, so the frame is taken off; the height is the client height plus the
// drawn title bar. At 15 twips a pixel, 1350 wide is 90 pixels, and the client height is 97 pixels
// whole or 33 small. The frame measures nothing until the window is shown, hence the second call
// in showEvent().
void CalculatorWindow::applySize() {
    const QSize frame = frameGeometry().size() - geometry().size();
    setFixedSize(PixelsX(calc::WidthTwips) - frame.width(),
                 PixelsY(calc::ClientHeightTwips(sizeState_)) + DrawnTitleHeight(this));
}

void CalculatorWindow::setSizeState(int state) {
    // Stored first, because applySize() reads the field.
    sizeState_ = state;
    sizeSwitch_->setText(state == 1 ? "Ｓ" : "Ｗ");
    applySize();
}

void CalculatorWindow::setSoundState(int state) {
    soundState_ = state;
    soundSwitch_->setText(state == 1 ? "♯" : "♪");
}

// A number still being entered ends in "." and is not copied; nor is an empty display, which
// would only wipe what the clipboard holds.
bool CalculatorWindow::displayCopyable() const {
    const QString text = display_->text();
    return !text.isEmpty() && !text.endsWith('.');
}

void CalculatorWindow::setCopyBack(const QColor& c) {
    SetBackground(copySwitch_, c);
}

void CalculatorWindow::focusReceiver() {
    keyReceiver_->setFocus(Qt::OtherFocusReason);
}

} // namespace lumika
