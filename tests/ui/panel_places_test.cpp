// The character window's controls in every panel state lie where the panel chain's place table
// puts them, and the function explanation's leaders end on the controls they name.

#include "app_rig.h"
#include "help/explanation_panels.h"
#include "ui/drawn_title_bar.h"

#include <gtest/gtest.h>

using namespace lumika;
using namespace lumika::testing;

namespace {

constexpr int PanelStates[] = {0, 1, 2, 3, 4, 5, 10};

// The character window brought into a panel state as a user brings it: the panel button's
// steps, or a drop of an archive for the drop panel.
struct InState : AppRig {
    MainWindow* w;
    FakeArchiver archiver;
    explicit InState(int panelState) {
        w = start();
        w->hooks().archiver = &archiver;
        w->show();
        if (panelState == 10) {
            home.write("A.LZH", "x");
            w->acceptDrop({home.file("A.LZH")});
        }
        while (state.PanelState != panelState)
            w->AdvancePanel();
    }
    QWidget* control(PanelControl c) const { return NamedChild(w, FormNameOf(c)); }
    // What is seen at a point of the client area: the topmost control there.
    QWidget* seenAt(QPoint p) const { return ClientArea(w)->childAt(p); }
};

TEST(PanelPlaces, EachStateShowsItsControlsAtTheirPlaces) {
    for (int s : PanelStates) {
        InState t(s);
        for (PanelControl c : ControlsShownIn(s)) {
            QWidget* w = t.control(c);
            EXPECT_EQ(w->pos(), PlaceOfControl(c)) << s << " " << FormNameOf(c);
            // The menu of the compact state shows only while it is opened.
            EXPECT_EQ(w->isVisible(), c != PanelControl::Menu) << s << " " << FormNameOf(c);
        }
    }
}

TEST(PanelPlaces, EveryLeaderOfTheExplanationEndsOnTheControlItNames) {
    for (const ExplanationPanel& p : ExplanationPanels()) {
        InState t(p.state);
        const PanelPictureFrame frame = PictureFrameOf(p.state);
        const std::vector<PanelControl> shown = ControlsShownIn(p.state);
        for (const Leader& l : p.leaders) {
            // From the panel to the picture, and from the picture to the window.
            const Spot end = LeaderEnd(p, l);
            const QPoint inWindow(end.x - p.pictureAt.x - frame.origin.x,
                                  end.y - p.pictureAt.y - frame.origin.y);
            QWidget* seen = t.seenAt(inWindow);
            if (!seen) {
                ADD_FAILURE() << "state " << p.state << ", " << p.captions[l.caption].text
                              << ": ends outside the window at " << inWindow.x() << ","
                              << inWindow.y();
                continue;
            }
            const std::string where = "state " + std::to_string(p.state) + ", " +
                                      p.captions[l.caption].text + ": ends on " +
                                      seen->objectName().toStdString();
            if (l.control) {
                QWidget* control = t.control(*l.control);
                EXPECT_TRUE(control->isVisible()) << where;
                EXPECT_TRUE(seen == control || control->isAncestorOf(seen))
                    << where << ", not on " << FormNameOf(*l.control);
            } else {
                // One that ends on a control says which, so that it follows it.
                for (PanelControl c : shown) {
                    QWidget* control = t.control(c);
                    EXPECT_FALSE(seen == control || control->isAncestorOf(seen)) << where;
                }
            }
        }
    }
}

} // namespace
