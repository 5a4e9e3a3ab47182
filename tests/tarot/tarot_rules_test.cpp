// The tarot reading's rules: the shuffle, the card pictures' names, the card texts, the colour
// menu's ticks and their settings, the hexagram animation and when a touched card speaks.

#include "core/profile_file.h"
#include "fakes.h"
#include "tarot/card_files.h"
#include "tarot/card_texts.h"
#include "tarot/colour_mode.h"
#include "tarot/reading_moves.h"
#include "tarot/reading_rules.h"
#include "tarot/spread_places.h"
#include "tarot/tarot_deck.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

using namespace lumika;
using lumika::testing::FakeRandom;
using lumika::testing::TempDir;

namespace {

// Varied numbers from 0 up to but not including 1, repeatable for a given seed. The count of draws
// lets a test pin how many numbers ShuffleDeck takes.
class SeededRandom : public Random {
public:
    explicit SeededRandom(unsigned seed) : engine_(seed) {}
    double next() override {
        ++draws;
        return dist_(engine_);
    }
    int draws = 0;

private:
    std::mt19937 engine_;
    std::uniform_real_distribution<double> dist_{0.0, 1.0};
};

TEST(ShuffleDeck, SwapsEachPositionWithOneDrawnFromTheWholeDeckIncludingItself) {
    // Every draw picks position 1: card 1 stays for i = 1, then each card in turn passes
    // through the first place.
    FakeRandom random;
    // 22 draws go to the swaps and 22 to the orientations, where 0.0 means upright.
    random.values.assign(44, 0.0);
    const TarotDeck deck = ShuffleDeck(random);
    // After i = 2 the deck starts 2, 1; after i = 3 it starts 3, 1, 2. The last swap leaves card
    // 22 in front and the others one place further on.
    EXPECT_EQ(deck[1].card, 22);
    for (int k = 2; k <= CardCount; ++k)
        EXPECT_EQ(deck[k].card, k - 1) << k;
    for (int k = 1; k <= CardCount; ++k) {
        EXPECT_EQ(deck[k].orientation, Orientation::Upright);
        EXPECT_FALSE(deck[k].turned);
    }
}

TEST(ShuffleDeck, DrawsOrientationsAfterTheSwapsWithEqualChance) {
    FakeRandom random;
    random.values.assign(22, 0.999); // every swap with position 22
    // The draws alternate 0.49, 0.5 from position 1 on, so odd positions come out upright and even
    // ones reversed. This pins the border: 0.5 itself already reverses a card.
    for (int i = 0; i < 22; ++i)
        random.values.push_back(i % 2 ? 0.5 : 0.49);
    const TarotDeck deck = ShuffleDeck(random);
    for (int k = 1; k <= CardCount; ++k)
        EXPECT_EQ(deck[k].orientation, k % 2 ? Orientation::Upright : Orientation::Reversed) << k;
}

TEST(ShuffleDeck, AlwaysDealsEachCardOnceWithBothOrientationsSeen) {
    std::set<Orientation> seen;
    for (unsigned seed = 1; seed <= 50; ++seed) {
        SeededRandom random(seed);
        const TarotDeck deck = ShuffleDeck(random);
        // 22 swaps and 22 orientations, whatever the seed.
        EXPECT_EQ(random.draws, 44);
        std::vector<int> cards;
        for (int k = 1; k <= CardCount; ++k) {
            cards.push_back(deck[k].card);
            seen.insert(deck[k].orientation);
        }
        // Sorted, a complete deck must read 1 to 22; a lost or doubled card would shift a number
        // and fail at that place.
        std::sort(cards.begin(), cards.end());
        for (int k = 1; k <= CardCount; ++k)
            EXPECT_EQ(cards[static_cast<std::size_t>(k - 1)], k) << "seed " << seed;
    }
    // Orientations are gathered over all 50 decks, so no single deck has to contain both.
    EXPECT_EQ(seen.size(), 2u);
}

// The first letter is the colour set, L or H. The back is number 0 with no suffix; faces end in A
// when upright and B when reversed, and the number is not padded.
TEST(CardFiles, NameTheSetTheCardAndWhichWayUp) {
    EXPECT_EQ(CardFile(ColourMode::Low, CardBackName()), "LCARD0.BMP");
    EXPECT_EQ(CardFile(ColourMode::High, CardBackName()), "HCARD0.BMP");
    EXPECT_EQ(CardFile(ColourMode::High, CardFaceName(12, Orientation::Reversed)), "HCARD12B.BMP");
    EXPECT_EQ(CardFile(ColourMode::Low, CardFaceName(1, Orientation::Upright)), "LCARD1A.BMP");
    EXPECT_EQ(CardFile(ColourMode::Low, CardFaceName(22, Orientation::Upright)), "LCARD22A.BMP");
}

// The messages take the name before CardFile adds the set letter, so they read the same in both
// colour modes.
TEST(CardFiles, MessagesNameTheCardWithoutItsSetLetter) {
    EXPECT_EQ(MissingCardMessage(CardBackName()), "カードファィル CARD0.BMP がありません。");
    EXPECT_EQ(MissingCardMessage(CardFaceName(7, Orientation::Reversed)),
              "カードファィル CARD7B.BMP がありません。");
    EXPECT_EQ(UnexpectedErrorMessage(481), "予期しないエラーです、ｅｒｒ=481");
}

// The texts are compared whole, so the full-width spaces and line breaks that lay out the meaning
// box are pinned too.
TEST(CardTexts, ReversedHangedManReadsAsTheMeaningBoxShowsIt) {
    const CardText t = CardTextFor(12, Orientation::Reversed);
    EXPECT_EQ(t.name, "ⅩⅡ吊された男[犠牲]\n　 THE HANGED MAN　 ");
    EXPECT_EQ(t.orientation, "　  ★　逆位置　★");
    EXPECT_EQ(t.meaning, "▲逆カード▲　占いの意味\n"
                         "\n－ 骨折り損。\n"
                         "\n－ 耐不足。\n"
                         "\n－ 失敗して不利にになる。\n"
                         "\n－ 罰を受ける立場。\n"
                         "\n－ 犬死に。\n"
                         "\n－ 報われない愛情。\n");
}

TEST(CardTexts, UprightFoolIsCardTwentyTwo) {
    const CardText t = CardTextFor(22, Orientation::Upright);
    EXPECT_EQ(t.name, "０ 　愚    者 [流浪]\n　   THE FOOL    　 ");
    EXPECT_EQ(t.orientation, "　  ☆　正位置　☆");
    // rfind from position 0 can match only at the start, so a result of 0 means the text begins
    // with this heading and first line.
    EXPECT_EQ(t.meaning.rfind("▽正カード▽　占いの意味\n\n＋ 最初からの再出発。\n", 0), 0u);
    EXPECT_TRUE(t.meaning.ends_with("\n＋ 自由な恋愛。\n"));
}

TEST(CardTexts, EveryCardHasATwoLineNameAndSixLinesEachWayUp) {
    std::set<std::string> names;
    for (int n = 1; n <= CardCount; ++n)
        for (Orientation o : {Orientation::Upright, Orientation::Reversed}) {
            const CardText t = CardTextFor(n, o);
            EXPECT_EQ(std::count(t.name.begin(), t.name.end(), '\n'), 1) << n;
            // The heading ends in one break, and each of the six lines brings a blank line and its
            // own break: 1 + 6 × 2 = 13.
            EXPECT_EQ(std::count(t.meaning.begin(), t.meaning.end(), '\n'), 13) << n;
            // The line break in front ties the sign to the start of a line, so a sign inside a
            // sentence is not counted.
            const std::string sign = o == Orientation::Upright ? "\n＋ " : "\n－ ";
            std::size_t lines = 0;
            for (auto at = t.meaning.find(sign); at != std::string::npos;
                 at = t.meaning.find(sign, at + 1))
                ++lines;
            EXPECT_EQ(lines, 6u) << n;
            names.insert(t.name);
        }
    // Both orientations insert the name, 44 insertions in all. 22 distinct names remain when the
    // cards differ and the name does not depend on which way up the card lies.
    EXPECT_EQ(names.size(), 22u);
}

// One count on each side of the border between the low and high sets.
constexpr long long FewColours = 256, ManyColours = 1LL << 24;

TEST(ColourMode, ColourCountIsTwoToTheBitsPerPixel) {
    EXPECT_EQ(ColourCount(1), 2);
    EXPECT_EQ(ColourCount(8), 256);
    EXPECT_EQ(ColourCount(16), 65536);
    // 2 to the power 32 does not fit in 32 bits, so the counts need a 64-bit type.
    EXPECT_EQ(ColourCount(32), 4294967296LL);
    // 256 colours still count as few; 65536 are enough for the high set.
    EXPECT_EQ(ModeForColourCount(256), ColourMode::Low);
    EXPECT_EQ(ModeForColourCount(65536), ColourMode::High);
}

TEST(ColourMode, OpeningLetsTheAutomaticItemWinElseTheTickedSet) {
    // Ticks stand in the order automatic, low, high. With all three read as set, automatic wins
    // and the others are cleared. A manual tick ignores the colour count, so high stays high on
    // 256 colours. With nothing ticked the low set is used and the ticks stay empty.
    const struct {
        ColourTicks read;
        long long colours;
        ColourTicks ticks;
        ColourMode mode;
    } cases[] = {
        {{true, false, false}, FewColours, {true, false, false}, ColourMode::Low},
        {{true, false, false}, ManyColours, {true, false, false}, ColourMode::High},
        {{true, true, true}, ManyColours, {true, false, false}, ColourMode::High},
        {{false, false, true}, FewColours, {false, false, true}, ColourMode::High},
        {{false, true, false}, ManyColours, {false, true, false}, ColourMode::Low},
        {{false, false, false}, ManyColours, {false, false, false}, ColourMode::Low},
    };
    for (const auto& c : cases) {
        const ColourChoice got = ChoiceAtOpening(c.read, c.colours);
        EXPECT_EQ(got.ticks, c.ticks);
        EXPECT_EQ(got.mode, c.mode);
    }
}

TEST(ColourMode, ChoosingAnItemTicksItOrMovesTheTickOn) {
    const ColourTicks none{false, false, false}, automatic{true, false, false},
        low{false, true, false}, high{false, false, true};
    // Choosing an item that is already ticked moves the tick on: automatic to low, low to high,
    // high to low. The warning belongs to choosing High on few colours. Reaching high from a
    // ticked Low gives none, and the warned choice still takes effect.
    const struct {
        ColourItem item;
        ColourTicks before;
        long long colours;
        ColourTicks after;
        ColourMode mode;
        bool warns;
    } cases[] = {
        {ColourItem::Automatic, low, FewColours, automatic, ColourMode::Low, false},
        {ColourItem::Automatic, high, ManyColours, automatic, ColourMode::High, false},
        {ColourItem::Automatic, automatic, ManyColours, low, ColourMode::Low, false},
        {ColourItem::Low, automatic, ManyColours, low, ColourMode::Low, false},
        {ColourItem::Low, low, FewColours, high, ColourMode::High, false},
        {ColourItem::High, automatic, ManyColours, high, ColourMode::High, false},
        {ColourItem::High, none, FewColours, high, ColourMode::High, true},
        {ColourItem::High, high, FewColours, low, ColourMode::Low, false},
    };
    for (const auto& c : cases) {
        const ColourChoice got = Choose(c.item, c.before, c.colours);
        EXPECT_EQ(got.ticks, c.after) << static_cast<int>(c.item);
        EXPECT_EQ(got.mode, c.mode) << static_cast<int>(c.item);
        EXPECT_EQ(got.warnHighOnFewColours, c.warns) << static_cast<int>(c.item);
    }
}

TEST(ColourMode, WarningNamesTheMeasuredColourCount) {
    EXPECT_EQ(FewColoursWarning(256),
              "貴方のパソコンの設定色が256色以下です\nＨＩモード色で使用しますと画面色が\n"
              "くるくる変化して見にくくなります。\n出来るだけLOW/HI自動モードを使ってね。");
}

TEST(ColourMode, TicksAreReadAsNonZeroAndWrittenAsMinusOneOrZero) {
    TempDir dir;
    // COLOR_LOW is left out on purpose: a missing key for that item must read as unticked.
    dir.write("LUMIKAP.INI", "[TAROT_DATA]\r\nCOLOR_OUT=0\r\nCOLOR_HI=-1\r\n");
    EXPECT_EQ(ReadColourTicks(ProfileFile::Load(dir.file("LUMIKAP.INI"))),
              (ColourTicks{false, false, true}));
    // With no file to read, the automatic item alone is ticked, so that is the default for a first
    // start.
    EXPECT_EQ(ReadColourTicks(ProfileFile::Load(dir.file("NONE.INI"))),
              (ColourTicks{true, false, false}));

    ProfileFile ini = ProfileFile::Load(dir.file("LUMIKAP.INI"));
    WriteColourTicks(ini, {false, true, false});
    ASSERT_TRUE(ini.save());
    const ProfileFile back = ProfileFile::Load(dir.file("LUMIKAP.INI"));
    // Read back as strings, because ReadColourTicks takes any non-zero value as a tick and could
    // not tell -1 from 1.
    EXPECT_EQ(back.getString("TAROT_DATA", "COLOR_OUT", "", 10), "0");
    EXPECT_EQ(back.getString("TAROT_DATA", "COLOR_LOW", "", 10), "-1");
    EXPECT_EQ(back.getString("TAROT_DATA", "COLOR_HI", "", 10), "0");
}

TEST(ReadingMoves, CuttingAtTheLastCardMovesNoCardDown) {
    // A cut at 22 leaves no card behind it, so the whole row stays at top 400, from left 200 for
    // card 1 to 2300 for card 22.
    for (int k = 1; k <= CardCount; ++k)
        EXPECT_EQ(CutRowPlace(k, 22), (TwipsPoint{100 + 100 * k, 400}));
    // The card at the cut stays in the row. The next one drops to top 2000 but keeps its left, 100
    // + 100 × 6 = 700.
    EXPECT_EQ(CutRowPlace(5, 5).top, 400);
    EXPECT_EQ(CutRowPlace(6, 5), (TwipsPoint{700, 2000}));
}

TEST(ReadingMoves, ScatterCoversTheUpperLeftQuarterShiftedDown) {
    EXPECT_EQ(ScatterPlace(0.0, 0.0, 7140, 5550), (TwipsPoint{0, 1700}));
    // Half of half the table: 7140 / 4 = 1785 across, and 5550 / 4 = 1387.5 down, cut to 1387
    // before the shift of 1700 is added.
    EXPECT_EQ(ScatterPlace(0.5, 0.5, 7140, 5550), (TwipsPoint{1785, 1387 + 1700}));
    EXPECT_EQ(DealRowPlace(22), (TwipsPoint{4700, 400}));
}

TEST(SpreadPlaces, SevenCardsOfTheDealLieInTheHexagramOnTheTable) {
    std::set<int> spread;
    // SpreadPlaceOf gives null for a card outside the hexagram, so the set collects just the
    // positions that have a place.
    for (int k = 1; k <= CardCount; ++k)
        if (const SpreadPlace* p = SpreadPlaceOf(k)) {
            spread.insert(k);
            // A card of 600 × 900 twips stays on the 7140 × 5550 table at each step.
            for (TwipsPoint at : {p->first, p->second, p->place}) {
                EXPECT_GE(at.left, 0);
                EXPECT_LE(at.left + 600, 7140) << k;
                EXPECT_LE(at.top + 900, 5550) << k;
            }
        }
    EXPECT_EQ(spread, (std::set<int>{7, 8, 9, 16, 17, 18, 19}));
    EXPECT_EQ(SpreadPlaceOf(17)->first, (TwipsPoint{78, 630}));
    EXPECT_EQ(SpreadPlaceOf(19)->second, (TwipsPoint{640, 1350}));
    EXPECT_EQ(DiscardSteps[0], (TwipsPoint{466, 400}));
}

TEST(HexagramTick, BlinksTwentyOneTimesChimesOnceAndEndsAfterThirtyTicks) {
    bool shown = false;
    int chorus = 0, finishedAt = -1;
    // The bound of 40 ends the loop even if no tick reports the finish; finishedAt then stays -1
    // and the last check fails.
    for (int t = 0; t < 40 && finishedAt < 0; ++t) {
        const HexagramTick tick = HexagramTickAfter(t);
        if (tick.toggleDrawing)
            shown = !shown;
        chorus += tick.playChorus;
        if (tick.finished)
            finishedAt = t + 1;
        if (t == 0) {
            EXPECT_TRUE(tick.playChorus);
        }
    }
    // The drawing starts hidden, so ending visible takes an odd number of toggles, as 21 is.
    EXPECT_TRUE(shown);
    EXPECT_EQ(chorus, 1);
    // The tick that reports the finish is the one for t = 30, after thirty earlier ones, hence 30
    // + 1.
    EXPECT_EQ(finishedAt, 31);
}

TEST(ReadingRules, TouchedCardSpeaksOnlyOnceTheSpreadIsDrawn) {
    using P = ReadingPhase;
    using M = TurnMode;
    // Rows differ from a speaking one in a single condition where possible: 30 ticks are enough
    // and 29 are not, the spread must be laid out, and a meaning already shown blocks another. In
    // User mode the card must also have been turned; in Program mode that is not asked.
    const struct {
        P phase;
        int ticks;
        M mode;
        bool turned, shown, speaks;
    } cases[] = {
        {P::SpreadLaidOut, 30, M::Program, false, false, true},
        {P::SpreadLaidOut, 29, M::Program, false, false, false},
        {P::WaitingForCut, 31, M::Program, false, false, false},
        {P::SpreadLaidOut, 31, M::User, false, false, false},
        {P::SpreadLaidOut, 31, M::User, true, false, true},
        {P::SpreadLaidOut, 31, M::Program, false, true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MayShowMeaning(c.phase, c.ticks, c.mode, c.turned, c.shown), c.speaks)
            << c.ticks << " " << c.turned << " " << c.shown;
}

TEST(ReadingRules, PromptAsksToClickOrTouchAndStopsAfterSevenTurns) {
    EXPECT_STREQ(PromptText(TurnMode::User), "カードをマウスでクリックして下さい。");
    EXPECT_STREQ(PromptText(TurnMode::Program), "カードをマウスで触って見てね。");
    // In User mode the prompt ends with the seventh turn, when the seven cards of the hexagram are
    // used up. In Program mode seven turns do not stop it.
    EXPECT_TRUE(PromptKeepsBlinking(TurnMode::User, 6));
    EXPECT_FALSE(PromptKeepsBlinking(TurnMode::User, 7));
    EXPECT_TRUE(PromptKeepsBlinking(TurnMode::Program, 7));
}

} // namespace
