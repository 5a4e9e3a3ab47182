/*
 * Lists the sound and picture files of the program as AssetEntry records, without making any of
 * them. Constant tables hold the voice clips, sound effects and icons, and assetCatalog copies
 * their rows into entries. Pictures that follow a rule or stand alone, such as the two card sets
 * and the frame strip, are added in code. An entry tells its maker what to produce: the file name,
 * the kind, the text or drawing to start from, and the length limit or the size and format.
 */
#include "asset_catalog.h"

namespace lumika::assets {
namespace {

// Most clips are played to their end before the character goes on, so they stay short.
constexpr int kShortClip = 1500;
// For the few phrases too long for the short limit. Both limits are in milliseconds and end up in
// maxMilliseconds.
constexpr int kLongClip = 2500;

// One voice clip. The kana text becomes the entry's source, so changing it changes what is spoken
// and may call for the longer limit.
struct Spoken {
    const char* name;
    const char* kana; // as the synthesizer reads it: "は" as a particle is written "わ", a long
                      // vowel after hiragana is doubled ("だめええ" for だめぇー)
    int maxMilliseconds;
};

// Numbers and times have their parts as separate clips: the digits in WAV00 to WAV09, the units
// from WAV201 on. Units whose sound changes after certain digits appear in each form, as in 300,
// read さんびゃく, and 800, read はっぴゃく; minutes have ふん and ぷん for the same reason. WAV108 and TWAV_X
// hold the same word under two names.
constexpr Spoken kVoices[] = {
    {"AH.WAV", "あっ", kShortClip},
    {"DAMEEE.WAV", "だめええ", kShortClip},
    {"DOKONI.WAV", "どこに？", kShortClip},
    {"HAIT.WAV", "はいっ", kShortClip},
    {"HAYAKU.WAV", "はやく", kShortClip},
    {"HIDOI.WAV", "ひどい", kShortClip},
    {"KOREDE.WAV", "これで？", kShortClip},
    {"OHISASI.WAV", "おひさしぶり", kShortClip},
    {"OK!.WAV", "オッケー", kShortClip},
    {"OTUTOME.WAV", "おつとめ、ごくろうさま", kLongClip},
    {"SAMISII.WAV", "さみしい", kShortClip},
    {"TAIHEN.WAV", "たいへん", kShortClip},
    {"TAISETU.WAV", "たいせつにね", kShortClip},
    {"UFUT.WAV", "うふっ", kShortClip},
    {"URESII.WAV", "うれしい", kShortClip},
    {"WAKARI.WAV", "わかりました", kShortClip},
    {"WAV00.WAV", "ぜろ", kShortClip},
    {"WAV01.WAV", "いち", kShortClip},
    {"WAV02.WAV", "に", kShortClip},
    {"WAV03.WAV", "さん", kShortClip},
    {"WAV04.WAV", "よん", kShortClip},
    {"WAV05.WAV", "ご", kShortClip},
    {"WAV06.WAV", "ろく", kShortClip},
    {"WAV07.WAV", "なな", kShortClip},
    {"WAV08.WAV", "はち", kShortClip},
    {"WAV09.WAV", "きゅう", kShortClip},
    {"WAV100.WAV", "クリア", kShortClip},
    {"WAV101.WAV", "クリアエントリー", kLongClip},
    {"WAV102.WAV", "たす", kShortClip},
    {"WAV103.WAV", "ひく", kShortClip},
    {"WAV104.WAV", "かける", kShortClip},
    {"WAV105.WAV", "わる", kShortClip},
    {"WAV106.WAV", "わ", kShortClip},
    {"WAV107.WAV", "てん", kShortClip},
    {"WAV108.WAV", "パーセント", kShortClip},
    {"WAV109.WAV", "マイナス", kShortClip},
    {"WAV201.WAV", "じゅう", kShortClip},
    {"WAV202.WAV", "ひゃく", kShortClip},
    {"WAV203.WAV", "せん", kShortClip},
    {"WAV204.WAV", "まん", kShortClip},
    {"WAV205.WAV", "おく", kShortClip},
    {"WAV206.WAV", "ぴゃく", kShortClip},
    {"WAV207.WAV", "びゃく", kShortClip},
    {"TWAV_T1.WAV", "ふん", kShortClip},
    {"TWAV_T2.WAV", "じ", kShortClip},
    {"TWAV_T3.WAV", "です", kShortClip},
    {"TWAV_T4.WAV", "ぷん", kShortClip},
    {"TWAV_T5.WAV", "きょうのよていわ", kLongClip},
    {"TWAV_X.WAV", "パーセント", kShortClip},
};

// One sound that is not speech. The recipe is a name for the way the sound is made; it goes into
// the same source field as the kana of a voice, and the kind tells the two apart.
struct Effect {
    const char* name;
    const char* recipe;
    int maxMilliseconds;
};

// The settings name T-N.WAV and JUSTTIME.WAV as default sounds, and OTUTOME.WAV from the voices
// above, so renaming one of them here would leave a fresh installation pointing at a file that is
// not there.
constexpr Effect kSounds[] = {
    {"TIME.WAV", "time-signal", 4500}, // starts three seconds before the hour
    {"T.WAV", "small-bell", kShortClip},
    {"T-N.WAV", "alarm-ring", 2500},
    {"JUSTTIME.WAV", "jingle", 2000},
    {"FA.WAV", "mouse-chirp", 450}, // played while the pop-up's 500 ms step waits
    {"CARD01.WAV", "card-swish", 250},
    {"CARD02.WAV", "card-down", 350},
    {"CARD03.WAV", "soft-chime", 1200},
    {"CARD04.WAV", "card-snap", 250},
    {"CHORUS1.WAV", "chorus-rise", 2500},
    {"CHORUS2.WAV", "chorus-glow", 2500},
};

// One picture made from a drawing. svg is the drawing's name without folder or extension, and
// width and height are the size of the finished picture in pixels.
struct Drawn {
    const char* name;
    const char* svg;
    int width;
    int height;
    PictureFormat format;
};

// Short names that keep the table below readable. k16 and kBmp16 both mean 16 colours, since 4
// bits per pixel give 2^4 = 16 values; they differ in the file type, which has to match the
// extension in the name.
constexpr PictureFormat kArgb = PictureFormat::PngArgb;
constexpr PictureFormat k16 = PictureFormat::Png16Colour;
constexpr PictureFormat kBmp16 = PictureFormat::Bmp4;

// Sizes go by use: 32 pixels for windows and pop-ups, 24 for text tools, 18 for note buttons and
// 28 for the toolbox bitmaps. LAUNCH8006.BMP, at 28 by 22, is the only one that is not square.
constexpr Drawn kIcons[] = {
    // Main window.
    {"PANEL.PNG", "panel", 32, 32, kArgb},
    {"KEEP.PNG", "keep", 32, 32, kArgb},
    {"BURN.PNG", "burn", 32, 32, kArgb},
    {"VIEW.PNG", "view", 32, 32, kArgb},
    {"BURNING.PNG", "burning", 32, 32, kArgb},
    {"SLOT_EMPTY.PNG", "slot-empty", 32, 32, kArgb},
    {"SLOT_FULL.PNG", "slot-full", 32, 32, kArgb},
    {"TAROT.PNG", "tarot", 32, 32, kArgb},
    {"COMPOSER.PNG", "composer", 32, 32, kArgb},
    {"CALC.PNG", "calculator", 32, 32, kArgb},
    {"CALENDAR.PNG", "calendar", 32, 32, kArgb},
    {"UNPACK.PNG", "unpack", 32, 32, kArgb},
    {"WINEXIT.PNG", "exit", 32, 32, kArgb},
    {"RESTART.PNG", "restart", 32, 32, kArgb},
    {"CLOCKFACE.PNG", "clock-face", 32, 32, kArgb},
    // Text tools of the composer, the note editor and the calendar.
    {"TOOL_DATE.PNG", "tool-date", 24, 24, kArgb},
    {"TOOL_SIZE.PNG", "tool-size", 24, 24, kArgb},
    {"TOOL_TEXTCOLOR.PNG", "tool-text-colour", 24, 24, kArgb},
    {"TOOL_BACKCOLOR.PNG", "tool-back-colour", 24, 24, kArgb},
    {"TOOL_COPY.PNG", "tool-copy", 24, 24, kArgb},
    {"TOOL_PASTE.PNG", "tool-paste", 24, 24, kArgb},
    {"TOOL_CUT.PNG", "tool-cut", 24, 24, kArgb},
    {"TOOL_CUTALL.PNG", "tool-cut-all", 24, 24, kArgb},
    {"TOOL_COPYALL.PNG", "tool-copy-all", 24, 24, kArgb},
    {"TOOL_DELDAY.PNG", "tool-delete-day", 24, 24, kArgb},
    // Sticky note button faces.
    {"NOTE_EMPTY.PNG", "note-empty", 18, 18, kArgb},
    {"NOTE_BELL.PNG", "note-bell", 18, 18, kArgb},
    {"NOTE_BELL_R.PNG", "note-bell-right", 18, 18, kArgb},
    {"NOTE_BELL_L.PNG", "note-bell-left", 18, 18, kArgb},
    // Notification pop-ups: 16-colour icons.
    {"MOUSE_R.PNG", "mouse-right", 32, 32, k16},
    {"MOUSE_L.PNG", "mouse-left", 32, 32, k16},
    {"MOUSE_FRONT.PNG", "mouse-front", 32, 32, k16},
    {"BELL.PNG", "bell", 32, 32, k16},
    {"CUP.PNG", "cup", 32, 32, k16},
    {"HEARTS.PNG", "hearts", 32, 32, k16},
    {"GLOBE.PNG", "globe", 32, 32, k16},
    {"STAVE_NOTES.PNG", "stave-notes", 32, 32, k16},
    {"STAVE_EMPTY.PNG", "stave-empty", 32, 32, k16},
    // Choosers and the function explanation window.
    {"MOUSE.PNG", "mouse", 32, 32, kArgb},
    // Settings dialog.
    {"HEART1.PNG", "heart-pink", 32, 32, kArgb},
    {"HEART2.PNG", "heart-red", 32, 32, kArgb},
    {"HEART3.PNG", "heart-violet", 32, 32, kArgb},
    // Launch-button control: icons 100, 101, 102 and the toolbox bitmaps.
    {"LAUNCH100.PNG", "launch-rocket", 32, 32, k16},
    {"LAUNCH101.PNG", "launch-blank", 32, 32, k16},
    {"LAUNCH102.PNG", "launch-screensaver", 32, 32, k16},
    {"LAUNCH8000.BMP", "launch-toolbox-up", 28, 28, kBmp16},
    {"LAUNCH8001.BMP", "launch-toolbox-down", 28, 28, kBmp16},
    {"LAUNCH8003.BMP", "launch-toolbox-mono", 28, 28, kBmp16},
    {"LAUNCH8006.BMP", "launch-toolbox-small", 28, 22, kBmp16},
};

// Fills in what all pictures share. The text source, the card number and the reversed flag keep
// their defaults, so a caller that needs them must set them on the returned entry.
AssetEntry picture(std::string name, PictureSource source, PictureFormat format, int width,
                   int height) {
    AssetEntry asset;
    asset.name = std::move(name);
    asset.kind = AssetKind::Picture;
    asset.picture = source;
    asset.format = format;
    asset.width = width;
    asset.height = height;
    return asset;
}

// Adds one back and two faces for each card, 1 + 2 * kCardCount entries in all. With the prefix L,
// card 3 gives LCARD3A.BMP upright and LCARD3B.BMP reversed.
void addCardSet(std::vector<AssetEntry>& out, const std::string& prefix, PictureFormat format) {
    out.push_back(
        picture(prefix + "CARD0.BMP", PictureSource::CardBack, format, kCardWidth, kCardHeight));
    // Cards count from 1 because the number 0 in a file name belongs to the back.
    for (int n = 1; n <= kCardCount; ++n) {
        for (bool reversed : {false, true}) {
            AssetEntry face =
                picture(prefix + "CARD" + std::to_string(n) + (reversed ? "B" : "A") + ".BMP",
                        PictureSource::CardFace, format, kCardWidth, kCardHeight);
            // The number and direction are stored as fields too, so the maker of the picture need
            // not take them out of the file name.
            face.card = n;
            face.reversed = reversed;
            out.push_back(std::move(face));
        }
    }
}

} // namespace

// Builds a new list at each call, in a fixed order: voices, sounds, single pictures, icons, the
// tarot table and the two card sets. A new row in a table needs no change here, while a new kind
// of picture needs its own push_back.
std::vector<AssetEntry> assetCatalog() {
    std::vector<AssetEntry> out;
    for (const Spoken& v : kVoices) {
        AssetEntry asset;
        asset.name = v.name;
        asset.kind = AssetKind::Voice;
        asset.source = v.kana;
        asset.maxMilliseconds = v.maxMilliseconds;
        out.push_back(std::move(asset));
    }
    for (const Effect& s : kSounds) {
        AssetEntry asset;
        asset.name = s.name;
        asset.kind = AssetKind::Sound;
        asset.source = s.recipe;
        asset.maxMilliseconds = s.maxMilliseconds;
        out.push_back(std::move(asset));
    }
    // The size is worked out from the frame grid, cell size times columns by cell size times rows,
    // so a change to the grid constants carries over to the picture.
    out.push_back(picture(kFrameStripName, PictureSource::FrameStrip, PictureFormat::Bmp8,
                          kFrameCell * kFrameColumns, kFrameCell * kFrameRows));
    out.push_back(picture("PORTRAIT.BMP", PictureSource::Portrait, PictureFormat::Bmp8, 132, 132));
    out.push_back(picture("LUMIKA.PNG", PictureSource::WindowIcon, PictureFormat::PngArgb, 32, 32));
    for (const Drawn& d : kIcons) {
        AssetEntry asset = picture(d.name, PictureSource::Icon, d.format, d.width, d.height);
        // picture() does not set the source, so without this line an icon would not say which
        // drawing it is made from.
        asset.source = d.svg;
        out.push_back(std::move(asset));
    }
    out.push_back(
        picture("TAROT_TABLE.BMP", PictureSource::TarotTable, PictureFormat::Bmp24, 476, 370));
    // The same cards twice, once with 8 bits per pixel, which allows at most 256 colours, and once
    // with 24. Only the prefix keeps the names apart, as in LCARD1A.BMP and HCARD1A.BMP.
    addCardSet(out, "L", PictureFormat::Bmp8);
    addCardSet(out, "H", PictureFormat::Bmp24);
    return out;
}

} // namespace lumika::assets
