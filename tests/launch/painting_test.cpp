// What a launch button looks like: frame, icon placement, caption, and the focus flash.
#include "gdi_surface.h"
#include "test_host.h"

#include <gtest/gtest.h>

namespace launchtest {
namespace {

using lumika::launchhost::drawingFont;
using lumika::launchhost::drawText;

QRect clientOuter(int w, int h) {
    // Adds the one-pixel border on each side, so the client area is w by h.
    return QRect(10, 10, w + 2, h + 2);
}

// The smallest rectangle holding every pixel of `colour` inside `area`.
QRect boundsOf(const QImage& image, QColor colour, QRect area) {
    // Starts null, and uniting with a null rectangle gives the other one, so no match returns a
    // null rectangle. QRect's right() and bottom() are the last pixels inside, hence <=.
    QRect found;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                found |= QRect(x, y, 1, 1);
    return found;
}

int count(const QImage& image, QColor colour, QRect area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

// Where the font puts the first ink of a text drawn at x = 0.
int bearingOf(const QFont& font, const QString& text) {
    // The bearing depends on the font installed, so it is measured with the same drawing code.
    // Only wholly black pixels count as ink.
    QImage probe(200, 40, QImage::Format_RGB32);
    probe.fill(Qt::white);
    drawText(probe, drawingFont(font), text, probe.rect(), LAUNCH_DT_SINGLELINE | LAUNCH_DT_VCENTER,
             Qt::black);
    return boundsOf(probe, Qt::black, probe.rect()).left();
}

class Painting : public testing::Test {
protected:
    // Going through rgb() makes an opaque RGB colour, which can be compared with what pixelColor()
    // reads from an opaque image.
    QColor colour(int index) { return QColor(t.host().systemColor(index).rgb()); }
    TestHost t;
    TempFiles files;
};

// The last client pixel is (59, 29). The points at x = 1 and x = 58 show that the raised frame is
// two pixels thick. Pressed, the left side turns to shadow too, and (56, 26) already shows the
// face.
TEST_F(Painting, FrameIsRaisedAndSunkenWhenPressed) {
    LaunchButton* b = t.button(clientOuter(60, 30));
    QImage up = t.image(b);
    EXPECT_EQ(up.pixelColor(0, 0), colour(LAUNCH_COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(up.pixelColor(1, 10), colour(LAUNCH_COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(up.pixelColor(59, 29), colour(LAUNCH_COLOR_BTNSHADOW));
    EXPECT_EQ(up.pixelColor(58, 10), colour(LAUNCH_COLOR_BTNSHADOW));
    t.press(b);
    QImage down = t.image(b);
    EXPECT_EQ(down.pixelColor(0, 0), colour(LAUNCH_COLOR_BTNSHADOW));
    EXPECT_EQ(down.pixelColor(1, 10), colour(LAUNCH_COLOR_BTNSHADOW));
    EXPECT_EQ(down.pixelColor(59, 29), colour(LAUNCH_COLOR_BTNSHADOW));
    EXPECT_EQ(down.pixelColor(56, 26), colour(LAUNCH_COLOR_BTNFACE));
}

TEST_F(Painting, CaptionOnlyStartsAtEightAndTenWhenPressed) {
    LaunchButton* b = t.button(clientOuter(120, 30));
    b->setPropertyNumber(LAUNCH_PROP_STYLE, LAUNCH_STYLE_CAPTION_ONLY);
    b->setCaption(QStringLiteral("MIM"));
    const int bearing = bearingOf(b->font(), QStringLiteral("MIM"));
    const QColor text = colour(LAUNCH_COLOR_BTNTEXT);
    // Leaves out the two-pixel frame so that only the caption is searched. Its left edge is 8, or
    // 10 when pressed, plus the font's bearing.
    const QRect inside(2, 2, 116, 26);
    EXPECT_EQ(boundsOf(t.image(b), text, inside).left(), 8 + bearing);
    t.press(b);
    EXPECT_EQ(boundsOf(t.image(b), text, inside).left(), 10 + bearing);
}

// The side is 25 less a margin of 4 at each end: 25 - 8 = 17, filling 4 to 20. Pressing moves the
// square by 2 both ways and keeps its size.
TEST_F(Painting, StretchedIconFillsASquareOfTheSmallerSide) {
    LaunchButton* b = t.button(clientOuter(25, 25));
    b->setPropertyNumber(LAUNCH_PROP_STYLE, LAUNCH_STYLE_ICON_ONLY);
    b->setFlag(LAUNCH_PROP_ICONSTRETCH, true);
    b->setPath(files.image("red.png", solidPicture(Qt::red)));
    EXPECT_EQ(boundsOf(t.image(b), Qt::red, QRect(0, 0, 25, 25)), QRect(4, 4, 17, 17));
    t.press(b);
    EXPECT_EQ(boundsOf(t.image(b), Qt::red, QRect(0, 0, 25, 25)), QRect(6, 6, 17, 17));
}

// The height is the smaller side, so the square is 30 - 8 = 22 and stays at the left.
TEST_F(Painting, WideButtonStretchesToItsHeight) {
    LaunchButton* b = t.button(clientOuter(80, 30));
    b->setPropertyNumber(LAUNCH_PROP_STYLE, LAUNCH_STYLE_ICON_ONLY);
    b->setFlag(LAUNCH_PROP_ICONSTRETCH, true);
    b->setPath(files.image("red.png", solidPicture(Qt::red)));
    EXPECT_EQ(boundsOf(t.image(b), Qt::red, QRect(0, 0, 80, 30)), QRect(4, 4, 22, 22));
}

TEST_F(Painting, UnstretchedIconInALowButtonStartsAboveIt) {
    QImage rows(32, 32, QImage::Format_ARGB32);
    // Each row gets its own blue, from 100 to 224, so one pixel tells which icon row is seen.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            rows.setPixelColor(x, y, QColor(0, 0, 100 + y * 4));
    LaunchButton* b = t.button(clientOuter(60, 25));
    b->setPropertyNumber(LAUNCH_PROP_STYLE, LAUNCH_STYLE_ICON_ONLY);
    b->setPath(files.image("rows.png", rows));
    const QImage image = t.image(b);
    // The top is at y = -3: the button's first row shows the icon's fourth.
    EXPECT_EQ(image.pixelColor(20, 0), QColor(0, 0, 100 + 3 * 4));
    // Row 24 shows icon row 24 + 3 = 27. The -3 is (25 - 32) / 2 cut towards zero; rounding down
    // would give -4.
    EXPECT_EQ(image.pixelColor(20, 24), QColor(0, 0, 100 + 27 * 4));
}

TEST_F(Painting, DisabledCaptionIsEtchedWhateverEmboss) {
    LaunchButton* b = t.button(clientOuter(120, 30));
    b->setPropertyNumber(LAUNCH_PROP_STYLE, LAUNCH_STYLE_CAPTION_ONLY);
    b->setCaption(QStringLiteral("MMM"));
    // Lies inside the frame, whose highlight and shadow would otherwise be counted. Emboss is off,
    // so the highlight seen below comes from disabling alone.
    const QRect caption(3, 3, 114, 24);
    const QImage plain = t.image(b);
    EXPECT_GT(count(plain, colour(LAUNCH_COLOR_BTNTEXT), caption), 0);
    EXPECT_EQ(count(plain, colour(LAUNCH_COLOR_BTNHIGHLIGHT), caption), 0);

    b->setFlag(LAUNCH_PROP_ENABLED, false);
    const QImage etched = t.image(b);
    EXPECT_EQ(count(etched, colour(LAUNCH_COLOR_BTNTEXT), caption), 0);
    EXPECT_GT(count(etched, colour(LAUNCH_COLOR_BTNHIGHLIGHT), caption), 0);
    EXPECT_GT(count(etched, colour(LAUNCH_COLOR_BTNSHADOW), caption), 0);
}

TEST_F(Painting, EmbossRaisesTheCaption) {
    LaunchButton* b = t.button(clientOuter(120, 30));
    b->setPropertyNumber(LAUNCH_PROP_STYLE, LAUNCH_STYLE_CAPTION_ONLY);
    b->setCaption(QStringLiteral("MMM"));
    b->setFlag(LAUNCH_PROP_EMBOSS, true);
    const QImage image = t.image(b);
    const QRect caption(3, 3, 114, 24);
    // Unlike a disabled caption, an embossed one keeps its text colour and adds the highlight.
    EXPECT_GT(count(image, colour(LAUNCH_COLOR_BTNTEXT), caption), 0);
    EXPECT_GT(count(image, colour(LAUNCH_COLOR_BTNHIGHLIGHT), caption), 0);
}

// Every pixel of `area` in `after` is the inverse of the one in `before`, and none elsewhere.
::testing::AssertionResult invertedInside(const QImage& before, const QImage& after, QRect area) {
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            // The mask drops the alpha byte, so only the colour is compared. 0x00FFFF, say, must
            // become 0xFF0000.
            const QRgb b = before.pixel(x, y) & 0xFFFFFF, a = after.pixel(x, y) & 0xFFFFFF;
            const bool inside = area.contains(x, y);
            if (inside ? a != (b ^ 0xFFFFFF) : a != b)
                return ::testing::AssertionFailure() << "pixel " << x << "," << y;
        }
    return ::testing::AssertionSuccess();
}

TEST_F(Painting, FocusFlashInvertsOnlyTheInteriorAndStopsWhilePushed) {
    LaunchButton* b = t.button(clientOuter(60, 30));
    t.focus(b);
    ASSERT_TRUE(b->hasFocus());
    const QImage focused = t.image(b);
    t.timers.advance(500);
    // A QRect made from two points includes both, so a ring of three pixels stays as it was. The
    // second tick inverts again and restores the image.
    EXPECT_TRUE(invertedInside(focused, t.image(b), QRect(QPoint(3, 3), QPoint(56, 26))));
    t.timers.advance(500);
    EXPECT_EQ(t.image(b), focused);

    t.press(b);
    const QImage pushed = t.image(b);
    t.timers.advance(500);
    EXPECT_EQ(t.image(b), pushed);
}

TEST_F(Painting, FocusFlashFollowsTheFlagAtEachTick) {
    LaunchButton* b = t.button(clientOuter(60, 30));
    b->setFlag(LAUNCH_PROP_FOCUSFLUSH, false);
    t.focus(b);
    const QImage focused = t.image(b);
    t.timers.advance(500);
    EXPECT_EQ(t.image(b), focused);
    // Focus is not given again: the flag alone must bring the flash at the next tick.
    b->setFlag(LAUNCH_PROP_FOCUSFLUSH, true);
    t.timers.advance(500);
    EXPECT_NE(t.image(b), focused);
}

} // namespace
} // namespace launchtest
