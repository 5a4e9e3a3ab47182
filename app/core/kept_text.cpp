#include "core/kept_text.h"

#include "core/common_items.h"
#include "core/text_encoding.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace lumika {
namespace {

// A search for the shortest edit script gives up beyond this many insertions and deletions,
// once over the lines and once inside each stretch of changed lines (each costs at most a few
// megabytes and milliseconds); past it a stretch keeps only its unchanged start and end.
constexpr std::size_t MostEdits = 1000;

// One character of the old bytes: where its bytes lie and the code point it reads as.
struct Character {
    std::size_t at;
    char32_t code;
    std::uint8_t size;
};

// How bytes hold their text: in UTF-8 or CP932, behind a mark or not.
struct Layout {
    bool utf8 = false;
    std::size_t mark = 0; // bytes of the UTF-8 mark in front, kept as they are
};

Layout layoutOf(std::string_view bytes, TextBytes form) {
    const bool mark = form == TextBytes::ByTheirMark && HasUtf8Mark(bytes);
    return {form == TextBytes::Utf8 || mark, mark ? Utf8Mark.size() : 0};
}

struct Read {
    Layout layout;
    std::vector<Character> characters;
};

// Calls `sink` for each character of `bytes` after the mark, with the line breaks `breaks`
// asks for: by LineBreaks::Lf a CR LF pair is one "\n", and a lone CR reads as "\n" too.
void forEachCharacter(std::string_view bytes, LineBreaks breaks, TextBytes form,
                      const CharacterSink& sink) {
    const Layout layout = layoutOf(bytes, form);
    const std::size_t mark = layout.mark;
    const std::string_view body = bytes.substr(mark);
    if (breaks == LineBreaks::AsInFile) {
        ForEachCharacter(body, layout.utf8, [&](std::size_t at, std::size_t size, char32_t code) {
            sink(mark + at, size, code);
        });
        return;
    }
    std::size_t carriageReturn = std::string_view::npos; // a CR not yet passed on
    ForEachCharacter(body, layout.utf8, [&](std::size_t at, std::size_t size, char32_t code) {
        if (carriageReturn != std::string_view::npos) {
            const bool pair = code == '\n';
            sink(mark + carriageReturn, pair ? 2 : 1, '\n');
            carriageReturn = std::string_view::npos;
            if (pair)
                return;
        }
        if (code == '\r')
            carriageReturn = at;
        else
            sink(mark + at, size, code);
    });
    if (carriageReturn != std::string_view::npos)
        sink(mark + carriageReturn, 1, '\n');
}

Read readCharacters(std::string_view bytes, LineBreaks breaks, TextBytes form) {
    Read r{layoutOf(bytes, form), {}};
    r.characters.reserve(bytes.size());
    forEachCharacter(bytes, breaks, form, [&r](std::size_t at, std::size_t size, char32_t code) {
        r.characters.push_back({at, code, static_cast<std::uint8_t>(size)});
    });
    return r;
}

std::vector<char32_t> codePointsOf(std::string_view text) {
    std::vector<char32_t> codes;
    codes.reserve(text.size());
    ForEachCharacter(text, true,
                     [&codes](std::size_t, std::size_t, char32_t code) { codes.push_back(code); });
    return codes;
}

// New characters in the form of the file: CP932 or UTF-8, a new line break as CR LF.
std::string freshBytes(const std::vector<char32_t>& codes, std::size_t from, std::size_t to,
                       bool utf8, LineBreaks breaks) {
    std::string text;
    for (std::size_t j = from; j < to; ++j) {
        if (breaks == LineBreaks::Lf && codes[j] == '\n')
            text += '\r';
        AppendUtf8(text, codes[j]);
    }
    return utf8 ? EncodeUtf8Text(text) : Utf8ToCp932(text);
}

// For each new character, the old character it is (or −1 for a new one): the unchanged start
// and end, then whole lines (those found once in each text anchor the rest, so that a large
// rewrite leaves the lines around it alone), then the characters of each changed stretch.
class Matcher {
public:
    Matcher(const std::vector<Character>& old, const std::vector<char32_t>& now)
        : old_(old), now_(now), match_(now.size(), -1) {}

    std::vector<std::int64_t> run() {
        std::size_t a0 = 0, b0 = 0, a1 = old_.size(), b1 = now_.size();
        while (a0 < a1 && b0 < b1 && same(a0, b0))
            keep(a0++, b0++);
        while (a0 < a1 && b0 < b1 && same(a1 - 1, b1 - 1))
            keep(--a1, --b1);
        byLines(a0, a1, b0, b1);
        return std::move(match_);
    }

private:
    struct Line {
        std::size_t from, to; // characters [from, to), its break included
        std::uint64_t hash;
    };
    using Lines = std::vector<Line>;
    using Pairs = std::vector<std::pair<std::size_t, std::size_t>>;

    bool same(std::size_t a, std::size_t b) const { return old_[a].code == now_[b]; }
    void keep(std::size_t a, std::size_t b) { match_[b] = static_cast<std::int64_t>(a); }

    template <class Code> static Lines linesOf(std::size_t from, std::size_t to, const Code& code) {
        constexpr std::uint64_t Basis = 14695981039346656037ull, Prime = 1099511628211ull;
        Lines lines;
        std::uint64_t hash = Basis;
        for (std::size_t i = from, start = from; i < to; ++i) {
            hash = (hash ^ code(i)) * Prime;
            if (code(i) == '\n' || i + 1 == to) {
                lines.push_back({start, i + 1, hash});
                start = i + 1;
                hash = Basis;
            }
        }
        return lines;
    }

    bool sameLine(const Line& a, const Line& b) const {
        if (a.hash != b.hash || a.to - a.from != b.to - b.from)
            return false;
        for (std::size_t k = 0; k < a.to - a.from; ++k)
            if (!same(a.from + k, b.from + k))
                return false;
        return true;
    }

    // The lines found exactly once in each text, paired, as the longest run increasing in both.
    Pairs anchors(const Lines& a, const Lines& b) const {
        struct Seen {
            std::size_t inA = 0, inB = 0, at = 0, atB = 0;
        };
        std::unordered_map<std::uint64_t, Seen> seen;
        for (std::size_t i = 0; i < a.size(); ++i) {
            Seen& s = seen[a[i].hash];
            ++s.inA;
            s.at = i;
        }
        for (std::size_t j = 0; j < b.size(); ++j) {
            Seen& s = seen[b[j].hash];
            ++s.inB;
            s.atB = j;
        }
        Pairs unique;
        for (std::size_t i = 0; i < a.size(); ++i) {
            const Seen& s = seen[a[i].hash];
            if (s.inA == 1 && s.inB == 1 && sameLine(a[i], b[s.atB]))
                unique.emplace_back(i, s.atB);
        }
        // Longest run of `unique` (in order of i) whose j increase too: patience sorting.
        std::vector<std::size_t> tops, before(unique.size());
        for (std::size_t k = 0; k < unique.size(); ++k) {
            const auto pile =
                std::lower_bound(tops.begin(), tops.end(), k, [&](std::size_t t, std::size_t) {
                    return unique[t].second < unique[k].second;
                });
            before[k] = pile == tops.begin() ? k : *(pile - 1);
            if (pile == tops.end())
                tops.push_back(k);
            else
                *pile = k;
        }
        Pairs run;
        for (std::size_t k = tops.empty() ? 0 : tops.back(), n = tops.size(); n > 0; --n) {
            run.push_back(unique[k]);
            k = before[k];
        }
        return Pairs(run.rbegin(), run.rend());
    }

    void keepLine(const Line& a, const Line& b) {
        for (std::size_t k = 0; k < a.to - a.from; ++k)
            keep(a.from + k, b.from + k);
    }

    void byLines(std::size_t a0, std::size_t a1, std::size_t b0, std::size_t b1) {
        const Lines oldLines = linesOf(a0, a1, [this](std::size_t i) { return old_[i].code; });
        const Lines newLines = linesOf(b0, b1, [this](std::size_t i) { return now_[i]; });
        std::size_t i = 0, j = 0, a = a0, b = b0;
        for (const auto& [ai, bj] : anchors(oldLines, newLines)) {
            betweenAnchors(oldLines, i, ai, newLines, j, bj, a, oldLines[ai].from, b,
                           newLines[bj].from);
            keepLine(oldLines[ai], newLines[bj]);
            i = ai + 1, j = bj + 1, a = oldLines[ai].to, b = newLines[bj].to;
        }
        betweenAnchors(oldLines, i, oldLines.size(), newLines, j, newLines.size(), a, a1, b, b1);
    }

    // Lines [i0, i1) of the old text, characters [a0, a1), against lines [j0, j1) of the new,
    // characters [b0, b1).
    void betweenAnchors(const Lines& oldLines, std::size_t i0, std::size_t i1,
                        const Lines& newLines, std::size_t j0, std::size_t j1, std::size_t a0,
                        std::size_t a1, std::size_t b0, std::size_t b1) {
        const auto kept = CommonItems(
            i1 - i0, j1 - j0,
            [&](std::size_t i, std::size_t j) {
                return sameLine(oldLines[i0 + i], newLines[j0 + j]);
            },
            MostEdits);
        if (!kept) {
            byCharacters(a0, a1, b0, b1);
            return;
        }
        std::size_t a = a0, b = b0;
        for (const auto& [i, j] : *kept) {
            const Line& x = oldLines[i0 + i];
            const Line& y = newLines[j0 + j];
            byCharacters(a, x.from, b, y.from);
            keepLine(x, y);
            a = x.to;
            b = y.to;
        }
        byCharacters(a, a1, b, b1);
    }

    void byCharacters(std::size_t a0, std::size_t a1, std::size_t b0, std::size_t b1) {
        if (a0 == a1 || b0 == b1)
            return;
        const auto kept = CommonItems(
            a1 - a0, b1 - b0, [&](std::size_t i, std::size_t j) { return same(a0 + i, b0 + j); },
            MostEdits);
        if (kept) {
            for (const auto& [i, j] : *kept)
                keep(a0 + i, b0 + j);
            return;
        }
        while (a0 < a1 && b0 < b1 && same(a0, b0))
            keep(a0++, b0++);
        while (a0 < a1 && b0 < b1 && same(a1 - 1, b1 - 1))
            keep(--a1, --b1);
    }

    const std::vector<Character>& old_;
    const std::vector<char32_t>& now_;
    std::vector<std::int64_t> match_;
};

// The text of `codes` over `before`, in the form `old` has.
std::string keptBytes(const std::vector<char32_t>& codes, std::string_view before, const Read& old,
                      LineBreaks breaks) {
    const std::vector<std::int64_t> match = Matcher(old.characters, codes).run();
    std::string out(before.substr(0, old.layout.mark));
    out.reserve(before.size() + codes.size());
    std::size_t fresh = 0;                // start of the new characters not yet written
    std::size_t keptFrom = 0, keptTo = 0; // old bytes kept and not yet written
    for (std::size_t j = 0; j <= codes.size(); ++j) {
        if (j < codes.size() && match[j] < 0)
            continue;
        const Character* c =
            j < codes.size() ? &old.characters[static_cast<std::size_t>(match[j])] : nullptr;
        if (fresh < j || !c || c->at != keptTo) {
            out.append(before.substr(keptFrom, keptTo - keptFrom));
            keptFrom = keptTo = c ? c->at : 0;
        }
        if (fresh < j)
            out += freshBytes(codes, fresh, j, old.layout.utf8, breaks);
        fresh = j + 1;
        if (c)
            keptTo = c->at + c->size;
    }
    return out;
}

} // namespace

std::string ReadText(std::string_view bytes, LineBreaks breaks, TextBytes form) {
    std::string out;
    out.reserve(bytes.size() * 3 / 2);
    forEachCharacter(bytes, breaks, form,
                     [&out](std::size_t, std::size_t, char32_t code) { AppendUtf8(out, code); });
    return out;
}

std::string WriteText(std::string_view typed, std::string_view before, LineBreaks breaks,
                      TextBytes form) {
    // Bytes of `typed` that are no UTF-8 (a path's) count as the code points such bytes read as.
    const std::string text =
        breaks == LineBreaks::Lf ? DecodeUtf8Text(LfLines(typed)) : DecodeUtf8Text(typed);
    const std::vector<char32_t> codes = codePointsOf(text);
    const Read old = readCharacters(before, breaks, form);
    if (std::equal(old.characters.begin(), old.characters.end(), codes.begin(), codes.end(),
                   [](const Character& c, char32_t code) { return c.code == code; }))
        return std::string(before);
    if (old.layout.utf8 || FitsCp932(text)) {
        std::string out = keptBytes(codes, before, old, breaks);
        // A byte that is no character may join its neighbour into one character (a lead byte
        // before a trail byte: a CP932 path's 95 5C is 表), and the bytes would read as another
        // text; UTF-8 keeps such a byte apart.
        const bool strays = std::any_of(codes.begin(), codes.end(), [](char32_t c) {
            return c >= StrayBytes + 0x80 && c <= StrayBytes + 0xFF;
        });
        if (old.layout.utf8 || !strays || ReadText(out, breaks, form) == text)
            return out;
    }
    // CP932 cannot hold the text: UTF-8 behind the mark, whole.
    return std::string(Utf8Mark) + freshBytes(codes, 0, codes.size(), true, breaks);
}

} // namespace lumika
