#include "core/text_encoding.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <unordered_map>
#include <vector>

namespace lumika {
namespace {

// One converter per direction and thread, reset before each use (iconv_open is not cheap).
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (valid())
            iconv_close(cd_);
    }
    // A copy would hold the same descriptor, and the second destructor would close it again.
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // iconv_open reports failure as -1, not as null. Callers test this before convert(), which
    // uses the descriptor unchecked.
    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts as much of [in, in + len) as possible, appending to `out`. Returns the number of
    // input bytes consumed; stops at the first byte sequence it cannot convert.
    std::size_t convert(const char* in, std::size_t len, std::string& out) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in);
        std::size_t left = len;
        char buf[512];
        while (left > 0) {
            char* dst = buf;
            std::size_t room = sizeof buf;
            std::size_t r = iconv(cd_, &src, &left, &dst, &room);
            out.append(buf, static_cast<std::size_t>(dst - buf));
            // E2BIG only means that `buf` is full, so the loop goes on with the rest: 200
            // half-width katakana need 600 bytes of UTF-8 and take two rounds, 510 and 90. Other
            // errors leave `left` counting from the offending sequence, which makes the result
            // below the number of bytes before it.
            if (r == static_cast<std::size_t>(-1) && errno != E2BIG)
                break;
        }
        return len - left;
    }

private:
    iconv_t cd_;
};

Converter& toUtf8() {
    thread_local Converter c("UTF-8", "CP932");
    return c;
}

Converter& toCp932() {
    thread_local Converter c("CP932", "UTF-8");
    return c;
}

// Cp932ToUtf8 without replacements: nothing when a byte is not CP932.
bool strictCp932ToUtf8(std::string_view bytes, std::string& out) {
    Converter& c = toUtf8();
    return c.valid() && c.convert(bytes.data(), bytes.size(), out) == bytes.size();
}

constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

void appendStray(std::string& out, unsigned char byte) {
    AppendUtf8(out, StrayBytes + byte);
}

// The code point a single byte reads as when it is no character of a longer sequence.
char32_t byteCode(unsigned char byte) {
    return byte < 0x80 ? byte : StrayBytes + byte;
}

// The code point of the well-formed UTF-8 sequence `s`.
char32_t codeOf(std::string_view s) {
    const auto lead = static_cast<unsigned char>(s[0]);
    if (s.size() == 1)
        return lead;
    char32_t code = lead & (0x7F >> s.size());
    for (std::size_t k = 1; k < s.size(); ++k)
        code = (code << 6) | (static_cast<unsigned char>(s[k]) & 0x3F);
    return code;
}

void forEachUtf8Character(std::string_view bytes, const CharacterSink& sink) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const std::size_t n = Utf8SequenceLength(lead);
        if (lead < 0x80 || (n > 1 && i + n <= bytes.size() && IsValidUtf8(bytes.substr(i, n)))) {
            sink(i, n, codeOf(bytes.substr(i, n)));
            i += n;
        } else {
            sink(i, 1, byteCode(lead));
            ++i;
        }
    }
}

void forEachCp932Character(std::string_view bytes, const CharacterSink& sink) {
    Converter& c = toUtf8();
    std::string read;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        read.clear();
        const std::size_t used =
            c.valid() ? c.convert(bytes.data() + pos, bytes.size() - pos, read) : 0;
        // What converted is whole characters: a lead byte and its trail give one code point,
        // any other byte one.
        std::size_t q = 0;
        const std::size_t end = pos + used;
        while (pos < end) {
            const std::size_t size = IsCp932Lead(static_cast<unsigned char>(bytes[pos])) ? 2 : 1;
            if (q >= read.size() || pos + size > end)
                break;
            const std::size_t n =
                std::min(Utf8SequenceLength(static_cast<unsigned char>(read[q])), read.size() - q);
            sink(pos, size, codeOf(std::string_view(read).substr(q, n)));
            pos += size;
            q += n;
        }
        // The byte iconv stopped at is no character (nor, were the walk ever out of step with
        // what iconv read, are the bytes before it taken for any).
        for (; pos < std::min(end + 1, bytes.size()); ++pos)
            sink(pos, 1, byteCode(static_cast<unsigned char>(bytes[pos])));
    }
}

// The byte a StrayBytes code point at `pos` of `text` stands for, or -1.
int strayAt(std::string_view text, std::size_t pos) {
    if (pos + 4 > text.size() || text[pos] != '\xF3' || text[pos + 1] != '\xB0')
        return -1;
    const auto high = static_cast<unsigned char>(text[pos + 2]);
    const auto low = static_cast<unsigned char>(text[pos + 3]);
    if ((high != 0x82 && high != 0x83) || (low & 0xC0) != 0x80)
        return -1;
    return ((high & 0x3F) << 6) | (low & 0x3F);
}

// Calls `run` for each stretch of `text` without a StrayBytes code point and `stray` for each
// one, in order.
template <class Run, class Stray>
void forEachPiece(std::string_view text, const Run& run, const Stray& stray) {
    std::size_t start = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const int byte = strayAt(text, pos);
        if (byte < 0) {
            ++pos;
            continue;
        }
        if (pos > start)
            run(text.substr(start, pos - start));
        stray(static_cast<unsigned char>(byte));
        pos += 4;
        start = pos;
    }
    if (start < text.size())
        run(text.substr(start));
}

// UTF-8 with U+FFFD in place of each byte that does not belong to a well-formed character.
std::string withReplacements(std::string_view bytes) {
    std::string out;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t n = Utf8SequenceLength(static_cast<unsigned char>(bytes[i]));
        if (n > 1 && i + n <= bytes.size() && IsValidUtf8(bytes.substr(i, n))) {
            out.append(bytes.substr(i, n));
            i += n;
        } else if (n == 1 && static_cast<unsigned char>(bytes[i]) < 0x80) {
            out += bytes[i++];
        } else {
            out += ReplacementCharacter;
            ++i;
        }
    }
    return out;
}

std::string namePartForDisplay(std::string_view part) {
    // UTF-8 has to be tried first, since many UTF-8 names would also pass as CP932 and come out
    // garbled.
    if (IsValidUtf8(part))
        return std::string(part);
    std::string cp932;
    if (strictCp932ToUtf8(part, cp932))
        return cp932;
    return withReplacements(part);
}

} // namespace

std::size_t Utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    // Continuation bytes and F8 to FF count as 1, never 0, so loops that step by this length
    // always advance.
    return 1;
}

bool IsValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t n = Utf8SequenceLength(c);
        // A length of 1 here means a stray byte, because ASCII was handled above. C0 and C1 could
        // only start overlong forms of ASCII, and leads above F4 lie beyond U+10FFFF. The size
        // test also guards the reads of the following bytes.
        if (n == 1 || c == 0xC0 || c == 0xC1 || c > 0xF4 || i + n > s.size())
            return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        unsigned char c1 = static_cast<unsigned char>(s[i + 1]);
        // The second byte decides these cases: E0 9F BF would spell U+07FF, which two bytes
        // already hold, and ED A0 80 would be the surrogate U+D800.
        if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 > 0x9F) || (c == 0xF0 && c1 < 0x90) ||
            (c == 0xF4 && c1 > 0x8F))
            return false; // overlong, surrogate or beyond U+10FFFF
        i += n;
    }
    return true;
}

std::string Cp932ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 3 / 2);
    Converter& c = toUtf8();
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        if (c.valid())
            pos += c.convert(bytes.data() + pos, bytes.size() - pos, out);
        if (pos < bytes.size()) {
            out += ReplacementCharacter; // for a byte CP932 does not define
            ++pos;
        }
    }
    return out;
}

std::string StrayByteText(unsigned char byte) {
    std::string out;
    appendStray(out, byte);
    return out;
}

std::string Utf8ToCp932(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    Converter& c = toCp932();
    forEachPiece(
        utf8,
        [&](std::string_view run) {
            std::size_t pos = 0;
            while (pos < run.size()) {
                if (c.valid())
                    pos += c.convert(run.data() + pos, run.size() - pos, out);
                if (pos < run.size()) {
                    // Not representable: keep the character's own bytes rather than losing it.
                    std::size_t n = Utf8SequenceLength(static_cast<unsigned char>(run[pos]));
                    n = std::min(n, run.size() - pos);
                    out.append(run.substr(pos, n));
                    pos += n;
                }
            }
        },
        [&](unsigned char byte) { out += static_cast<char>(byte); });
    return out;
}

bool HasUtf8Mark(std::string_view bytes) {
    return bytes.substr(0, Utf8Mark.size()) == Utf8Mark;
}

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

void ForEachCharacter(std::string_view bytes, bool utf8, const CharacterSink& sink) {
    if (utf8)
        forEachUtf8Character(bytes, sink);
    else
        forEachCp932Character(bytes, sink);
}

namespace {

std::string decoded(std::string_view bytes, bool utf8) {
    std::string out;
    out.reserve(bytes.size() * 3 / 2);
    ForEachCharacter(bytes, utf8,
                     [&out](std::size_t, std::size_t, char32_t code) { AppendUtf8(out, code); });
    return out;
}

} // namespace

std::string DecodeSystemText(std::string_view bytes) {
    if (HasUtf8Mark(bytes))
        return DecodeUtf8Text(bytes.substr(Utf8Mark.size()));
    return decoded(bytes, false);
}

std::string DecodeUtf8Text(std::string_view bytes) {
    return decoded(bytes, true);
}

std::string EncodeUtf8Text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    forEachPiece(
        text, [&](std::string_view run) { out.append(run); },
        [&](unsigned char byte) { out += static_cast<char>(byte); });
    return out;
}

bool FitsCp932(std::string_view text) {
    if (!IsValidUtf8(text))
        return false;
    bool fits = true;
    forEachPiece(
        text,
        [&](std::string_view run) {
            std::string cp932;
            Converter& c = toCp932();
            std::string back;
            fits = fits && c.valid() && c.convert(run.data(), run.size(), cp932) == run.size() &&
                   strictCp932ToUtf8(cp932, back) && back == run;
        },
        [](unsigned char) {});
    return fits;
}

std::string_view FirstCharacterOutsideCp932(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t n =
            std::min(Utf8SequenceLength(static_cast<unsigned char>(text[pos])), text.size() - pos);
        // The result is a view into the caller's text and lives no longer than that text.
        if (!FitsCp932(text.substr(pos, n)))
            return text.substr(pos, n);
        pos += n;
    }
    return {};
}

namespace {

// Every CP932 code of each character that has more than one (the NEC and IBM twins), the
// usual one first.
const std::unordered_map<std::string, std::vector<std::string>>& twinCodes() {
    static const auto made = [] {
        std::unordered_map<std::string, std::vector<std::string>> codes;
        for (int lead = 0x81; lead <= 0xFC; ++lead)
            for (int trail = 0x40; trail <= 0xFC; ++trail) {
                if (!IsCp932Lead(static_cast<unsigned char>(lead)) ||
                    !IsCp932Trail(static_cast<unsigned char>(trail)))
                    continue;
                const std::string code{static_cast<char>(lead), static_cast<char>(trail)};
                const std::string text = DecodeSystemText(code);
                if (strayAt(text, 0) < 0 &&
                    Utf8SequenceLength(static_cast<unsigned char>(text[0])) == text.size())
                    codes[text].push_back(code);
            }
        std::erase_if(codes, [](const auto& entry) { return entry.second.size() < 2; });
        for (auto& entry : codes) {
            const std::string usual = Utf8ToCp932(entry.first);
            std::stable_partition(entry.second.begin(), entry.second.end(),
                                  [&usual](const std::string& code) { return code == usual; });
        }
        return codes;
    }();
    return made;
}

// CP932 for a text whose usual codes would join a byte that is no character before them (a
// stray lead byte, then the IBM code of a character read under its NEC code): each character
// takes the first of its codes that reads back as itself after what comes before it.
std::string cp932StandingApart(std::string_view text) {
    std::string out;
    std::size_t last = 0;      // where the last character's bytes begin in out
    std::string_view lastText; // and its text
    ForEachCharacter(text, true, [&](std::size_t at, std::size_t size, char32_t) {
        const std::string_view one = text.substr(at, size);
        std::string usual = Utf8ToCp932(one);
        const auto twins = twinCodes().find(std::string(one));
        const std::vector<std::string> tried =
            twins == twinCodes().end() ? std::vector<std::string>{} : twins->second;
        const std::string both = std::string(lastText) + std::string(one);
        for (const std::string& code : tried)
            if (DecodeSystemText(out.substr(last) + code) == both) {
                usual = code;
                break;
            }
        last = out.size();
        lastText = one;
        out += usual;
    });
    return out;
}

} // namespace

std::string EncodeSystemText(std::string_view text) {
    // A byte that was no character where it was read (a stray continuation byte of a UTF-8
    // file) may be one in CP932, next to its neighbours: such a text keeps the mark, unless
    // other codes of its characters keep them apart. In UTF-8 the same bytes may read as a
    // character too, so CP932 is tried both ways first.
    if (FitsCp932(text)) {
        if (std::string cp932 = Utf8ToCp932(text); DecodeSystemText(cp932) == text)
            return cp932;
        if (std::string cp932 = cp932StandingApart(text); DecodeSystemText(cp932) == text)
            return cp932;
    }
    return std::string(Utf8Mark) + EncodeUtf8Text(text);
}

std::size_t WholeCharacterLength(std::string_view bytes) {
    const bool utf8 = HasUtf8Mark(bytes);
    std::size_t i = utf8 ? Utf8Mark.size() : 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const std::size_t n = utf8 ? Utf8SequenceLength(lead) : (IsCp932Lead(lead) ? 2 : 1);
        // The bytes 41 82 A0 82 give 3: the last 82 opens a two-byte character whose second byte
        // was cut off.
        if (i + n > bytes.size())
            break;
        i += n;
    }
    return std::min(i, bytes.size());
}

std::string NameForDisplay(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    std::size_t start = 0;
    for (;;) {
        // "/" never appears inside a CP932 character (trail bytes start at 0x40).
        const std::size_t slash = name.find('/', start);
        // For the last part `slash` is npos, and substr clamps the huge count to the end of the
        // name.
        out += namePartForDisplay(name.substr(start, slash - start));
        if (slash == std::string_view::npos)
            return out;
        out += '/';
        start = slash + 1;
    }
}

std::size_t Cp932Length(std::string_view utf8) {
    return Utf8ToCp932(utf8).size();
}

std::string CutToCp932Bytes(std::string_view utf8, std::size_t maxBytes) {
    std::size_t used = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        std::size_t n =
            std::min(Utf8SequenceLength(static_cast<unsigned char>(utf8[pos])), utf8.size() - pos);
        // With a limit of 4, "aあい" becomes "aあ": the widths 1 and 2 make 3, and another 2 would
        // pass the limit.
        std::size_t width = Cp932Length(utf8.substr(pos, n));
        if (used + width > maxBytes)
            break;
        used += width;
        pos += n;
    }
    return std::string(utf8.substr(0, pos));
}

std::string CutToChars(std::string_view utf8, std::size_t maxChars) {
    std::size_t pos = 0;
    for (std::size_t k = 0; k < maxChars && pos < utf8.size(); ++k)
        pos += Utf8SequenceLength(static_cast<unsigned char>(utf8[pos]));
    // A truncated last character can carry `pos` past the end.
    return std::string(utf8.substr(0, std::min(pos, utf8.size())));
}

std::size_t CharCount(std::string_view utf8) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < utf8.size();
         pos += Utf8SequenceLength(static_cast<unsigned char>(utf8[pos])))
        ++n;
    return n;
}

bool IsCp932Lead(unsigned char c) {
    // The gap from A1 to DF holds the half-width katakana, which are single bytes.
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

bool IsCp932Trail(unsigned char c) {
    // This range includes ASCII letters and the backslash: ソ is 83 5C, so a plain byte search can
    // hit the middle of a character.
    return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC);
}

std::string CrLfLines(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The test looks at the source, not at `out`, so "\n\n" becomes two full breaks and text
        // already converted passes unchanged.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }
    return out;
}

std::string LfLines(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace lumika
