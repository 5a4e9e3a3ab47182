// lumika-assetgen: writes every supplied media file of Lumika into a folder.
//
//   lumika-assetgen --out DIR [--art DIR] [--voice-script FILE] [--no-voices]
//                   [--contact-sheet FILE.png] [--theme-icon FILE.png]
//
// Pictures are drawn from the SVG sources under the art folder, sounds are synthesized, and the
// voice clips are spoken by the voice script (espeak-ng and sox). With --contact-sheet it also
// writes one PNG that shows every frame, icon and card, for a person to look at; with
// --theme-icon the program's icon at the largest size of the desktop's icon theme, which the
// build scales down to the theme's other sizes.
#include "asset_catalog.h"
#include "character.h"
#include "contact_sheet.h"
#include "pictures.h"
#include "sound_synth.h"
#include "tarot_cards.h"
#include "voices.h"
#include "wav_writer.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>

#include <cstdio>

using namespace lumika::assets;

namespace {

// Filled by parse() and only read by main(). An empty contactSheet or themeIcon means that extra
// picture was not asked for, while an empty out is refused.
struct Options {
    QString out;
    QString art;
    QString voiceScript;
    bool voices = true;
    QString contactSheet;
    QString themeIcon;
};

constexpr int ThemeIconSize = 256;

// Copies the command line into `options`. The false return covers only a missing or empty --out;
// main() turns it into exit status 2. The art folder and voice script fall back to the paths
// compiled in as LUMIKA_ART_DIR and LUMIKA_VOICE_SCRIPT.
bool parse(const QStringList& arguments, Options& options) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes Lumika's supplied media files."));
    parser.addHelpOption();
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Output folder."),
                                 QStringLiteral("dir"));
    const QCommandLineOption art(QStringLiteral("art"), QStringLiteral("Folder of the drawings."),
                                 QStringLiteral("dir"), QStringLiteral(LUMIKA_ART_DIR));
    const QCommandLineOption script(QStringLiteral("voice-script"),
                                    QStringLiteral("Script that speaks one clip."),
                                    QStringLiteral("file"), QStringLiteral(LUMIKA_VOICE_SCRIPT));
    const QCommandLineOption noVoices(QStringLiteral("no-voices"),
                                      QStringLiteral("Leave the voice clips as they are."));
    const QCommandLineOption sheet(QStringLiteral("contact-sheet"),
                                   QStringLiteral("Also write a contact sheet PNG."),
                                   QStringLiteral("file"));
    const QCommandLineOption themeIcon(
        QStringLiteral("theme-icon"),
        QStringLiteral("Also write the program's icon at %1 pixels.").arg(ThemeIconSize),
        QStringLiteral("file"));
    parser.addOptions({out, art, script, noVoices, sheet, themeIcon});
    // process() ends the program itself after --help or on an unknown option, so the lines below
    // see only a well-formed command line.
    parser.process(arguments);
    options.out = parser.value(out);
    options.art = parser.value(art);
    options.voiceScript = parser.value(script);
    options.voices = !parser.isSet(noVoices);
    options.contactSheet = parser.value(sheet);
    options.themeIcon = parser.value(themeIcon);
    if (options.out.isEmpty()) {
        std::fprintf(stderr, "lumika-assetgen: --out DIR is required\n");
        return false;
    }
    return true;
}

// Reports one asset and counts it without stopping, so a single run lists every asset that went
// wrong.
void fail(int& failures, const AssetEntry& asset, const QString& why) {
    std::fprintf(stderr, "lumika-assetgen: %s: %s\n", asset.name.c_str(), qPrintable(why));
    ++failures;
}

} // namespace

int main(int argc, char* argv[]) {
    // Fonts and painting need a GUI application; no window is ever shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform plugin while this object is built, so the environment variable has to
    // be set before it.
    QGuiApplication app(argc, argv);
    Options options;
    if (!parse(QGuiApplication::arguments(), options)) {
        return 2;
    }
    QDir out(options.out);
    // mkpath(".") creates the output folder itself, parents included, and also succeeds when it
    // already exists.
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "lumika-assetgen: cannot create %s\n", qPrintable(options.out));
        return 1;
    }
    const QDir art(options.art);
    CharacterArt character;
    QString error;
    // Both drawings are loaded before the first file is written: a failure here ends the run at
    // once, whereas failures inside the loop are only counted.
    if (!character.load(art.filePath(QStringLiteral("character.svg")),
                        art.filePath(QStringLiteral("frames.txt")), error)) {
        std::fprintf(stderr, "lumika-assetgen: %s\n", qPrintable(error));
        return 1;
    }
    TarotArt tarot;
    if (!tarot.load(art.filePath(QStringLiteral("tarot-emblems.svg")), error)) {
        std::fprintf(stderr, "lumika-assetgen: %s\n", qPrintable(error));
        return 1;
    }

    int failures = 0;
    QList<AssetEntry> lowCards;
    for (const AssetEntry& asset : assetCatalog()) {
        const QString path = out.filePath(QString::fromStdString(asset.name));
        switch (asset.kind) {
        case AssetKind::Voice:
            // With --no-voices a clip already in the folder stays untouched, and the skipped asset
            // does not count as a failure.
            if (options.voices) {
                const QString why = recordVoice(asset, options.voiceScript, path);
                if (!why.isEmpty()) {
                    fail(failures, asset, why);
                }
            }
            // `continue` moves on to the next asset; the `break` of the Picture case leaves only
            // the switch, so pictures alone reach the code below.
            continue;
        case AssetKind::Sound:
            if (!writeWav(synthesize(asset.source), path)) {
                fail(failures, asset, QStringLiteral("cannot write"));
            }
            continue;
        case AssetKind::Picture:
            break;
        }
        // Both conditions matter: a Bmp8 picture that is not a card is saved on its own further
        // down, and a card in another format is drawn by tarot.card() below.
        const bool lowCard =
            asset.format == PictureFormat::Bmp8 &&
            (asset.picture == PictureSource::CardBack || asset.picture == PictureSource::CardFace);
        if (lowCard) {
            lowCards.push_back(asset); // they share one palette, written together below
            continue;
        }
        QImage image;
        switch (asset.picture) {
        case PictureSource::Icon:
            // Bmp4 icons are drawn without antialiasing, which keeps blended edge shades from
            // competing for the 16 palette entries.
            image = renderSvgFile(
                art.filePath(
                    QStringLiteral("icons/%1.svg").arg(QString::fromStdString(asset.source))),
                asset.width, asset.height, asset.format != PictureFormat::Bmp4);
            break;
        case PictureSource::FrameStrip:
            image = renderFrameStrip(character);
            break;
        case PictureSource::Portrait:
            image = character.render(QStringLiteral("portrait"), asset.width);
            break;
        case PictureSource::WindowIcon:
            image = renderWindowIcon(character, asset.width);
            break;
        case PictureSource::CardBack:
        case PictureSource::CardFace:
            image = tarot.card(asset);
            break;
        case PictureSource::TarotTable:
            image = renderTarotTable(asset.width, asset.height);
            break;
        }
        // A picture that failed to draw and one of the wrong size are treated alike. For the
        // portrait and window icon only the width is passed on, so this is where a height that
        // differs from the catalogue shows up.
        if (image.isNull() || image.width() != asset.width || image.height() != asset.height) {
            fail(failures, asset, QStringLiteral("could not be drawn"));
        } else if (!savePicture(image, asset, path)) {
            fail(failures, asset, QStringLiteral("cannot write"));
        }
    }
    // Has to follow the loop, since the shared palette depends on the complete list of cards. A
    // failure adds one to the count, however many cards it affects.
    if (!saveLowColourCards(tarot, lowCards, out)) {
        std::fprintf(stderr, "lumika-assetgen: cannot write the low-colour cards\n");
        ++failures;
    }
    if (!options.themeIcon.isEmpty()) {
        // The theme icon is no catalogue asset, so this entry exists just to tell savePicture()
        // the format. Its path is used as given, not placed under the output folder.
        AssetEntry icon;
        icon.format = PictureFormat::PngArgb;
        if (!savePicture(renderWindowIcon(character, ThemeIconSize), icon, options.themeIcon)) {
            std::fprintf(stderr, "lumika-assetgen: cannot write %s\n",
                         qPrintable(options.themeIcon));
            ++failures;
        }
    }
    // Comes last because the sheet is made from the media folder, which the steps above have
    // filled.
    if (!options.contactSheet.isEmpty() && !writeContactSheet(out, options.contactSheet)) {
        std::fprintf(stderr, "lumika-assetgen: cannot write %s\n",
                     qPrintable(options.contactSheet));
        ++failures;
    }
    // The count is reduced to 0 or 1 because exit statuses are commonly cut to eight bits: 256
    // failures returned directly would read as 0, a success.
    return failures == 0 ? 0 : 1;
}
