// Checks the committed media files against the catalogue: every file is there, every WAV is a
// short, audible mono 16-bit PCM clip, every picture has its size and colour depth, the frame
// strip's cells are all different pictures, every reversed card is its upright face turned and
// the large icon of the desktop's icon theme is the window icon drawn large.
#include "asset_catalog.h"
#include "media_headers.h"

#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace lumika::assets {
// Test parameters print as their file name.
void PrintTo(const AssetEntry& asset, std::ostream* os) {
    *os << asset.name;
}
} // namespace lumika::assets

using namespace lumika::assets;
using namespace lumika::assets::test;

namespace {

std::string mediaPath(const std::string& name) {
    return std::string(LUMIKA_ASSETS_DIR) + "/" + name;
}

// A file that is missing or unreadable gives a null image, not an error, so tests that need the
// picture check for that first.
QImage loadImage(const std::string& name) {
    return QImage(QString::fromStdString(mediaPath(name)));
}

// Copies out the entries that pass the test; these become the parameters of the two suites below.
std::vector<AssetEntry> catalogOf(bool (*keep)(const AssetEntry&)) {
    std::vector<AssetEntry> out;
    for (const AssetEntry& asset : assetCatalog()) {
        if (keep(asset)) {
            out.push_back(asset);
        }
    }
    return out;
}

// Everything that is not a picture counts as a clip, so the two suites together cover the whole
// catalogue.
bool isClip(const AssetEntry& s) {
    return s.kind != AssetKind::Picture;
}
bool isPicture(const AssetEntry& s) {
    return s.kind == AssetKind::Picture;
}

// GoogleTest takes only letters, digits and underscores in a parameter's name, so "OK!.WAV"
// becomes "OK__WAV". Names that differ just in punctuation would end up the same, and duplicates
// are refused. The cast is needed because isalnum is undefined for negative char values.
std::string testName(const testing::TestParamInfo<AssetEntry>& info) {
    std::string name;
    for (char c : info.param.name) {
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
}

// 0 means that no bitmap depth applies, which sends the picture test to its transparency checks
// instead.
int bitsOf(PictureFormat format) {
    switch (format) {
    case PictureFormat::Bmp4:
        return 4;
    case PictureFormat::Bmp8:
        return 8;
    case PictureFormat::Bmp24:
        return 24;
    default:
        return 0;
    }
}

} // namespace

TEST(AssetCatalog, NamesAreUniqueAndEveryFileIsThere) {
    // A map of counts rather than a set, so that a name listed twice can be reported.
    std::map<std::string, int> seen;
    std::vector<std::string> missing;
    for (const AssetEntry& asset : assetCatalog()) {
        ++seen[asset.name];
        if (!QFileInfo(QString::fromStdString(mediaPath(asset.name))).isFile()) {
            missing.push_back(asset.name);
        }
    }
    for (const auto& [name, count] : seen) {
        EXPECT_EQ(count, 1) << name << " is listed more than once";
    }
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first " << missing.front();
}

TEST(AssetCatalog, HoldsEveryNameTheProgramPlays) {
    // A sample of names across the program's parts, so that a renamed entry is noticed.
    std::map<std::string, int> names;
    for (const AssetEntry& asset : assetCatalog()) {
        names[asset.name] = 1;
    }
    for (const char* name : {"OK!.WAV", "T-N.WAV", "TWAV_T5.WAV", "WAV207.WAV", "CHORUS2.WAV",
                             "HCARD12B.BMP", "LCARD22A.BMP", "LCARD0.BMP", "FA.WAV"}) {
        EXPECT_TRUE(names.count(name)) << name;
    }
    // Each of the two sets has one back and two faces per card: 22 cards, for example, would make
    // 2 * (1 + 44) = 90 pictures. The map's keys are counted, so a name listed twice adds nothing.
    EXPECT_EQ(std::count_if(names.begin(), names.end(),
                            [](const auto& n) {
                                return n.first.find("CARD") != std::string::npos &&
                                       n.first.ends_with(".BMP");
                            }),
              2 * (1 + 2 * kCardCount));
}

class ClipFile : public testing::TestWithParam<AssetEntry> {};

TEST_P(ClipFile, IsShortAudibleMono16BitPcm) {
    const AssetEntry& asset = GetParam();
    const auto wav = readWav(mediaPath(asset.name));
    // ASSERT ends the test here, as the lines below dereference the result.
    ASSERT_TRUE(wav.has_value()) << "not a RIFF WAVE file";
    // Format tag 1 is plain PCM in a WAVE header.
    EXPECT_EQ(wav->format, 1);
    EXPECT_EQ(wav->channels, 1);
    EXPECT_EQ(wav->bitsPerSample, 16);
    EXPECT_GE(wav->sampleRate, 11025);
    EXPECT_LE(wav->milliseconds(), asset.maxMilliseconds);
    EXPECT_GE(wav->milliseconds(), 50);
    int peak = 0;
    double energy = 0;
    for (int16_t s : wav->samples) {
        // Widened to int first, because the magnitude of -32768 does not fit 16 bits.
        peak = std::max(peak, std::abs(static_cast<int>(s)));
        energy += static_cast<double>(s) * s;
    }
    // The peak alone would let a single click pass: one sample of 10000 among 11025 silent ones
    // gives an RMS of about 95, well under the limit. A clip without samples gets 0 instead of a
    // division by zero, and fails both checks.
    const double rms = wav->samples.empty() ? 0 : std::sqrt(energy / wav->samples.size());
    EXPECT_GT(peak, 8000) << "too quiet to hear";
    EXPECT_GT(rms, 300) << "almost silent";
}

INSTANTIATE_TEST_SUITE_P(Catalog, ClipFile, testing::ValuesIn(catalogOf(isClip)), testName);

class PictureFile : public testing::TestWithParam<AssetEntry> {};

TEST_P(PictureFile, OpensWithItsSizeAndColourDepth) {
    const AssetEntry& asset = GetParam();
    const QImage image = loadImage(asset.name);
    ASSERT_FALSE(image.isNull()) << "does not open";
    EXPECT_EQ(image.width(), asset.width);
    EXPECT_EQ(image.height(), asset.height);
    if (const int bits = bitsOf(asset.format); bits != 0) {
        // QImage has no 4-bit format, so the depth stored in the file has to be read from its
        // header.
        const auto bmp = readBmp(mediaPath(asset.name));
        ASSERT_TRUE(bmp.has_value()) << "not a BMP file";
        EXPECT_EQ(bmp->bitsPerPixel, bits);
        // Compression 0 means uncompressed rows.
        EXPECT_EQ(bmp->compression, 0);
        EXPECT_EQ(bmp->width, asset.width);
        // A BMP header marks rows stored top-down with a negative height, which would not equal
        // the catalogue's.
        EXPECT_EQ(bmp->height, asset.height) << "rows must be stored bottom-up";
        if (bits <= 8) {
            // A palette may be shorter than its depth allows but not longer: 16 entries at 4 bits,
            // 256 at 8.
            EXPECT_LE(bmp->paletteEntries, 1 << bits);
        }
    } else if (asset.format == PictureFormat::Png16Colour) {
        // An indexed image gets its transparency from its colour table, so the format and alpha
        // checks do not conflict.
        EXPECT_EQ(image.format(), QImage::Format_Indexed8);
        EXPECT_LE(image.colorCount(), 16);
        EXPECT_TRUE(image.hasAlphaChannel()) << "the icon's background must be transparent";
    } else {
        EXPECT_TRUE(image.hasAlphaChannel()) << "the icon's background must be transparent";
    }
    // A real picture, not a flat block: at least a handful of colours.
    std::map<QRgb, int> colours;
    // Every second pixel of every second row is enough to find three colours, at a quarter of the
    // work.
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            ++colours[image.pixel(x, y)];
        }
    }
    EXPECT_GE(colours.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Catalog, PictureFile, testing::ValuesIn(catalogOf(isPicture)), testName);

TEST(FrameStrip, TheUsedCellsArePairwiseDifferentPictures) {
    const QImage strip = loadImage(kFrameStripName);
    ASSERT_FALSE(strip.isNull());
    std::vector<QImage> cells;
    for (int n = 0; n < kUsedFrames; ++n) {
        // Cells are numbered row by row: in a strip of 10 columns, frame 23 would be in column 3
        // of row 2, both counted from 0.
        cells.push_back(strip.copy((n % kFrameColumns) * kFrameCell,
                                   (n / kFrameColumns) * kFrameCell, kFrameCell, kFrameCell));
    }
    for (int a = 0; a < kUsedFrames; ++a) {
        // Starting after a compares each pair once and no frame with itself.
        for (int b = a + 1; b < kUsedFrames; ++b) {
            // Different by more than a few stray pixels, within the part the window shows.
            int differing = 0;
            for (int y = 0; y < 129; ++y) {
                for (int x = 0; x < 121; ++x) {
                    // The comparison adds 1 for each pixel that differs, so 41 differing pixels
                    // are the least that pass.
                    differing += cells[a].pixel(x, y) != cells[b].pixel(x, y);
                }
            }
            EXPECT_GT(differing, 40) << "frames " << a << " and " << b << " look the same";
        }
    }
}

TEST(TarotCards, EveryReversedFaceIsItsUprightFaceTurnedRound) {
    for (const char* set : {"L", "H"}) {
        // Counting starts at 1 because number 0 is the back, which has no reversed face.
        for (int n = 1; n <= kCardCount; ++n) {
            const std::string stem = std::string(set) + "CARD" + std::to_string(n);
            // Images in different formats never compare equal, so both are brought to the same one
            // and the check rests on their colours.
            const QImage upright = loadImage(stem + "A.BMP").convertToFormat(QImage::Format_RGB32);
            const QImage reversed = loadImage(stem + "B.BMP").convertToFormat(QImage::Format_RGB32);
            ASSERT_FALSE(upright.isNull() || reversed.isNull()) << stem;
            // Mirroring along both axes is a half turn: the top left pixel lands at the bottom
            // right.
            EXPECT_EQ(upright.mirrored(true, true), reversed) << stem;
        }
    }
}

TEST(TarotCards, FacesDifferFromEachOtherAndFromTheBack) {
    for (const char* set : {"L", "H"}) {
        const QImage back = loadImage(std::string(set) + "CARD0.BMP");
        std::vector<QImage> faces;
        for (int n = 1; n <= kCardCount; ++n) {
            faces.push_back(loadImage(std::string(set) + "CARD" + std::to_string(n) + "A.BMP"));
            // The face just loaded is checked against the back of its own set; the two sets are
            // not compared with each other.
            EXPECT_NE(faces.back(), back) << set << n;
        }
        for (size_t a = 0; a < faces.size(); ++a) {
            for (size_t b = a + 1; b < faces.size(); ++b) {
                // The list counts from 0 and the cards from 1, hence the + 1 in the message.
                EXPECT_NE(faces[a], faces[b]) << set << " cards " << a + 1 << " and " << b + 1;
            }
        }
    }
}

// The change of colour from pixel to pixel, summed along every row and column and averaged over
// the lines: about the same for a picture and any enlargement of it, sharp or smoothed.
double Variation(const QImage& image) {
    const auto step = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
               std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
    };
    double total = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 1; x < image.width(); ++x)
            total += step(image.pixel(x, y), image.pixel(x - 1, y));
    for (int x = 0; x < image.width(); ++x)
        for (int y = 1; y < image.height(); ++y)
            total += step(image.pixel(x, y), image.pixel(x, y - 1));
    return total / (image.width() + image.height());
}

TEST(ThemeIcon, IsTheWindowIconDrawnLargeNotEnlarged) {
    // The desktop's icon theme is scaled down from this picture, so it must be the window icon
    // drawn at the theme's largest size: reduced to 32 pixels it is the window icon, and its lines
    // hold the fine detail that an enlarged 32-pixel picture lacks.
    const QImage large = QImage(QStringLiteral(LUMIKA_PACKAGING_DIR "/lumika-256.png"))
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_FALSE(large.isNull());
    EXPECT_EQ(large.size(), QSize(256, 256));
    EXPECT_EQ(qAlpha(large.pixel(0, 0)), 0) << "the icon's background must be transparent";
    const QImage small =
        loadImage("LUMIKA.PNG").convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage reduced =
        large.scaled(small.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    long long difference = 0;
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x) {
            const QRgb a = small.pixel(x, y), b = reduced.pixel(x, y);
            difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                          std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
        }
    }
    // A channel differs by less than 2 of 255 on average: the same drawing, scaled apart.
    EXPECT_LT(difference, 2LL * 4 * small.width() * small.height());
    // Drawn large about 1.75; enlarged from 32 pixels 1.0 (sharp) to 1.1 (smoothed).
    EXPECT_GT(Variation(large), 1.4 * Variation(reduced));
}
