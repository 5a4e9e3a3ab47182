// The tarot window on the offscreen platform with fake ports and virtual time: opening, the
// whole reading with its moves and sounds, turning the cards, the meaning on touch, missing
// pictures, the card-colour menu and closing.

#include "core/settings_store.h"
#include "named_child.h"
#include "service_rig.h"
#include "tarot/card_files.h"
#include "tarot/card_texts.h"
#include "tarot/spread_places.h"
#include "tarot/tarot_forms.h"
#include "tarot/tarot_window.h"
#include "temp_dir.h"
#include "ui/drawn_title_bar.h"
#include "ui/fonts.h"
#include "ui/window_ops.h"

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

using namespace lumika;
using namespace lumika::testing;

namespace {

// Layout constants are kept in twips, while widget positions are in pixels. Expected places go
// through this conversion before they are compared with pos(), left becoming x and top becoming y.
QPoint Pixels(TwipsPoint p) {
    return {PixelsX(p.left), PixelsY(p.top)};
}

// The deal every test uses unless it says otherwise: every swap with position 1 (so position 1
// holds card 22 and position k card k − 1), odd positions upright, scatter in the middle.
std::deque<double> KnownDeal() {
    // The first 22 values choose the swaps. With each swap against position 1, position 2 receives
    // card 1, position 3 receives card 2, and so on, until card 22 is left at position 1.
    std::deque<double> v(22, 0.0);
    // The second 22 values choose the orientations: 0.0 for odd k gives upright, 0.99 for even k
    // gives reversed. The deal uses up these 44 values, so a later scatter finds none left.
    for (int k = 1; k <= 22; ++k)
        v.push_back(k % 2 ? 0.0 : 0.99);
    return v;
}

// The inverse of the swaps in KnownDeal: position 1 gives 22, position 7 gives 6, position 19
// gives 18. It holds only while a test deals from KnownDeal.
int CardAt(int position) {
    return position == 1 ? 22 : position - 1;
}
// Mirrors the second half of KnownDeal, so the two have to change together. Position 7 is upright
// and position 8 reversed.
Orientation OrientationAt(int position) {
    return position % 2 ? Orientation::Upright : Orientation::Reversed;
}

// A complete program folder with generated pictures, plus helpers that drive the window as a user
// would. Its onSync callback captures `this`, so the object has to stay where it was built; the
// uncopyable TempDir member sees to that.
struct Tarot : ServiceRig {
    TempDir home;
    // Built from home.path(), so `home` has to stay declared above it. Members are destroyed in
    // reverse order, so the forms and the pictures go before the folder is removed.
    PictureStore pictures{home.path()};
    Forms forms;
    // Called with the file name of each waiting sound, while it "plays".
    std::function<void(const std::string&)> onWaitingSound;

    // The order matters: the pictures and the settings file are on disk first, then the program
    // folder is set and the settings are read, and the forms are defined last on the finished
    // state. An empty `ini` leaves the folder without a settings file, so the defaults apply.
    explicit Tarot(const std::string& ini = "", int depth = 24) {
        InstallFontSubstitutions();
        for (const char* set : {"L", "H"}) {
            // The hue grows by 8 for each of the 44 faces of a set, from 8 to 352. It never wraps
            // at 360, so no two faces within a set share a colour and a wrongly chosen card shows
            // up.
            int hue = 0;
            save(std::string(set) + "CARD0.BMP", QColor(20, 20, 90));
            for (int n = 1; n <= 22; ++n)
                for (Orientation o : {Orientation::Upright, Orientation::Reversed})
                    save(set + CardFaceName(n, o), QColor::fromHsv((hue += 8) % 360, 180, 230));
        }
        // The size equals the one expected of Picture1 in the opening test, 476 by 370 pixels.
        QImage table(476, 370, QImage::Format_RGB32);
        table.fill(QColor(60, 30, 110));
        table.save(QString::fromStdString(home.file("TAROT_TABLE.BMP")));
        // Has to be written before LoadSettings below, which would otherwise see only the
        // defaults.
        if (!ini.empty())
            home.write("LUMIKAP.INI", ini);
        SetProgramDir(state, home.path());
        LoadSettings(state);
        // The colour depth the fake screen reports. With the automatic tick it decides the card
        // set: 8 gives the low set, 24 the high one.
        system.depth = depth;
        random.values = KnownDeal();
        // Goes through onWaitingSound so that a test can set or replace its callback after
        // construction. The folder is cut off the path; without a "/" npos + 1 wraps to 0 and the
        // whole string is passed. The emptiness check is needed because calling an empty
        // std::function throws.
        sound.onSync = [this](const std::string& path) {
            if (onWaitingSound)
                onWaitingSound(path.substr(path.find_last_of('/') + 1));
        };
        DefineTarotForms(forms, services, pictures);
    }

    // Also used in the middle of a test to put a removed picture back. The format is named
    // outright, so it does not depend on the file's suffix.
    void save(const std::string& name, QColor colour) const {
        QImage image(40, 60, QImage::Format_RGB32);
        image.fill(colour);
        image.save(QString::fromStdString(home.file(name)), "BMP");
    }
    void remove(const std::string& name) const { std::filesystem::remove(home.file(name)); }

    TarotWindow* open() { return static_cast<TarotWindow*>(forms.show(TarotWindow::Name)); }
    // Looked up on each call instead of being kept, so the helpers below follow a window that was
    // closed and opened again.
    TarotWindow* window() const { return forms.find<TarotWindow>(TarotWindow::Name); }
    template <class W = QWidget> W* child(const char* name) const {
        return NamedChild<W>(window(), name);
    }
    QAction* item(const char* name) const { return child<QAction>(name); }
    QLabel* label(const char* name) const { return child<QLabel>(name); }
    // Asks isHidden() and not isVisible(): it reports the control's own state, whatever that of
    // its parents. The name has to exist, since the result of child() is used directly.
    bool shown(const char* name) const { return !child(name)->isHidden(); }

    // The click runs the whole dealing before it returns: sounds and waits are fakes, so
    // afterwards the window already waits for the cut. A disabled button ignores click().
    void start() { child<QPushButton>("Command1")->click(); }

    // Real pointer events through the window, so that cards that take no clicks let them by.
    QPoint inWindow(QWidget* w) const { return w->mapTo(window(), w->rect().center()); }
    // Sent to the window's QWindow and not to the widget, so Qt itself decides which widget lies
    // under the point.
    void click(QWidget* w) const {
        QTest::mouseClick(window()->windowHandle(), Qt::LeftButton, {}, inWindow(w));
    }
    void pointAt(QWidget* w) const { QTest::mouseMove(window()->windowHandle(), inWindow(w)); }
    // The point (4, 366) lies in the lower left corner of the 476 by 370 table, 4 pixels from the
    // left and from the bottom, where neither card nor caption is expected.
    void pointAtTable() const {
        QWidget* table = child("Picture1");
        QTest::mouseMove(window()->windowHandle(), table->mapTo(window(), QPoint(4, 366)));
    }
    // Cards in a row overlap: the left edge of each is its own.
    void clickCard(int k) const {
        // Aims 3 pixels in from the left edge at half height. The centre of a card in a row may be
        // covered by its neighbour, which would then take the click.
        QWidget* c = window()->card(k);
        QTest::mouseClick(window()->windowHandle(), Qt::LeftButton, {},
                          c->mapTo(window(), QPoint(3, c->height() / 2)));
    }

    // Starts, cuts at `cut` and answers the turn question; the hexagram is then drawn.
    void readUpToTheSpread(int cut = 5, int answer = Box::Yes) {
        // The answer has to be queued before the card is clicked: that click runs through the
        // gathering, the question and the laying out of the spread before it returns.
        start();
        dialogs.boxAnswers.push_back(answer);
        clickCard(cut);
    }
    // 31 steps of 100 ms. Odd steps show the hexagram and even ones hide it, so the 31st, at 3100
    // ms, leaves it standing and brings the prompt and captions.
    void drawHexagram() { scheduler.advance(31 * 100); }

    // The picture expected at a position, not for a card number: face(7) loads HCARD6A.BMP,
    // because position 7 holds card 6 upright.
    Picture face(int position, const char* set = "H") {
        return pictures.load(set + CardFaceName(CardAt(position), OrientationAt(position)));
    }
    Picture back(const char* set = "H") { return pictures.load(set + CardBackName()); }
    int count(const std::string& entry) const {
        return static_cast<int>(std::count(sound.played.begin(), sound.played.end(), entry));
    }
    // Builds an entry as the fake sound records it: the way of playing, a colon and the full path.
    // No separator is added, so ProgramDir has to end in "/".
    std::string sync(const char* name) const { return "sync:" + state.ProgramDir + name; }
    std::string async(const char* name) const { return "async:" + state.ProgramDir + name; }

    // Delivers pending deleteLater() requests. Qt otherwise holds them until control returns to an
    // event loop, and these tests run none, so a closed window would linger.
    static void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

// One case: the stored settings and the screen depth going in, the menu ticks and the card set in
// use coming out. Ticks and mode are separate because the automatic tick can lead to either set.
struct Opening {
    const char* ini;
    int depth;
    ColourTicks ticks;
    ColourMode mode;
};

class OpensWithTheStoredColourChoice : public ::testing::TestWithParam<Opening> {};

TEST_P(OpensWithTheStoredColourChoice, AndTheIntroduction) {
    Tarot t(GetParam().ini, GetParam().depth);
    TarotWindow* w = t.open();
    EXPECT_EQ(w->windowTitle().toStdString(), "タロットカード占い  ☆ 六芒星スプレッド ☆");
    EXPECT_EQ(t.child("Picture1")->size(), QSize(476, 370));
    EXPECT_TRUE(t.shown("Introduction"));
    EXPECT_TRUE(t.label("Introduction")->text().startsWith("六芒星スプレッド\n\n\n２２枚"));
    EXPECT_EQ(w->colourTicks(), GetParam().ticks);
    EXPECT_EQ(t.item("COLOR_AUTO")->isChecked(), GetParam().ticks.automatic);
    EXPECT_EQ(t.item("COLOR_LOW")->isChecked(), GetParam().ticks.low);
    EXPECT_EQ(t.item("COLOR_HI")->isChecked(), GetParam().ticks.high);
    EXPECT_EQ(w->colourMode(), GetParam().mode);
    // The cards are created by the dealing, so an opened window has none yet and card() gives
    // null.
    EXPECT_EQ(w->card(1), nullptr);
}

TEST(TarotWindow, StaysAboveLikeTheCharacterWindowItOpensFrom) {
    Tarot t("", 8);
    TarotWindow* w = t.open();
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(w->isVisible());
}

TEST(TarotWindow, ItsCaptionHasAMinimiseAndACloseButtonAndNoMaximise) {
    // The caption is drawn by the window itself, so no window manager adds a maximise button
    // to this window of one size.
    Tarot t("", 8);
    TarotWindow* w = t.open();
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    // Equal minimum and maximum sizes are how Qt expresses a window that cannot be resized.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_EQ(DrawnTitleHeight(w), DrawnTitleBar::Height);
    EXPECT_NE(w->findChild<QWidget*>("MinimiseButton"), nullptr);
    EXPECT_NE(w->findChild<QWidget*>("CloseButton"), nullptr);
    // The table starts right under the drawn caption and the menu bar, so its top in window
    // coordinates is the sum of their heights.
    EXPECT_EQ(t.child("Picture1")->mapTo(w, QPoint()).y(),
              DrawnTitleBar::Height + t.child("MenuBar")->height());
}

// Without settings the choice is automatic and follows the depth. A stored choice overrides the
// depth in both directions: high at 8, low at 24. COLOR_LOW=1 shows that a value other than -1
// counts as ticked too, and the last case that COLOR_OUT wins when COLOR_HI is set as well.
INSTANTIATE_TEST_SUITE_P(Tarot, OpensWithTheStoredColourChoice,
                         ::testing::Values(Opening{"", 8, {true, false, false}, ColourMode::Low},
                                           Opening{"", 24, {true, false, false}, ColourMode::High},
                                           Opening{"[TAROT_DATA]\nCOLOR_OUT=0\nCOLOR_HI=-1\n",
                                                   8,
                                                   {false, false, true},
                                                   ColourMode::High},
                                           Opening{"[TAROT_DATA]\nCOLOR_OUT=0\nCOLOR_LOW=1\n",
                                                   24,
                                                   {false, true, false},
                                                   ColourMode::Low},
                                           Opening{"[TAROT_DATA]\nCOLOR_OUT=-1\nCOLOR_HI=-1\n",
                                                   24,
                                                   {true, false, false},
                                                   ColourMode::High}));

TEST(TarotReading, DealsInARowGathersScattersTwiceAndWaitsForTheCut) {
    Tarot t;
    t.open();
    std::vector<std::map<int, QPoint>> atEachSound;
    // Each waiting CARD01.WAV marks one card move, so a snapshot of the 22 positions is taken at
    // each. The dealing itself plays the sound without waiting and leaves no snapshot.
    t.onWaitingSound = [&](const std::string& name) {
        if (name != "CARD01.WAV")
            return;
        std::map<int, QPoint> at;
        for (int k = 1; k <= 22; ++k)
            at[k] = t.window()->card(k)->pos();
        atEachSound.push_back(at);
    };
    t.start();
    TarotWindow* w = t.window();

    // Stops the test here if too little was played, since entries 0 to 22 are indexed below: the
    // opening chorus and one sound for each card dealt.
    ASSERT_GE(t.sound.played.size(), 23u);
    EXPECT_EQ(t.sound.played[0], t.sync("CHORUS1.WAV"));
    for (int i = 1; i <= 22; ++i)
        EXPECT_EQ(t.sound.played[static_cast<std::size_t>(i)], t.async("CARD01.WAV"));
    // 22 moves gather the cards, 44 make two scatters of 22, and 22 lay the row. Snapshot 21 is
    // therefore the last of the gathering and snapshot 22 the first of the scattering.
    ASSERT_EQ(atEachSound.size(), 22u + 44u + 22u);
    for (int k = 1; k <= 22; ++k)
        EXPECT_EQ(atEachSound[21][k], Pixels(DealPilePlace)) << k;
    // The first scatter starts with the last card; no random values are left, so 0.5 each.
    EXPECT_EQ(atEachSound[22][22], Pixels(ScatterPlace(0.5, 0.5, 7140, 5550)));
    // Card 1 has not moved yet while card 22 is already scattered, which fixes the order from last
    // to first. The 7140 by 5550 passed above is the table in twips at 15 to the pixel: 476 * 15
    // and 370 * 15.
    EXPECT_EQ(atEachSound[22][1], Pixels(DealPilePlace));

    EXPECT_EQ(w->phase(), ReadingPhase::WaitingForCut);
    for (int k = 1; k <= 22; ++k) {
        EXPECT_EQ(w->card(k)->pos(), Pixels(DealRowPlace(k))) << k;
        EXPECT_EQ(w->card(k)->picture(), t.back()) << k;
    }
    EXPECT_FALSE(t.shown("Introduction"));
    EXPECT_TRUE(t.shown("CutHint"));
    EXPECT_TRUE(t.shown("CutInstructions"));
    // During a reading neither the button nor the menu can start another one and the colours
    // cannot be changed, but leaving stays possible.
    EXPECT_FALSE(t.child("Command1")->isEnabled());
    EXPECT_FALSE(t.item("SAFURU")->isEnabled());
    EXPECT_TRUE(t.child("Command2")->isEnabled());
    EXPECT_TRUE(t.item("EXIT_MENU")->isEnabled());
    EXPECT_FALSE(t.child<QMenu>("COLOR_MENU")->menuAction()->isEnabled());
}

class CutAt : public ::testing::TestWithParam<int> {};

TEST_P(CutAt, MovesTheCardsAfterTheCutDownThenGathersThemWithoutChangingTheDeck) {
    const int cut = GetParam();
    Tarot t;
    t.open();
    t.start();
    // A copy taken before the cut, compared card by card at the end: the cut moves pictures about
    // but must leave the deck's order and orientations alone.
    const TarotDeck before = t.window()->deck();
    const std::size_t soundsBefore = t.sound.played.size();
    std::vector<std::map<int, QPoint>> atEachSound;
    bool asked = false;
    // Records until the turn question has been asked. The flag is set after the snapshot is
    // stored, so one taken just after the question can still be included; hence the check below
    // for at least, not exactly, down + 22.
    t.onWaitingSound = [&](const std::string& name) {
        if (name != "CARD01.WAV" || asked)
            return;
        std::map<int, QPoint> at;
        for (int k = 1; k <= 22; ++k)
            at[k] = t.window()->card(k)->pos();
        atEachSound.push_back(at);
        asked = !t.dialogs.asked.empty();
    };
    t.dialogs.boxAnswers.push_back(Box::Yes);
    t.clickCard(cut);

    ASSERT_GT(t.sound.played.size(), soundsBefore);
    EXPECT_EQ(t.sound.played[soundsBefore], t.sync("CARD04.WAV"));
    // A cut at 5 moves the 17 cards 6 to 22 down, a cut at 22 moves none.
    const int down = 22 - cut;
    ASSERT_GE(atEachSound.size(), static_cast<std::size_t>(down + 22));
    for (int i = 0; i < down + 22; ++i)
        for (int k = 1; k <= 22; ++k) {
            // The cards that have reached their new place by sound i. With a cut at 5, i = 0
            // covers cards 1 to 6, the first five counting as placed from the start, and i = 16
            // covers all 22. From i = 17 the gathering begins with card 1 and ends with card 22 at
            // i = 38.
            const bool moved = i < down ? k <= cut + i + 1 : k <= i - down + 1;
            const QPoint want =
                i < down ? (moved ? Pixels(CutRowPlace(k, cut)) : Pixels(DealRowPlace(k)))
                         : (moved ? Pixels(CutPilePlace) : Pixels(CutRowPlace(k, cut)));
            EXPECT_EQ(atEachSound[static_cast<std::size_t>(i)][k], want)
                << "sound " << i << " card " << k;
        }
    for (int k = 1; k <= 22; ++k) {
        EXPECT_EQ(t.window()->deck()[k].card, before[k].card);
        EXPECT_EQ(t.window()->deck()[k].orientation, before[k].orientation);
    }
    EXPECT_FALSE(t.shown("CutHint"));
    // Exactly one box: the turn question was reached and no error message came along with it.
    ASSERT_EQ(t.dialogs.asked.size(), 1u);
    EXPECT_EQ(t.dialogs.asked[0].text, "私がカードをお捲りいたしますか？");
    EXPECT_EQ(t.dialogs.asked[0].title, "確認");
    EXPECT_EQ(t.dialogs.asked[0].style, Box::YesNo | Box::Question);
}

// The two ends and a cut in between: 21, 17 and 0 cards move down.
INSTANTIATE_TEST_SUITE_P(Tarot, CutAt, ::testing::Values(1, 5, 22));

TEST(TarotReading, CutAtTheLastCardMovesNoCardDown) {
    Tarot t;
    t.open();
    t.start();
    bool anyDown = false;
    // Positions are looked at during the sounds, because the lower row is gathered again before
    // clickCard returns. The flag only ever goes to true, so one sighting at 2000 twips is enough
    // to fail.
    t.onWaitingSound = [&](const std::string&) {
        for (int k = 1; k <= 22; ++k)
            anyDown |= t.window()->card(k)->y() == PixelsY(2000);
    };
    t.dialogs.boxAnswers.push_back(Box::Yes);
    t.clickCard(22);
    EXPECT_FALSE(anyDown);
}

TEST(TarotReading, ProgramTurnsEverySpreadCardToTheFaceOfItsOrientation) {
    Tarot t;
    t.open();
    t.readUpToTheSpread(5, Box::Yes);
    TarotWindow* w = t.window();
    EXPECT_EQ(w->phase(), ReadingPhase::SpreadLaidOut);
    EXPECT_EQ(w->turnMode(), TurnMode::Program);
    for (int k = 1; k <= 22; ++k) {
        // Positions outside the spread give null here; their cards have to end on the last discard
        // place, face down.
        if (const SpreadPlace* p = SpreadPlaceOf(k)) {
            EXPECT_EQ(w->card(k)->pos(), Pixels(p->place)) << k;
            EXPECT_EQ(w->card(k)->picture(), t.face(k)) << k;
        } else {
            EXPECT_EQ(w->card(k)->pos(), Pixels(DiscardSteps[1])) << k;
            EXPECT_EQ(w->card(k)->picture(), t.back()) << k;
        }
    }
    // Upright uses the A picture, reversed the B picture.
    EXPECT_EQ(w->card(7)->picture(), t.pictures.load("HCARD6A.BMP"));
    EXPECT_EQ(w->card(8)->picture(), t.pictures.load("HCARD7B.BMP"));
    // One waiting CARD02.WAV for each of the seven cards of the spread.
    EXPECT_EQ(t.count(t.sync("CARD02.WAV")), 7);
    EXPECT_EQ(t.dialogs.asked.size(), 1u); // nothing went wrong
}

TEST(TarotReading, HexagramBlinksThenStaysWithPromptCaptionsAndExplanation) {
    Tarot t;
    t.open();
    t.readUpToTheSpread();
    EXPECT_FALSE(t.shown("Hexagram"));
    // The first step shows the hexagram and the second hides it, with the menu still off. The 29
    // steps after that make 31 in all, where the blinking ends.
    t.scheduler.advance(100);
    EXPECT_TRUE(t.shown("Hexagram"));
    EXPECT_EQ(t.count(t.async("CHORUS2.WAV")), 1);
    t.scheduler.advance(100);
    EXPECT_FALSE(t.shown("Hexagram"));
    EXPECT_FALSE(t.shown("Prompt"));
    EXPECT_FALSE(t.child<QMenu>("COLOR_MENU")->menuAction()->isEnabled());
    t.scheduler.advance(29 * 100);
    EXPECT_TRUE(t.shown("Hexagram"));
    EXPECT_TRUE(t.shown("Prompt"));
    EXPECT_EQ(t.label("Prompt")->text().toStdString(), "カードをマウスで触って見てね。");
    EXPECT_TRUE(t.shown("Explanation"));
    for (const SpreadPlace& p : SpreadPlaces())
        EXPECT_TRUE(t.shown(("Place" + std::to_string(p.position)).c_str())) << p.position;
    EXPECT_TRUE(t.child<QMenu>("COLOR_MENU")->menuAction()->isEnabled());
    EXPECT_FALSE(t.child("Command1")->isEnabled());
    // Still one: the chorus belongs to the start of the blinking and is not repeated with each
    // step.
    EXPECT_EQ(t.count(t.async("CHORUS2.WAV")), 1);

    // The prompt blinks green and black every second; the hexagram stays.
    const QColor first = t.label("Prompt")->palette().color(QPalette::WindowText);
    t.scheduler.advance(1000);
    const QColor second = t.label("Prompt")->palette().color(QPalette::WindowText);
    t.scheduler.advance(1000);
    EXPECT_NE(first, second);
    EXPECT_EQ(t.label("Prompt")->palette().color(QPalette::WindowText), first);
    // Which of the two colours comes first is left open; only the pair and the alternation are
    // fixed.
    EXPECT_TRUE((first == QColor(0, 255, 0) && second == Qt::black) ||
                (first == Qt::black && second == QColor(0, 255, 0)));
    EXPECT_TRUE(t.shown("Hexagram"));
}

TEST(TarotReading, TouchedCardShowsItsMeaningUntilThePointerLeavesTheCards) {
    Tarot t;
    t.open();
    t.readUpToTheSpread();
    TarotWindow* w = t.window();
    // The cards already lie face up here, so only the undrawn hexagram holds the meaning back.
    t.pointAt(w->card(7));
    EXPECT_FALSE(t.shown("Meaning")) << "not before the hexagram is drawn";
    t.drawHexagram();

    t.pointAt(w->card(8)); // card 7 reversed
    ASSERT_TRUE(t.shown("Meaning"));
    EXPECT_TRUE(t.shown("Orientation"));
    EXPECT_TRUE(t.shown("CardName"));
    const CardText eight = CardTextFor(7, Orientation::Reversed);
    EXPECT_EQ(t.label("CardName")->text().toStdString(), eight.name);
    EXPECT_EQ(t.label("Orientation")->text().toStdString(), eight.orientation);
    EXPECT_EQ(t.label("Meaning")->text().toStdString(), eight.meaning);
    // Cyan belongs to a reversed card; the upright card further down has to be green.
    EXPECT_EQ(t.label("Meaning")->palette().color(QPalette::WindowText), QColor(0, 255, 255));
    EXPECT_EQ(t.label("Orientation")->palette().color(QPalette::WindowText), QColor(0, 255, 255));
    EXPECT_EQ(t.sound.played.back(), t.sync("CARD03.WAV"));
    EXPECT_TRUE(w->meaningShown());

    // The count is compared after moving on to card 19, to prove that the second card neither
    // replaces the text nor chimes.
    const int chimes = t.count(t.sync("CARD03.WAV"));
    t.pointAt(w->card(19)); // straight from card to card: the first meaning stays
    EXPECT_EQ(t.label("CardName")->text().toStdString(), eight.name);
    EXPECT_EQ(t.count(t.sync("CARD03.WAV")), chimes);

    // The pointer has to leave the cards before another one can show its meaning.
    t.pointAtTable();
    EXPECT_FALSE(t.shown("Meaning"));
    EXPECT_FALSE(t.shown("CardName"));
    EXPECT_FALSE(w->meaningShown());

    t.pointAt(w->card(19)); // card 18 upright
    EXPECT_EQ(t.label("CardName")->text().toStdString(),
              CardTextFor(18, Orientation::Upright).name);
    EXPECT_EQ(t.label("Meaning")->palette().color(QPalette::WindowText), QColor(0, 255, 0));

    t.pointAt(t.child("Place16")); // a place caption clears it too
    EXPECT_FALSE(t.shown("Meaning"));

    t.pointAt(w->card(2)); // a card of the discard pile is table to the pointer
    EXPECT_FALSE(t.shown("Meaning"));
}

TEST(TarotReading, UserTurnsCardsOneClickEachAndThePromptStopsAfterTheSeventh) {
    Tarot t;
    t.open();
    t.readUpToTheSpread(5, Box::No);
    TarotWindow* w = t.window();
    EXPECT_EQ(w->turnMode(), TurnMode::User);
    for (const SpreadPlace& p : SpreadPlaces())
        EXPECT_EQ(w->card(p.position)->picture(), t.back()) << p.position;
    t.drawHexagram();
    EXPECT_EQ(t.label("Prompt")->text().toStdString(), "カードをマウスでクリックして下さい。");

    t.pointAt(w->card(9));
    EXPECT_FALSE(t.shown("Meaning")) << "face down";
    t.clickCard(9);
    EXPECT_EQ(t.sound.played.back(), t.sync("CARD04.WAV"));
    EXPECT_EQ(w->card(9)->picture(), t.face(9));
    EXPECT_EQ(w->turnedCount(), 1);
    // A second click on a turned card must not count, or the prompt would stop blinking before
    // seven cards are open.
    t.clickCard(9);
    EXPECT_EQ(w->turnedCount(), 1);
    // Moves away and back so that the pointer enters the card anew, now that it is face up.
    t.pointAtTable();
    t.pointAt(w->card(9));
    EXPECT_TRUE(t.shown("Meaning"));

    // Goes over card 9 again although it is open; the count still has to end at 7.
    for (const SpreadPlace& p : SpreadPlaces())
        t.clickCard(p.position);
    EXPECT_EQ(w->turnedCount(), 7);
    t.clickCard(3); // the discard pile takes no clicks
    EXPECT_EQ(w->card(3)->picture(), t.back());

    // One second passes before the colour is taken, leaving room for a last change; from then on
    // it has to stay the same for three more.
    t.scheduler.advance(1000);
    const QColor stays = t.label("Prompt")->palette().color(QPalette::WindowText);
    for (int s = 0; s < 3; ++s) {
        t.scheduler.advance(1000);
        EXPECT_EQ(t.label("Prompt")->palette().color(QPalette::WindowText), stays);
    }
}

TEST(TarotReading, WithVoiceOffTheWholeReadingIsSilent) {
    // TS4=0 under [pach] is the setting that switches the voice off. The reading has to run to its
    // end all the same, including the click on the exit button.
    Tarot t("[pach]\nTS4=0\n");
    t.open();
    t.readUpToTheSpread();
    t.drawHexagram();
    t.pointAt(t.window()->card(7));
    EXPECT_TRUE(t.shown("Meaning"));
    t.child<QPushButton>("Command2")->click();
    EXPECT_TRUE(t.sound.played.empty());
    EXPECT_FALSE(t.forms.isLoaded(TarotWindow::Name));
}

TEST(TarotReading, MissingBackEndsTheDealingWithTheButtonsStillOff) {
    Tarot t;
    // Removed before the window opens. The message names CARD0.BMP without the letter of the set.
    t.remove("HCARD0.BMP");
    t.open();
    t.start();
    ASSERT_EQ(t.dialogs.asked.size(), 1u);
    EXPECT_EQ(t.dialogs.asked[0].text, "カードファィル CARD0.BMP がありません。");
    EXPECT_EQ(t.dialogs.asked[0].title, "注意");
    EXPECT_EQ(t.window()->card(1), nullptr);
    // The dealing breaks off before a card is created and the phase stays at Dealing, which keeps
    // the buttons and the exit menu off.
    EXPECT_EQ(t.window()->phase(), ReadingPhase::Dealing);
    EXPECT_FALSE(t.child("Command1")->isEnabled());
    EXPECT_FALSE(t.child("Command2")->isEnabled());
    EXPECT_FALSE(t.item("EXIT_MENU")->isEnabled());
}

TEST(TarotReading, MissingFaceIsToldAndItsCardKeepsItsBack) {
    Tarot t;
    t.remove("HCARD18A.BMP"); // the centre card
    t.open();
    t.readUpToTheSpread(5, Box::Yes);
    // Box 0 is the turn question, box 1 the message about the missing file. Card 18 lies at
    // position 19, which is odd, hence upright and the A picture.
    ASSERT_EQ(t.dialogs.asked.size(), 2u);
    EXPECT_EQ(t.dialogs.asked[1].text, "カードファィル CARD18A.BMP がありません。");
    EXPECT_EQ(t.dialogs.asked[1].title, "注意");
    EXPECT_EQ(t.window()->card(19)->picture(), t.back());
    EXPECT_EQ(t.window()->card(19)->pos(), Pixels(SpreadPlaceOf(19)->place));
    EXPECT_EQ(t.window()->card(18)->picture(), t.face(18));
    // A missing face does not end the reading: the hexagram and the prompt still follow.
    t.drawHexagram();
    EXPECT_TRUE(t.shown("Prompt"));
}

TEST(TarotReading, UnshowablePictureIsToldOnceTheSpreadIsLaidOut) {
    Tarot t;
    // The file is there but cannot be decoded, which is a different case from a missing one. Card
    // 7 reversed lies at position 8.
    t.home.write("HCARD7B.BMP", "not a picture");
    t.open();
    t.readUpToTheSpread(5, Box::Yes);
    ASSERT_EQ(t.dialogs.asked.size(), 2u);
    EXPECT_EQ(t.dialogs.asked[1].text, "予期しないエラーです、ｅｒｒ=481");
    EXPECT_EQ(t.count(t.sync("CARD02.WAV")), 7); // told after the last card was laid
    // A card other than the damaged one still gets its face.
    EXPECT_EQ(t.window()->card(19)->picture(), t.face(19));
}

TEST(TarotReading, UserTurnWithAMissingFaceCountsOnlyOnceThePictureIsBack) {
    Tarot t;
    t.remove("HCARD6A.BMP"); // position 7
    t.open();
    t.readUpToTheSpread(5, Box::No);
    t.drawHexagram();
    t.clickCard(7);
    ASSERT_EQ(t.dialogs.asked.size(), 2u);
    EXPECT_EQ(t.dialogs.asked[1].text, "カードファィル CARD6A.BMP がありません。");
    // The failed turn is not counted and the card stays without a meaning, so the user can try it
    // again.
    EXPECT_EQ(t.window()->turnedCount(), 0);
    t.pointAt(t.window()->card(7));
    EXPECT_FALSE(t.shown("Meaning"));

    // The second click has to find the new file, so a failed load must not be remembered by the
    // picture store.
    t.save("HCARD6A.BMP", Qt::yellow);
    t.clickCard(7);
    EXPECT_EQ(t.window()->turnedCount(), 1);
    EXPECT_EQ(t.window()->card(7)->picture(), t.pictures.load("HCARD6A.BMP"));
}

TEST(TarotColours, ChoosingATickedItemMovesTheTickAndTheNextReadingFollows) {
    Tarot t("", 24);
    TarotWindow* w = t.open();
    t.item("COLOR_AUTO")->trigger(); // ticked: the tick moves to LOW
    EXPECT_EQ(w->colourTicks(), (ColourTicks{false, true, false}));
    EXPECT_TRUE(t.item("COLOR_LOW")->isChecked());
    EXPECT_FALSE(t.item("COLOR_AUTO")->isChecked());
    EXPECT_EQ(t.sound.played.back(), t.sync("CARD01.WAV"));
    // Choosing a ticked item hands the tick on: AUTO to LOW, LOW to HI, HI back to LOW. One item
    // is ticked after each step.
    t.item("COLOR_LOW")->trigger();
    EXPECT_EQ(w->colourTicks(), (ColourTicks{false, false, true}));
    t.item("COLOR_HI")->trigger();
    EXPECT_EQ(w->colourTicks(), (ColourTicks{false, true, false}));
    EXPECT_EQ(w->colourMode(), ColourMode::Low);
    EXPECT_TRUE(t.dialogs.asked.empty()); // a screen of many colours gives no warning

    t.start();
    // The new choice takes effect with the next reading, for the backs and, after the cut, for the
    // faces too.
    EXPECT_EQ(w->card(1)->picture(), t.back("L"));
    t.dialogs.boxAnswers.push_back(Box::Yes);
    t.clickCard(5);
    EXPECT_EQ(w->card(7)->picture(), t.face(7, "L"));

    // Unloading the window writes the ticks to the settings file, -1 for the ticked item and 0 for
    // the others.
    t.forms.unload(TarotWindow::Name);
    const ProfileFile ini = ProfileFile::Load(t.state.SettingsPath);
    EXPECT_EQ(ini.getString("TAROT_DATA", "COLOR_OUT", "", 10), "0");
    EXPECT_EQ(ini.getString("TAROT_DATA", "COLOR_LOW", "", 10), "-1");
    EXPECT_EQ(ini.getString("TAROT_DATA", "COLOR_HI", "", 10), "0");
}

TEST(TarotColours, HiOnAScreenOfFewColoursWarnsWithTheCountThenSwitches) {
    Tarot t("", 8);
    TarotWindow* w = t.open();
    EXPECT_EQ(w->colourMode(), ColourMode::Low);
    t.item("COLOR_HI")->trigger();
    ASSERT_EQ(t.dialogs.asked.size(), 1u);
    EXPECT_EQ(t.dialogs.asked[0].title, "確認");
    EXPECT_EQ(t.dialogs.asked[0].style, Box::OkOnly | Box::Question);
    // rfind with start 0 can match only at the beginning, so this checks that the text starts with
    // the given line and leaves the rest open.
    EXPECT_EQ(t.dialogs.asked[0].text.rfind("貴方のパソコンの設定色が256色以下です\n", 0), 0u);
    EXPECT_EQ(w->colourMode(), ColourMode::High);
    EXPECT_EQ(w->colourTicks(), (ColourTicks{false, false, true}));
    // Back to automatic, a depth of 8 selects the low set again, and no further box appears.
    t.item("COLOR_AUTO")->trigger();
    EXPECT_EQ(w->colourMode(), ColourMode::Low);
    EXPECT_EQ(t.dialogs.asked.size(), 1u);
}

TEST(TarotWindowLife, ExitSnapsThenClosesAndSavesTheTicks) {
    Tarot t("[TAROT_DATA]\nCOLOR_OUT=0\nCOLOR_HI=-1\n");
    t.open();
    // The exit button plays its waiting sound first and then unloads the window, which has
    // happened by the time click() returns.
    t.child<QPushButton>("Command2")->click();
    EXPECT_EQ(t.sound.played.back(), t.sync("CARD04.WAV"));
    EXPECT_FALSE(t.forms.isLoaded(TarotWindow::Name));
    const ProfileFile ini = ProfileFile::Load(t.state.SettingsPath);
    EXPECT_EQ(ini.getString("TAROT_DATA", "COLOR_OUT", "", 10), "0");
    EXPECT_EQ(ini.getString("TAROT_DATA", "COLOR_HI", "", 10), "-1");
}

TEST(TarotWindowLife, OpeningAgainStartsAfreshWithThePromptBlinking) {
    Tarot t;
    t.open();
    t.readUpToTheSpread(5, Box::No);
    t.drawHexagram();
    for (const SpreadPlace& p : SpreadPlaces())
        t.clickCard(p.position);
    EXPECT_EQ(t.window()->turnedCount(), 7);
    t.forms.unload(TarotWindow::Name);
    // Destroys the old window now, so that the second opening works with a new one and not beside
    // a leftover.
    Tarot::flush();

    // The first reading used up the prepared values; without a refill the second deal would not
    // match CardAt and OrientationAt.
    t.random.values = KnownDeal();
    TarotWindow* w = t.open();
    EXPECT_EQ(w->turnedCount(), 0);
    EXPECT_EQ(w->card(1), nullptr);
    EXPECT_TRUE(t.shown("Introduction"));
    EXPECT_TRUE(t.child("Command1")->isEnabled());
    t.readUpToTheSpread(5, Box::No);
    t.drawHexagram();
    // In the first window the prompt had stopped after the seventh card. The colour has to change
    // again here, so that stop must not carry over.
    const QColor before = t.label("Prompt")->palette().color(QPalette::WindowText);
    t.scheduler.advance(1000);
    EXPECT_NE(t.label("Prompt")->palette().color(QPalette::WindowText), before);
    EXPECT_EQ(t.forms.loads(TarotWindow::Name), 2);
}

TEST(TarotWindowLife, ShowingTheOpenWindowAgainKeepsTheReading) {
    Tarot t;
    t.open();
    t.start();
    t.open();
    EXPECT_EQ(t.window()->phase(), ReadingPhase::WaitingForCut);
    // A load count of 1 shows that the window was brought up again and not rebuilt.
    EXPECT_EQ(t.forms.loads(TarotWindow::Name), 1);
}

// Runs `during` on the n-th wait for pending events: as if the user acted meanwhile.
class InterruptingScheduler : public FakeScheduler {
public:
    using FakeScheduler::FakeScheduler;
    // The number of waits until `during` runs. Left at 0 it goes negative on the first wait and
    // the callback stays off.
    int interruptAt = 0;
    std::function<void()> during;
    // Counts down on each wait and hits 0 once: set to 5, the callback runs on the fifth wait and
    // not on later ones. It runs before the base class handles the events.
    void runPendingEvents(int maxMs) override {
        if (--interruptAt == 0 && during)
            during();
        FakeScheduler::runPendingEvents(maxMs);
    }
};

TEST(TarotWindowLife, ClosingWhileTheCardsAreDealtStopsTheDealing) {
    Tarot t;
    InterruptingScheduler scheduler(t.clock);
    // The same fakes as in the rig except for the scheduler. These services need a Forms of their
    // own, because t.forms was defined with the rig's scheduler.
    Services services{t.state,   t.clock,     t.random, scheduler, t.sound,
                      t.dialogs, t.clipboard, t.system, t.voice};
    Forms forms;
    DefineTarotForms(forms, services, t.pictures);
    forms.show(TarotWindow::Name);
    // Set after show(), so that only the waits of the dealing are counted.
    scheduler.interruptAt = 5;
    scheduler.during = [&] {
        forms.find(TarotWindow::Name)->close();
        Tarot::flush(); // destroyed while its dealing waits
    };
    auto* start = forms.find(TarotWindow::Name)->findChild<QPushButton*>("Command1");
    // The window and this button are destroyed while click() is still running, so `start` must not
    // be used afterwards.
    start->click();
    EXPECT_FALSE(forms.isLoaded(TarotWindow::Name));
    EXPECT_EQ(t.count(t.sync("CARD01.WAV")), 0);
    // Five cards were dealt before the fifth wait closed the window. No sixth follows, and the
    // absence of waiting CARD01.WAV sounds shows that the gathering never began.
    EXPECT_EQ(t.count(t.async("CARD01.WAV")), 5);
}

} // namespace
