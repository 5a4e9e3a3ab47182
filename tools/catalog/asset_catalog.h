// The media files supplied beside the program: their names and the form each must have.
// The generator writes exactly these files; the asset tests check the committed copies.
#pragma once

#include <string>
#include <vector>

namespace lumika::assets {

enum class AssetKind {
    Voice,   // a Japanese word spoken by the character
    Sound,   // a synthesized sound effect
    Picture, // a picture file
};

enum class PictureFormat {
    Bmp4,        // 16-colour BMP
    Bmp8,        // 256-colour BMP
    Bmp24,       // true-colour BMP
    Png16Colour, // palette PNG of at most 16 colours, transparent where nothing is drawn
    PngArgb,     // true-colour PNG with transparency
};

enum class PictureSource {
    Icon,       // an SVG drawing under art/icons, named by `source`
    FrameStrip, // the character's 30-cell frame strip
    Portrait,   // the character's portrait for the settings dialog
    WindowIcon, // the character's head as the program's icon
    CardBack,   // the back of a tarot card
    CardFace,   // a tarot card face; `card` gives its number, `reversed` its orientation
    TarotTable, // the cloth of the tarot table
};

struct AssetEntry {
    std::string name; // exact file name in the media folder
    AssetKind kind = AssetKind::Picture;
    // Pictures.
    PictureFormat format = PictureFormat::PngArgb;
    PictureSource picture = PictureSource::Icon;
    int width = 0;
    int height = 0;
    int card = 0;
    bool reversed = false;
    // Sounds and voices: the longest the clip may last, because the program waits for most of them.
    int maxMilliseconds = 0;
    // Icons: the SVG file stem; voices: the words in kana as the synthesizer should read them;
    // sounds: the synthesizer recipe.
    std::string source;
};

// Every supplied file, in a fixed order.
std::vector<AssetEntry> assetCatalog();

// Frame strip geometry: 6 rows of 5 cells, numbered row by row; cells 0 to 28 are used.
inline constexpr int kFrameCell = 132;
inline constexpr int kFrameColumns = 5;
inline constexpr int kFrameRows = 6;
inline constexpr int kUsedFrames = 29;
inline constexpr const char* kFrameStripName = "FRAMES.BMP";

// Tarot cards: 22 trumps, card 22 is the Fool.
inline constexpr int kCardCount = 22;
inline constexpr int kCardWidth = 40;
inline constexpr int kCardHeight = 60;

} // namespace lumika::assets
