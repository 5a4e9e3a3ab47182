/*
 * Chooses a small palette for one or more pictures and maps pictures onto it. The first step
 * counts the distinct opaque colours, puts them in one bucket, keeps splitting buckets until there
 * are enough, and averages each into a palette entry. The second step replaces each pixel by the
 * index of the closest entry. The two are separate so that several pictures can be mapped onto one
 * palette made from all of them.
 */
#include "palette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <unordered_map>
#include <vector>

namespace lumika::assets {
namespace {

// A group of distinct colours that will end up as one palette entry. It is never empty when
// averaged: the starting bucket is checked, and each split leaves at least one colour on both
// sides.
struct Bucket {
    std::vector<std::pair<QRgb, long>> colours; // colour and pixel count

    long weight() const {
        long w = 0;
        for (const auto& c : colours) {
            w += c.second;
        }
        return w;
    }

    // The channel (0 red, 1 green, 2 blue) with the widest spread, and that spread.
    std::pair<int, int> widestChannel() const {
        // The limits start reversed, so the first colour sets both of them.
        std::array<int, 3> lo{255, 255, 255};
        std::array<int, 3> hi{0, 0, 0};
        for (const auto& [rgb, count] : colours) {
            const std::array<int, 3> v{qRed(rgb), qGreen(rgb), qBlue(rgb)};
            for (int i = 0; i < 3; ++i) {
                lo[i] = std::min(lo[i], v[i]);
                hi[i] = std::max(hi[i], v[i]);
            }
        }
        int best = 0;
        for (int i = 1; i < 3; ++i) {
            // On equal spreads the earlier channel wins, red before green before blue.
            if (hi[i] - lo[i] > hi[best] - lo[best]) {
                best = i;
            }
        }
        return {best, hi[best] - lo[best]};
    }

    // The mean is weighted by pixel count, and adding 0.5 rounds it: 99 black pixels and one with
    // red 200 give red 2. An empty bucket would divide by zero.
    QRgb average() const {
        double r = 0, g = 0, b = 0, n = 0;
        for (const auto& [rgb, count] : colours) {
            r += qRed(rgb) * static_cast<double>(count);
            g += qGreen(rgb) * static_cast<double>(count);
            b += qBlue(rgb) * static_cast<double>(count);
            n += static_cast<double>(count);
        }
        return qRgb(static_cast<int>(r / n + 0.5), static_cast<int>(g / n + 0.5),
                    static_cast<int>(b / n + 0.5));
    }
};

int channel(QRgb c, int i) {
    return i == 0 ? qRed(c) : i == 1 ? qGreen(c) : qBlue(c);
}

} // namespace

QVector<QRgb> medianCutPalette(const QList<QImage>& images, int colours) {
    // The map keeps the colours sorted, and the stable sort below keeps that order on ties, so the
    // same pictures give the same palette on each run.
    std::map<QRgb, long> histogram;
    for (const QImage& source : images) {
        const QImage image = source.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(line[x]) >= 128) {
                    // Alpha is forced to 255, so colours that differ only in transparency are
                    // counted as one.
                    ++histogram[line[x] | 0xff000000u];
                }
            }
        }
    }
    std::vector<Bucket> buckets(1);
    buckets[0].colours.assign(histogram.begin(), histogram.end());
    if (buckets[0].colours.empty()) {
        // Pictures without opaque pixels still get one entry, black, so that the palette is not
        // empty.
        return {qRgb(0, 0, 0)};
    }
    while (static_cast<int>(buckets.size()) < colours) {
        // Split the bucket whose widest channel, weighted by its pixels, is the largest.
        int pick = -1;
        double pickScore = 0;
        for (size_t i = 0; i < buckets.size(); ++i) {
            if (buckets[i].colours.size() < 2) {
                continue;
            }
            // The square root softens the pixel count: a spread of 100 over 400 pixels scores 2000
            // and beats a spread of 40 over 1600 pixels, which scores 1600.
            const double score = static_cast<double>(buckets[i].widestChannel().second) *
                                 std::sqrt(static_cast<double>(buckets[i].weight()));
            if (score > pickScore) {
                pickScore = score;
                pick = static_cast<int>(i);
            }
        }
        // Every bucket is down to a single colour, so the palette comes out shorter than asked and
        // holds each colour exactly.
        if (pick < 0) {
            break;
        }
        Bucket& b = buckets[pick];
        const int ch = b.widestChannel().first;
        std::stable_sort(b.colours.begin(), b.colours.end(), [ch](const auto& l, const auto& r) {
            return channel(l.first, ch) < channel(r.first, ch);
        });
        const long half = b.weight() / 2;
        long running = 0;
        size_t cut = 1;
        // Stops at the colour where half the pixels are reached, and in any case before the last
        // one, so the upper part keeps a colour. Counts 5, 1, 1, 1 cut after the first; 1, 1, 1, 5
        // cut after the third.
        for (size_t i = 0; i + 1 < b.colours.size(); ++i) {
            running += b.colours[i].second;
            cut = i + 1;
            if (running >= half) {
                break;
            }
        }
        Bucket upper;
        upper.colours.assign(b.colours.begin() + static_cast<long>(cut), b.colours.end());
        b.colours.resize(cut);
        // Growing the vector may move its buckets, so b must not be used after this.
        buckets.push_back(std::move(upper));
    }
    QVector<QRgb> palette;
    for (const Bucket& b : buckets) {
        palette.push_back(b.average());
    }
    return palette;
}

QImage toIndexed(const QImage& source, const QVector<QRgb>& palette, int transparentIndex) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    QImage out(image.size(), QImage::Format_Indexed8);
    QVector<QRgb> table = palette;
    if (transparentIndex >= 0) {
        // Inserting shifts the later entries up by one, so 15 colours become a table of 16.
        // Indexes are stored in one byte, so the table must stay within 256 entries.
        table.insert(transparentIndex, qRgba(0, 0, 0, 0));
    }
    out.setColorTable(table);
    // Remembers the index found for each colour, so the palette is searched once per distinct
    // colour and not once per pixel.
    std::unordered_map<QRgb, uchar> nearest;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* dst = out.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x];
            if (transparentIndex >= 0 && qAlpha(c) < 128) {
                dst[x] = static_cast<uchar>(transparentIndex);
                continue;
            }
            const QRgb key = c | 0xff000000u;
            auto found = nearest.find(key);
            if (found == nearest.end()) {
                int best = 0;
                long bestDistance = -1;
                for (int i = 0; i < palette.size(); ++i) {
                    const long dr = qRed(key) - qRed(palette[i]);
                    const long dg = qGreen(key) - qGreen(palette[i]);
                    const long db = qBlue(key) - qBlue(palette[i]);
                    // Weighted towards green, as the eye is.
                    const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                    // The strict comparison lets the earliest entry win a tie; -1 marks that none
                    // has been tried yet.
                    if (bestDistance < 0 || d < bestDistance) {
                        bestDistance = d;
                        best = i;
                    }
                }
                int index = best;
                // The search ran over the palette without the transparent entry, so positions from
                // there on move up: with transparent index 0, entry 0 is stored as 1.
                if (transparentIndex >= 0 && index >= transparentIndex) {
                    ++index;
                }
                found = nearest.emplace(key, static_cast<uchar>(index)).first;
            }
            dst[x] = found->second;
        }
    }
    return out;
}

} // namespace lumika::assets
