/*
 * Runs one tarot reading as a chain of steps that call or trigger each other: startReading
 * shuffles and deals, a card click cuts the deck, the spread is laid out, and two timers then draw
 * the hexagram and blink the prompt. phase_, clickable_ and turnMode_ decide what a click or a
 * touch does at each moment. Cards are addressed by deal position, the common index of deck_,
 * cards_ and clickable_. Waiting sounds pace the animation by blocking the thread, while message
 * boxes and pending events may let the window close, so code after them asks gone() before it
 * touches a member.
 */
#include "tarot/tarot_window.h"

#include "core/profile_file.h"
#include "tarot/card_files.h"
#include "tarot/card_texts.h"
#include "tarot/hexagram_drawing.h"
#include "tarot/meaning_box.h"
#include "tarot/spread_places.h"
#include "tarot/window_texts.h"
#include "ui/drawn_title_bar.h"
#include "ui/mouse_target.h"
#include "ui/stacking.h"
#include "ui/window_look.h"
#include "ui/window_ops.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <cerrno>
#include <filesystem>
#include <unistd.h>

namespace lumika {
namespace {

constexpr int TableWidth = 476, TableHeight = 370; // pixels: the client area below the menu
constexpr QSize NominalCardSize(40, 60);           // pixels, while no card picture is known

// Green marks an upright card's meaning and Cyan a reversed one's; Green is also the lit colour of
// the blinking prompt.
const QColor Green(0, 255, 0);
const QColor Cyan(0, 255, 255);

QFont boxFont(bool bold) {
    QFont f("標準明朝");
    f.setPointSizeF(9.75);
    f.setBold(bold);
    return f;
}

QFont lineFont() {
    QFont f("標準ゴシック");
    f.setPointSizeF(9);
    return f;
}

} // namespace

TarotWindow::TarotWindow(Forms& forms, Services& services, PictureStore& pictures)
    : Form(Name, forms), services_(services), pictures_(pictures) {
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint);
    StackAboveCharacter(this);
    // A caption of our own with exactly its two buttons: a window manager's may add a maximise
    // button that cannot do anything for a window of one size.
    new DrawnTitleBar(this, DrawnTitleBar::Plain, DrawnTitleBar::Minimise | DrawnTitleBar::Close);
    setWindowIcon(QIcon(pictures_.load("TAROT.PNG").pixmap()));
    // The menu comes first: buildTable places the table at the menu bar's height, and the fixed
    // size below adds that same height.
    buildMenu();
    buildTable();
    setFixedSize(TableWidth, DrawnTitleBar::Height + menuBar_->height() + TableHeight);

    // Both timers have their work only after a spread: layOutSpread enables the first, and the
    // last tick of that one enables the second.
    hexagramTimer_ = services_.scheduler.createTimer(HexagramTickMs, [this] { hexagramTick(); });
    promptTimer_ = services_.scheduler.createTimer(PromptBlinkMs, [this] { promptTick(); });
}

TarotWindow::~TarotWindow() = default;

void TarotWindow::buildMenu() {
    menuBar_ = new QMenuBar(ClientArea(this));
    menuBar_->setObjectName("MenuBar");
    fortuneItem_ = menuBar_->addAction("占い");
    fortuneItem_->setObjectName("SAFURU");
    connect(fortuneItem_, &QAction::triggered, this, [this] { startReading(); });

    colourMenu_ = menuBar_->addMenu("ｶｰﾄﾞｶﾗｰ設定");
    colourMenu_->setObjectName("COLOR_MENU");
    // A checkable action flips its own tick before triggered fires. chooseColour ends by setting
    // all three ticks from ticks_, so that flip does not decide what is shown.
    auto item = [this](const char* name, const char* text, ColourItem which) {
        QAction* a = colourMenu_->addAction(text);
        a->setObjectName(name);
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, which] { chooseColour(which); });
        return a;
    };
    autoItem_ = item("COLOR_AUTO", "LOW/HI自動切替", ColourItem::Automatic);
    colourMenu_->addSeparator();
    lowItem_ = item("COLOR_LOW", "LOW_Colors", ColourItem::Low);
    highItem_ = item("COLOR_HI", "H I _Colors", ColourItem::High);

    exitItem_ = menuBar_->addAction("EXIT");
    exitItem_->setObjectName("EXIT_MENU");
    connect(exitItem_, &QAction::triggered, this, [this] { exitWindow(); });
    menuBar_->setGeometry(0, 0, TableWidth, menuBar_->sizeHint().height());
}

// Makes a hidden label on the table; the QRect carries twips, not pixels. The steps of the reading
// show each label when its turn comes.
QLabel* TarotWindow::addLabel(const char* name, const QString& text, QRect twips, QColor colour) {
    auto* label = new QLabel(text, table_);
    label->setObjectName(name);
    MoveTwips(label, twips.x(), twips.y(), twips.width(), twips.height());
    label->setFont(lineFont());
    SetTextColour(label, colour);
    label->hide();
    return label;
}

void TarotWindow::buildTable() {
    table_ = new PictureBox(ClientArea(this));
    table_->setObjectName("Picture1");
    table_->setGeometry(0, menuBar_->height(), TableWidth, TableHeight);
    table_->setAutoFillBackground(true); // a deep violet cloth while the picture is missing
    QPalette cloth = table_->palette();
    cloth.setColor(QPalette::Window, QColor(40, 20, 80));
    table_->setPalette(cloth);
    table_->setPicture(pictures_.load("TAROT_TABLE.BMP"));
    // The meaning goes away when the pointer leaves a card, which is noticed as a move over the
    // table or over a caption lying on it.
    auto* tableMouse = new MouseTarget(table_);
    tableMouse->onMove = [this] { clearMeaning(); };
    tableMouse->trackMoves();

    // The nominal size holds only until dealCards has loaded the card back and passes on its real
    // size.
    hexagram_ = new HexagramDrawing(table_, NominalCardSize);

    introduction_ =
        addLabel("Introduction", TarotText::Introduction, {600, 900, 5940, 3900}, Qt::white);
    introduction_->setFont(boxFont(false));
    introduction_->setAlignment(Qt::AlignCenter);
    cutHint_ = addLabel("CutHint", TarotText::CutHint, {300, 1600, 6600, 330}, QColor(255, 255, 0));
    cutInstructions_ =
        addLabel("CutInstructions", TarotText::CutInstructions, {300, 2000, 6600, 900}, Qt::white);
    cutInstructions_->setWordWrap(true);
    prompt_ = addLabel("Prompt", "", {60, 60, 4200, 300}, Green);
    explanation_ = addLabel("Explanation", TarotText::Explanation, {4440, 300, 2640, 720},
                            QColor(255, 255, 200));
    explanation_->setWordWrap(true);

    // SpreadPlaces() must have an entry for each element of captions_. Width and height are given
    // as 0 because adjustSize fits the label to its text afterwards.
    for (std::size_t i = 0; i < captions_.size(); ++i) {
        const SpreadPlace& p = SpreadPlaces()[i];
        const std::string name = "Place" + std::to_string(p.position);
        QLabel* c = addLabel(name.c_str(), p.caption, {p.captionAt.left, p.captionAt.top, 0, 0},
                             QColor(p.colour.r, p.colour.g, p.colour.b));
        c->adjustSize();
        auto* mouse = new MouseTarget(c);
        mouse->onMove = [this] { clearMeaning(); };
        mouse->trackMoves();
        captions_[i] = c;
    }

    orientationBox_ = addLabel("Orientation", "", {4410, 1050, 2115, 405}, Green);
    orientationBox_->setFont(boxFont(true));
    orientationBox_->setAlignment(Qt::AlignCenter);
    nameBox_ = addLabel("CardName", "", {4320, 1530, 2625, 525}, Qt::white);
    nameBox_->setFont(boxFont(true));
    nameBox_->setAlignment(Qt::AlignCenter);
    // Not made by addLabel, so it gets its name, place, font, colour and hidden state here.
    meaningBox_ = new MeaningBox(table_);
    meaningBox_->setObjectName("Meaning");
    MoveTwips(meaningBox_, 4560, 2160, 2355, 2595);
    meaningBox_->setFont(boxFont(false));
    SetTextColour(meaningBox_, Green);
    meaningBox_->hide();

    fortuneButton_ = new QPushButton("占い", table_);
    fortuneButton_->setObjectName("Command1");
    MoveTwips(fortuneButton_, 4860, 4980, 900, 375);
    connect(fortuneButton_, &QPushButton::clicked, this, [this] { startReading(); });
    exitButton_ = new QPushButton("EXIT", table_);
    exitButton_->setObjectName("Command2");
    MoveTwips(exitButton_, 5940, 4980, 900, 375);
    connect(exitButton_, &QPushButton::clicked, this, [this] { exitWindow(); });
}

void TarotWindow::onLoad() {
    setWindowTitle(TarotText::Caption);
    // The colour count must be known first: ChoiceAtOpening weighs the saved ticks against it, and
    // chooseColour uses it again later.
    colourCount_ = ColourCount(services_.system.colourDepth());
    const ColourChoice c = ChoiceAtOpening(
        ReadColourTicks(ProfileFile::Load(services_.state.SettingsPath)), colourCount_);
    ticks_ = c.ticks;
    mode_ = c.mode;
    showColourTicks();
    introduction_->show();
    CentreOnScreen(this);
}

void TarotWindow::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    // Only the first show centres the window; a later one leaves it where the user has moved it.
    if (!centred_) {
        centred_ = true;
        CentreOnScreen(this); // again, now that the frame is known
    }
}

void TarotWindow::onUnload() {
    // Set before anything else, so that a reading step still waiting on the stack sees gone() as
    // true when it resumes.
    unloaded_ = true;
    hexagramTimer_->setEnabled(false);
    promptTimer_->setEnabled(false);
    // Read afresh rather than kept from onLoad, so the ticks are written into the file's present
    // contents.
    ProfileFile ini = ProfileFile::Load(services_.state.SettingsPath);
    WriteColourTicks(ini, ticks_);
    // A settings file that cannot be written was told at start-up; the choice is only a look.
    (void)ini.save();
}

// at() throws for a position outside the array; position 0 is inside it but stays nullptr.
PictureBox* TarotWindow::card(int position) const {
    return cards_.at(static_cast<std::size_t>(position));
}

bool TarotWindow::gone(const QPointer<TarotWindow>& self) {
    // The pointer is null once the window is destroyed; unloaded_ covers a window that is closed
    // but still exists. The null test must come first, since the flag is a member.
    return !self || self->unloaded_;
}

// --- a reading ---

void TarotWindow::startReading() {
    // The chorus plays to its end before the controls change. Both calls of enableReadingControls
    // pass false for start, so one window gives one reading.
    play("CHORUS1.WAV", SoundWait::Yes);
    enableReadingControls(false, false);
    colourMenu_->menuAction()->setEnabled(false);
    introduction_->hide();
    phase_ = ReadingPhase::Dealing;
    // The reading is settled here. Dealing, scattering and cutting only move pictures; deck_ keeps
    // this order, so the place of the cut does not change which card lands where.
    deck_ = ShuffleDeck(services_.random);
    dealCards();
}

void TarotWindow::dealCards() {
    // Fixed before the first loadCard, which reads it. The colour menu is freed again while cards
    // may still be face down, and a card turned then must come from the same set as the rest.
    dealtMode_ = mode_;
    const std::string backName = CardBackName();
    const CardPicture back = loadCard(backName);
    if (back.picture.isNull()) {
        reportCardProblem(back, backName); // the reading ends here
        return;
    }
    hexagram_->setCardSize(back.picture.size()); // the lines meet at the cards' centres

    const QPointer<TarotWindow> self(this);
    for (int k = 1; k <= CardCount; ++k) {
        PictureBox* c = card(k) ? card(k) : makeCard(k);
        showCardPicture(k, back.picture);
        moveCard(k, DealRowPlace(k));
        setCardClickable(k, false);
        c->show();
        play("CARD01.WAV", SoundWait::No);
        // Pending events may include the closing of this window, hence the check after each card.
        // The later loops use waiting sounds, which block instead of running events, and need no
        // such check.
        services_.scheduler.runPendingEvents(0); // the cards appear one by one
        if (gone(self))
            return;
    }
    for (int k = 1; k <= CardCount; ++k) {
        moveCard(k, DealPilePlace);
        play("CARD01.WAV", SoundWait::Yes);
    }
    // The table is measured in pixels, but places are computed in twips.
    const int width = TwipsX(table_->width()), height = TwipsY(table_->height());
    auto scatter = [&](int k) {
        // Drawn into two variables because C++ leaves the order of evaluating arguments open; this
        // way x always takes the first random number and y the second.
        const double x = services_.random.next();
        const double y = services_.random.next();
        moveCard(k, ScatterPlace(x, y, width, height));
        play("CARD01.WAV", SoundWait::Yes);
    };
    // Each card is scattered twice, from 22 down to 1 and then from 1 up to 22, which takes 2 × 22
    // × 2 = 88 random numbers.
    for (int k = CardCount; k >= 1; --k)
        scatter(k);
    for (int k = 1; k <= CardCount; ++k)
        scatter(k);
    for (int k = 1; k <= CardCount; ++k) {
        moveCard(k, DealRowPlace(k));
        play("CARD01.WAV", SoundWait::Yes);
    }

    // cardClicked reads the phase to tell a cut from a turn, so it is set before the cards accept
    // clicks.
    phase_ = ReadingPhase::WaitingForCut;
    for (int k = 1; k <= CardCount; ++k)
        setCardClickable(k, true);
    // EXIT works from here on; starting stays disabled.
    enableReadingControls(false, true);
    cutHint_->show();
    cutInstructions_->show();
}

void TarotWindow::cutDeck(int cut) {
    play("CARD04.WAV", SoundWait::Yes);
    cutHint_->hide();
    cutInstructions_->hide();
    // Without this a second click could cut again while the cards move.
    for (int k = 1; k <= CardCount; ++k)
        setCardClickable(k, false);
    // The first part moves without a sound and so without a repaint in between; it appears
    // together at the next waiting sound. With a cut at 8, cards 1 to 8 jump at once and 9 to 22
    // follow one by one. With 22 the second loop does nothing.
    for (int k = 1; k <= cut; ++k)
        moveCard(k, CutRowPlace(k, cut));
    for (int k = cut + 1; k <= CardCount; ++k) {
        moveCard(k, CutRowPlace(k, cut));
        play("CARD01.WAV", SoundWait::Yes);
    }
    for (int k = 1; k <= CardCount; ++k) {
        moveCard(k, CutPilePlace);
        play("CARD01.WAV", SoundWait::Yes);
    }
    phase_ = ReadingPhase::SpreadLaidOut;
    layOutSpread();
}

void TarotWindow::layOutSpread() {
    const QPointer<TarotWindow> self(this);
    const int answer =
        services_.dialogs.messageBox(TarotText::TurnQuestion, Box::YesNo | Box::Question, "確認");
    if (gone(self))
        return;
    // Any answer other than Yes leaves the turning to the user.
    turnMode_ = answer == Box::Yes ? TurnMode::Program : TurnMode::User;

    int otherError = 0; // told once the spread is complete
    for (int k = 1; k <= CardCount; ++k) {
        const SpreadPlace* place = SpreadPlaceOf(k);
        // A position without a place in the spread is discarded: raised above the other cards,
        // moved along the discard steps and left unclickable.
        if (!place) {
            card(k)->raise();
            for (const TwipsPoint& step : DiscardSteps) {
                moveCard(k, step);
                play("CARD01.WAV", SoundWait::Yes);
            }
            continue;
        }
        // The face is loaded before the card moves, so it travels face up. entry.turned stays
        // false in this mode; only clicks by the user set it.
        if (turnMode_ == TurnMode::Program) {
            const std::string name = CardFaceName(deck_[k].card, deck_[k].orientation);
            const CardPicture face = loadCard(name);
            if (!face.picture.isNull()) {
                showCardPicture(k, face.picture);
            } else if (face.missing) {
                services_.dialogs.messageBox(MissingCardMessage(name), Box::OkOnly, "注意");
                if (gone(self))
                    return;
            } else {
                // If several cards fail this way, the last error is the one told. Such a card,
                // like a missing one, still goes to its place showing its back.
                otherError = face.error;
            }
        }
        moveCard(k, place->first);
        play("CARD01.WAV", SoundWait::Yes);
        moveCard(k, place->second);
        play("CARD01.WAV", SoundWait::Yes);
        moveCard(k, place->place);
        play("CARD02.WAV", SoundWait::Yes);
        // Needed even when the program turns the cards: a card that takes no clicks gets no
        // pointer moves either, and cardTouched would not run.
        setCardClickable(k, true);
    }

    animationTicks_ = 0;
    hexagramTimer_->setEnabled(true);
    // The last step on purpose: no member is used after the box, so a window closed meanwhile does
    // no harm here.
    if (otherError)
        services_.dialogs.messageBox(UnexpectedErrorMessage(otherError), Box::OkOnly, "注意");
}

void TarotWindow::hexagramTick() {
    // The tick number is taken before it is raised, so the first call asks about tick 0. The final
    // tick is counted too, and cardTouched passes the total to MayShowMeaning.
    const HexagramTick t = HexagramTickAfter(animationTicks_);
    if (t.toggleDrawing)
        hexagram_->setHidden(!hexagram_->isHidden());
    if (t.playChorus)
        play("CHORUS2.WAV", SoundWait::No);
    ++animationTicks_;
    if (!t.finished)
        return;
    hexagramTimer_->setEnabled(false);
    prompt_->setText(PromptText(turnMode_));
    // The prompt begins green, so the first blink turns it black and the second green again.
    promptGreen_ = true;
    SetTextColour(prompt_, Green);
    prompt_->show();
    promptTimer_->setEnabled(true);
    // A colour chosen from now on changes mode_ only; the cards on the table keep dealtMode_.
    colourMenu_->menuAction()->setEnabled(true);
    for (QLabel* c : captions_)
        c->show();
    explanation_->show();
}

void TarotWindow::promptTick() {
    if (!PromptKeepsBlinking(turnMode_, turnedCount_)) {
        promptTimer_->setEnabled(false); // the prompt keeps its last text and colour
        return;
    }
    prompt_->setText(PromptText(turnMode_));
    promptGreen_ = !promptGreen_;
    SetTextColour(prompt_, promptGreen_ ? Green : Qt::black);
}

void TarotWindow::cardClicked(int position) {
    if (!clickable_.at(static_cast<std::size_t>(position)))
        return;
    // The clicked position becomes the size of the first part: a click on card 8 parts the deck
    // into 1 to 8 and 9 to 22.
    if (phase_ == ReadingPhase::WaitingForCut) {
        cutDeck(position);
        return;
    }
    if (phase_ != ReadingPhase::SpreadLaidOut || turnMode_ != TurnMode::User)
        return;
    play("CARD04.WAV", SoundWait::Yes);
    // A reference, so that setting turned below changes the deck itself.
    DeckEntry& entry = deck_[position];
    const std::string name = CardFaceName(entry.card, entry.orientation);
    const CardPicture face = loadCard(name);
    if (face.picture.isNull()) {
        reportCardProblem(face, name); // it stays face down and can be clicked again
        return;
    }
    showCardPicture(position, face.picture);
    // A card can be clicked again after it is turned; the picture is simply set once more.
    // Counting only the first time keeps turnedCount_ the number of different cards turned, which
    // the blinking rule relies on.
    if (!entry.turned) {
        entry.turned = true;
        ++turnedCount_;
    }
}

void TarotWindow::cardTouched(int position) {
    // Runs on every pointer move over a card, so the rule is also told whether a meaning is
    // already shown. Discarded cards have no place and show none.
    const DeckEntry& entry = deck_[position];
    if (!SpreadPlaceOf(position) ||
        !MayShowMeaning(phase_, animationTicks_, turnMode_, entry.turned, meaningShown_))
        return;
    const QColor colour = entry.orientation == Orientation::Upright ? Green : Cyan;
    SetTextColour(orientationBox_, colour);
    SetTextColour(meaningBox_, colour);
    const CardText text = CardTextFor(entry.card, entry.orientation);
    nameBox_->setText(QString::fromStdString(text.name));
    orientationBox_->setText(QString::fromStdString(text.orientation));
    meaningBox_->showText(QString::fromStdString(text.meaning));
    // Shown before the sound, because play repaints first and then blocks; the text is thus
    // readable while the sound lasts.
    for (QLabel* box : meaningBoxes())
        box->show();
    play("CARD03.WAV", SoundWait::Yes);
    meaningShown_ = true;
}

std::array<QLabel*, 3> TarotWindow::meaningBoxes() const {
    return {orientationBox_, nameBox_, meaningBox_};
}

void TarotWindow::clearMeaning() {
    // Table and captions call this on each pointer move, so it returns early when there is nothing
    // to hide.
    if (!meaningShown_ && orientationBox_->isHidden())
        return;
    for (QLabel* box : meaningBoxes())
        box->hide();
    meaningShown_ = false;
}

// --- card colours ---

void TarotWindow::chooseColour(ColourItem item) {
    play("CARD01.WAV", SoundWait::Yes);
    // Only computes the new choice; ticks_ and mode_ stay as they were until the warning, if there
    // is one, has been closed.
    const ColourChoice c = Choose(item, ticks_, colourCount_);
    if (c.warnHighOnFewColours) {
        const QPointer<TarotWindow> self(this);
        services_.dialogs.messageBox(FewColoursWarning(colourCount_), Box::OkOnly | Box::Question,
                                     "確認");
        if (gone(self))
            return;
    }
    ticks_ = c.ticks;
    mode_ = c.mode;
    showColourTicks();
}

void TarotWindow::showColourTicks() {
    // setChecked does not emit triggered, so this cannot call chooseColour again.
    autoItem_->setChecked(ticks_.automatic);
    lowItem_->setChecked(ticks_.low);
    highItem_->setChecked(ticks_.high);
}

void TarotWindow::exitWindow() {
    play("CARD04.WAV", SoundWait::Yes);
    // Unloading ends this window's work, so nothing may follow it here.
    forms().unload(formName());
}

// --- cards ---

TarotWindow::CardPicture TarotWindow::loadCard(const std::string& name) {
    // Three results are possible: a picture, missing, or an error code for a file that exists but
    // gives no picture. Callers test the picture first.
    CardPicture p;
    const std::string file = CardFile(dealtMode_, name);
    const std::string path = services_.state.ProgramDir + file;
    std::error_code ec;
    // With an error code passed in, exists does not throw; a check that fails returns false and
    // counts as missing.
    if (!std::filesystem::exists(path, ec)) {
        p.missing = true;
        return p;
    }
    p.picture = pictures_.load(file);
    // errno is valid only straight after access has failed. A file that can be read but yields no
    // picture gets InvalidPictureError instead.
    if (p.picture.isNull())
        p.error = ::access(path.c_str(), R_OK) != 0 ? FileErrorCode(errno) : InvalidPictureError;
    return p;
}

void TarotWindow::reportCardProblem(const CardPicture& p, const std::string& name) {
    // Both callers return directly after this box, which is why they need no gone() check.
    services_.dialogs.messageBox(p.missing ? MissingCardMessage(name)
                                           : UnexpectedErrorMessage(p.error),
                                 Box::OkOnly, "注意");
}

PictureBox* TarotWindow::makeCard(int position) {
    // The table owns the card as its Qt parent. position is captured by value, since the handlers
    // run long after this call.
    auto* c = new PictureBox(table_);
    c->setObjectName(QString("Card%1").arg(position));
    auto* mouse = new MouseTarget(c);
    mouse->onRelease = [this, position](Qt::MouseButton b) {
        if (b == Qt::LeftButton)
            cardClicked(position);
    };
    mouse->onMove = [this, position] { cardTouched(position); };
    mouse->trackMoves();
    cards_.at(static_cast<std::size_t>(position)) = c;
    return c;
}

void TarotWindow::showCardPicture(int position, const Picture& picture) {
    PictureBox* c = card(position);
    c->setPicture(picture);
    c->resize(picture.size());
}

// The card must exist already; only dealCards makes cards, before it first moves them.
void TarotWindow::moveCard(int position, TwipsPoint to) {
    MoveTwips(card(position), to.left, to.top);
}

void TarotWindow::setCardClickable(int position, bool on) {
    // The flag and the widget attribute change together: the attribute steers where mouse events
    // go, and cardClicked checks the flag once more.
    clickable_.at(static_cast<std::size_t>(position)) = on;
    // A card that takes no clicks lets the pointer through to the table, as a disabled one.
    card(position)->setAttribute(Qt::WA_TransparentForMouseEvents, !on);
}

void TarotWindow::drawNow() {
    QEvent update(QEvent::UpdateRequest); // paints what changed, and only that
    // sendEvent delivers at once and handles nothing else, so no click or timer tick can slip in
    // between two steps of an animation.
    QCoreApplication::sendEvent(this, &update);
}

void TarotWindow::play(const char* fileName, SoundWait wait) {
    // The repaint happens even with voice output off, when the sound call returns immediately.
    if (wait == SoundWait::Yes)
        drawNow();
    PlayTarotSound(services_, fileName, wait);
}

void TarotWindow::enableReadingControls(bool start, bool exit) {
    // Button and menu item for the same action are switched as a pair, so neither offers what the
    // other refuses.
    fortuneButton_->setEnabled(start);
    fortuneItem_->setEnabled(start);
    exitButton_->setEnabled(exit);
    exitItem_->setEnabled(exit);
}

} // namespace lumika
