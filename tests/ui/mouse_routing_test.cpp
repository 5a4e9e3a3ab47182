// Which control of the character box a press at each point reaches, through Qt's own routing
// of window events, and what a drag from the picture to the top edge opens.

#include "app_rig.h"
#include "ui/drawn_title_bar.h"
#include "ui/window_ops.h"

#include <QLabel>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

using namespace lumika;
using namespace lumika::testing;

namespace {

// Records every widget a press was offered to; the last before the window took it.
class PressTrail : public QObject {
public:
    explicit PressTrail(QWidget* window) : window_(window), client_(ClientArea(window)) {
        qApp->installEventFilter(this);
    }
    ~PressTrail() override { qApp->removeEventFilter(this); }
    std::string taker() const { return taker_; }
    void clear() { taker_.clear(); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress && o != window_ && o != client_ &&
            o->isWidgetType())
            taker_ = o->objectName().toStdString();
        return false;
    }

private:
    QWidget* window_;
    QWidget* client_; // holds the controls below the title bar
    std::string taker_;
};

enum class Setup { Compact, Accessories, CdPlayer, Management, Face };

struct Box : AppRig {
    MainWindow* w;
    explicit Box(Setup setup) {
        w = start();
        w->show();
        switch (setup) {
        case Setup::Compact:
            break;
        case Setup::Accessories:
            w->AdvancePanel();
            break;
        case Setup::CdPlayer:
            for (int i = 0; i < 3; ++i)
                w->AdvancePanel();
            break;
        case Setup::Management:
            for (int i = 0; i < 5; ++i)
                w->AdvancePanel();
            w->tickTimer2(); // the pinned read-outs get their text
            break;
        case Setup::Face:
            state.ClockMode = ClockDisplay::Analogue;
            w->clock().face().refresh(); // the clock shows the face and empties its text
            break;
        }
        sound.played.clear();
    }
    QWindow* window() { return w->windowHandle(); }
    // A point of the window below the title bar, from one of the character box.
    QPoint at(QPoint inBox) const { return inBox + QPoint(0, DrawnTitleHeight(w)); }
    std::string pressAt(QPoint p) {
        PressTrail trail(w);
        QTest::mousePress(window(), Qt::LeftButton, {}, at(p));
        const std::string taker = trail.taker();
        QTest::mouseRelease(window(), Qt::LeftButton, {}, at(p));
        return taker;
    }
};

struct Case {
    Setup setup;
    QPoint at;
    const char* taker;
};

TEST(MouseRouting, APressGoesToWhatIsShownThere) {
    using C = PanelControl;
    auto in = [](PanelControl c, QPoint offset) { return PlaceOfControl(c, offset); };
    const Case cases[] = {
        // The compact box: the clock text over the top row, the panel button, the hotspot;
        // the hidden read-outs pass everything to the picture.
        {Setup::Compact, {1, 0}, "Label1"},
        {Setup::Compact, {86, 16}, "Label1"},
        {Setup::Compact, {40, 17}, "Picture1"},
        {Setup::Compact, in(C::PanelButton, {0, 10}), "Image4"},
        {Setup::Compact, in(C::PanelButton, {31, 31}), "Image4"},
        {Setup::Compact, in(C::PanelButton, {13, 32}), "Picture1"},
        {Setup::Compact, in(C::PanelButton, {32, 15}), "Picture1"},
        {Setup::Compact, {20, 80}, "Picture1"},
        {Setup::Compact, {40, 50}, "Picture1"},
        {Setup::Compact, {0, 98}, "Picture1"},
        {Setup::Compact, {0, 74}, "Label6"},
        {Setup::Compact, {16, 90}, "Label6"},
        {Setup::Compact, {17, 80}, "Picture1"},
        {Setup::Compact, {0, 73}, "Picture1"},
        {Setup::Compact, {0, 91}, "Picture1"},
        {Setup::Compact, {60, 60}, "Picture1"},
        {Setup::Compact, {120, 128}, "Picture1"},
        // Accessories: every icon over its whole square, above the clock text.
        {Setup::Accessories, in(C::TarotIcon, {16, 7}), "Image26"},
        {Setup::Accessories, in(C::TarotIcon, {0, 0}), "Image26"},
        {Setup::Accessories, in(C::TarotIcon, {26, 31}), "Image26"},
        {Setup::Accessories, in(C::TarotIcon, {-1, 0}), "Label1"},
        {Setup::Accessories, in(C::TarotIcon, {16, 32}), "Picture1"},
        {Setup::Accessories, in(C::PanelButton, {1, 15}), "Image4"},
        {Setup::Accessories, in(C::Slot1, {0, 0}), "Image1"},
        {Setup::Accessories, in(C::Slot1, {31, 31}), "Image1"},
        {Setup::Accessories, in(C::Slot2, {0, 0}), "Image2"},
        {Setup::Accessories, in(C::Slot3, {31, 31}), "Image3"},
        {Setup::Accessories, in(C::ComposerIcon, {0, 0}), "Image10"},
        {Setup::Accessories, in(C::CalculatorIcon, {0, 0}), "Image11"},
        {Setup::Accessories, in(C::CalendarIcon, {0, 31}), "Image15"},
        {Setup::Accessories, in(C::CalendarIcon, {-1, 18}), "Picture1"},
        {Setup::Accessories, {20, 80}, "Picture1"},
        {Setup::Accessories, {5, 80}, "Label6"},
        // The CD player's row, with the hotspot and the picture above it.
        {Setup::CdPlayer, in(C::CdPlayer, {0, 0}), "Prev"},
        {Setup::CdPlayer, in(C::CdPlayer, {105, 20}), "Eject"}, // the picture's last row
        {Setup::CdPlayer, in(C::CdSwitch, {0, 0}), "Command2"},
        {Setup::CdPlayer, in(C::CdPlayer, {60, -1}), "Picture1"},
        {Setup::CdPlayer, {5, 80}, "Label6"},
        // Management: the shown read-outs lie over the hotspot.
        {Setup::Management, in(C::SystemReadout, {20, 10}), "Label3"},
        {Setup::Management, in(C::GdiReadout, {5, 14}), "Label4"},
        {Setup::Management, in(C::UserReadout, {5, 8}), "Label5"},
        {Setup::Management, in(C::UserReadout, {41, 8}), "Picture1"},
        {Setup::Management, in(C::ExitIcon, {0, 0}), "Image13"},
        {Setup::Management, in(C::RestartIcon, {0, 0}), "Image14"},
        // The analogue face: the empty clock text beside it is the picture's.
        {Setup::Face, {10, 10}, "Image16"},
        {Setup::Face, {60, 5}, "Picture1"},
        {Setup::Face, {33, 16}, "Picture1"},
    };
    for (const Case& c : cases) {
        Box t(c.setup);
        EXPECT_EQ(t.pressAt(c.at), c.taker)
            << "setup " << static_cast<int>(c.setup) << " at " << c.at.x() << "," << c.at.y();
    }
}

TEST(MouseRouting, ADragFromAnyPointOfThePictureToTheTopEdgeOpensTheMenuOrTheBossButton) {
    // What is not hers: the clock text, the panel button (its part inside the box), the hotspot.
    const QPoint button = PlaceOfControl(PanelControl::PanelButton);
    const QRect notHers[] = {{0, 0, 87, 17},
                             QRect(button, QSize(32, 32)).intersected({0, 0, 121, 129}),
                             {0, 74, 17, 17}};
    std::unique_ptr<Box> t;
    for (int y = 0; y < 129; y += 4)
        for (int x = 1; x < 121; x += 4) {
            if (!t)
                t = std::make_unique<Box>(Setup::Compact);
            const QPoint from(x, y);
            PressTrail trail(t->w);
            QTest::mousePress(t->window(), Qt::LeftButton, {}, t->at(from));
            const bool hers = std::none_of(std::begin(notHers), std::end(notHers),
                                           [&](const QRect& r) { return r.contains(from); });
            EXPECT_EQ(trail.taker() == "Picture1", hers) << x << "," << y << " " << trail.taker();
            if (trail.taker() != "Picture1") {
                EXPECT_FALSE(t->w->DragArmed()) << x << "," << y;
                QTest::mouseRelease(t->window(), Qt::LeftButton, {}, t->at(from));
                t.reset(); // the clock or the panel button did its own thing
                continue;
            }
            // Up to the top row, or above it from the top row itself.
            const QPoint top(x, y == 0 ? -2 : 0);
            QTest::mouseMove(t->window(), t->at(top));
            const bool right = TwipsX(x) >= 1000;
            EXPECT_EQ(t->w->launchButton(6)->isVisible(), right) << x << "," << y;
            EXPECT_EQ(NamedChild(t->w, "Picture11")->isVisible(), !right) << x << "," << y;
            QTest::mouseRelease(t->window(), Qt::LeftButton, {}, t->at(top));
            t->w->pictureDoubleClick(); // the menu goes again
            EXPECT_FALSE(t->w->launchButton(6)->isVisible());
        }
}

TEST(MouseRouting, AfterAPlainClickTheTopRowUnderTheClockTextOpensTheMenu) {
    Box t(Setup::Compact);
    QTest::mouseClick(t.window(), Qt::LeftButton, {}, t.at({20, 80}));
    EXPECT_TRUE(t.w->DragArmed());
    QTest::mouseMove(t.window(), t.at({40, 8}));
    EXPECT_FALSE(NamedChild(t.w, "Picture11")->isVisible());
    QTest::mouseMove(t.window(), t.at({40, 0}));
    EXPECT_TRUE(NamedChild(t.w, "Picture11")->isVisible());
}

TEST(MouseRouting, TheHotspotsPressesNeverReachThePicture) {
    Box t(Setup::Compact); // by day
    QTest::mouseDClick(t.window(), Qt::LeftButton, {}, t.at({8, 82}));
    EXPECT_FALSE(t.w->DragArmed());
    EXPECT_TRUE(t.sound.played.empty());
    EXPECT_EQ(t.w->NightTouchCount(), 0);

    Box night(Setup::Compact);
    night.state.settings.set(Option::AdultMode, true);
    night.clock.set(At(2026, 12, 20, 22, 0, 0));
    QTest::mouseDClick(night.window(), Qt::LeftButton, {}, night.at({8, 82}));
    EXPECT_EQ(night.w->NightTouchCount(), 1);
    EXPECT_EQ(night.sound.names(), (std::vector<std::string>{"DAMEEE.WAV"}));
    EXPECT_FALSE(night.w->DragArmed());
}

} // namespace
