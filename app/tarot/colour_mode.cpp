/*
 * Decides which set of card pictures is used and which menu items are ticked. ReadColourTicks
 * supplies the stored ticks, ChoiceAtOpening and Choose turn ticks and a colour count into a
 * ColourChoice, and WriteColourTicks stores ticks again. No state is kept here between calls, so
 * the caller holds the ticks.
 */
#include "tarot/colour_mode.h"

namespace lumika {
namespace {

constexpr const char* Section = "TAROT_DATA";
constexpr long long FewColours = 256;

ColourChoice only(ColourItem item, long long colours) {
    ColourChoice c;
    c.ticks = {item == ColourItem::Automatic, item == ColourItem::Low, item == ColourItem::High};
    switch (item) {
    case ColourItem::Automatic:
        c.mode = ModeForColourCount(colours);
        break;
    case ColourItem::Low:
        c.mode = ColourMode::Low;
        break;
    case ColourItem::High:
        c.mode = ColourMode::High;
        break;
    }
    return c;
}

} // namespace

long long ColourCount(int bitsPerPixel) {
    if (bitsPerPixel <= 0)
        return 1;
    // The cap keeps the shift inside a signed 64-bit value. 8 bits give 256 colours, still LOW; 24
    // give 16777216 and HI.
    return bitsPerPixel >= 62 ? (1LL << 62) : (1LL << bitsPerPixel);
}

ColourMode ModeForColourCount(long long colours) {
    return colours <= FewColours ? ColourMode::Low : ColourMode::High;
}

ColourChoice ChoiceAtOpening(ColourTicks ticks, long long colours) {
    if (ticks.automatic)
        return only(ColourItem::Automatic, colours);
    ColourChoice c;
    c.ticks = ticks;
    // With both ticked LOW wins, and the ticks stay as they were given.
    c.mode = ticks.low || !ticks.high ? ColourMode::Low : ColourMode::High;
    return c;
}

ColourChoice Choose(ColourItem item, ColourTicks ticks, long long colours) {
    switch (item) {
    case ColourItem::Automatic:
        return only(ticks.automatic ? ColourItem::Low : ColourItem::Automatic, colours);
    case ColourItem::Low:
        return only(ticks.low ? ColourItem::High : ColourItem::Low, colours);
    case ColourItem::High: {
        if (ticks.high)
            return only(ColourItem::Low, colours);
        ColourChoice c = only(ColourItem::High, colours);
        // The mode is HI even when the warning is set; 256 colours still warn, 257 do not.
        c.warnHighOnFewColours = colours <= FewColours;
        return c;
    }
    }
    // Reached only by a value outside the enumeration.
    return only(ColourItem::Automatic, colours);
}

std::string FewColoursWarning(long long colours) {
    return "貴方のパソコンの設定色が" + std::to_string(colours) +
           "色以下です\nＨＩモード色で使用しますと画面色が\nくるくる変化して見にくくなります。\n"
           "出来るだけLOW/HI自動モードを使ってね。";
}

ColourTicks ReadColourTicks(const ProfileFile& ini) {
    // With the defaults 1, 0 and 0, a file without these keys gives automatic mode.
    return {ini.getInt(Section, "COLOR_OUT", 1) != 0, ini.getInt(Section, "COLOR_LOW", 0) != 0,
            ini.getInt(Section, "COLOR_HI", 0) != 0};
}

void WriteColourTicks(ProfileFile& ini, const ColourTicks& ticks) {
    ini.setInt(Section, "COLOR_OUT", ticks.automatic ? -1 : 0);
    ini.setInt(Section, "COLOR_LOW", ticks.low ? -1 : 0);
    ini.setInt(Section, "COLOR_HI", ticks.high ? -1 : 0);
}

} // namespace lumika
