/*
 * Turns the raw bytes of an entry's header into a path below the target folder, and makes names
 * that fit the file system and are not yet taken. ReadRawEntryName collects the byte and Unicode
 * name fields without judging them. EntryPathOf then chooses between them, splits them at
 * separators, converts each part and refuses what climbs out or leaves no name. The remaining
 * functions shorten and number one single part, cutting between characters whichever of the two
 * encodings it is in.
 */
#include "lha_entry_name.h"

#include "core/text_encoding.h"

#include <optional>

namespace lumika {
namespace {

// Little-endian: the last byte is taken first, so the bytes 34 12 give 0x1234. At most 4 bytes fit
// the result, and the caller makes sure they are there.
std::uint32_t le(const std::uint8_t* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

std::u16string utf16le(const std::uint8_t* p, std::size_t len) {
    std::u16string s;
    // An odd byte at the end is left out.
    for (std::size_t i = 0; i + 1 < len; i += 2)
        s += static_cast<char16_t>(p[i] | (p[i + 1] << 8));
    return s;
}

// One extended header: its type and data.
void readExtended(RawEntryName& out, std::uint8_t type, const std::uint8_t* data, std::size_t len) {
    switch (type) {
    case 0x01:
        out.fileBytes.assign(reinterpret_cast<const char*>(data), len);
        break;
    case 0x02:
        out.dirBytes.assign(reinterpret_cast<const char*>(data), len);
        break;
    case 0x42:
        // The size is the second 8-byte number, put together from its low and high halves: 00 00
        // 00 00 01 00 00 00 gives 4294967296. A shorter header is ignored and the ordinary length
        // stays in force.
        if (len >= 16) {
            out.hasLargeSize = true;
            out.largeSize = le(data + 8, 4) | (std::uint64_t{le(data + 12, 4)} << 32);
        }
        break;
    case 0x44:
        out.fileUnicode = utf16le(data, len);
        out.hasFileUnicode = true;
        break;
    case 0x45:
        out.dirUnicode = utf16le(data, len);
        out.hasDirUnicode = true;
        break;
    default:
        break;
    }
}

// Walks the chain of extended headers starting with the size field at `offset`.
void readExtendedChain(RawEntryName& out, const std::uint8_t* raw, std::size_t len,
                       std::size_t offset, int sizeField) {
    // A size covers the type byte, the data and the size field of the next header. With 2-byte
    // fields, a size of 8 at offset 24 means the type at 26, 5 bytes of data from 27, and the next
    // size field at 24 + 8 = 32. A size of 0 ends the chain.
    while (offset + static_cast<std::size_t>(sizeField) <= len) {
        const std::size_t size = le(raw + offset, sizeField);
        if (size == 0)
            return;
        const std::size_t start = offset + static_cast<std::size_t>(sizeField);
        // The smallest valid size is a type byte plus the next size field; anything less would
        // make the data length below wrap around. The second test also makes sure that the next
        // size field lies inside the header.
        if (size < static_cast<std::size_t>(sizeField) + 1 || offset + size + sizeField > len)
            return; // a chain that runs past the header is not trusted further
        readExtended(out, raw[start], raw + start + 1,
                     size - 1 - static_cast<std::size_t>(sizeField));
        offset += size;
    }
}

std::vector<std::u16string> splitUnicode(const std::u16string& s) {
    // There is at least one part, and empty ones are kept: "\A" gives an empty part and "A", by
    // which EntryPathOf sees that the path began at a root.
    std::vector<std::u16string> parts(1);
    for (char16_t c : s) {
        if (c == 0)
            break;
        if (c == u'\\' || c == u'/' || c == 0xFFFF)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

std::string utf8Of(const std::u16string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        std::uint32_t c = s[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 &&
            s[i + 1] <= 0xDFFF) {
            // Joins a surrogate pair: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The
            // second unit is used up here, so i skips it.
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD; // a lone surrogate
        }
        AppendUtf8(out, c);
    }
    return out;
}

// A part of the archive's name as stored: CP932 bytes, or UTF-8 already (Unicode headers).
struct Part {
    std::string bytes;
    bool unicode = false;
};

std::optional<std::string> strictCp932(const std::string& bytes) {
    const std::string text = Cp932ToUtf8(bytes);
    if (text.find("\xEF\xBF\xBD") != std::string::npos)
        return std::nullopt; // CP932 has no U+FFFD: a byte it does not define
    return text;
}

std::vector<Part> bytesParts(const std::string& bytes) {
    std::vector<Part> out;
    for (std::string& p : SplitCp932Path(bytes))
        out.push_back({std::move(p), false});
    return out;
}

std::vector<Part> unicodeParts(const std::u16string& s) {
    std::vector<Part> out;
    for (const std::u16string& p : splitUnicode(s))
        out.push_back({utf8Of(p), true});
    return out;
}

// The longest start of `s` of at most `n` bytes that does not end inside a character.
std::size_t cutPoint(const std::string& s, std::size_t n, bool utf8) {
    if (n >= s.size())
        return s.size();
    if (utf8) {
        // s[n] is the first byte left out. While it is a continuation byte the cut would split a
        // character, so it moves back: "é" after "a" is 61 C3 A9, and n = 2 becomes 1.
        while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80)
            --n;
        return n;
    }
    // CP932 must be walked from the start: a trail byte can have the value of a lead byte or of an
    // ASCII letter, so looking at the bytes around the cut does not tell where a character begins.
    std::size_t at = 0;
    while (at < n) {
        const auto c = static_cast<unsigned char>(s[at]);
        const std::size_t width = IsCp932Lead(c) && at + 1 < s.size() &&
                                          IsCp932Trail(static_cast<unsigned char>(s[at + 1]))
                                      ? 2
                                      : 1;
        if (at + width > n)
            break;
        at += width;
    }
    return at;
}

// Longer than this after its dot, the end of a name is no extension worth keeping whole.
constexpr std::size_t MaxKeptExtension = 32;

bool isDrive(const std::string& p) {
    return p.size() >= 2 && p[1] == ':' &&
           ((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z'));
}

} // namespace

std::string NumberedName(const std::string& name, int n) {
    const std::size_t dot = name.rfind('.');
    const std::string suffix = " (" + std::to_string(n) + ")";
    // A name that only begins with a dot has no extension: ".profile" becomes ".profile (2)". Only
    // the last dot counts, so "a.tar.gz" becomes "a.tar (2).gz". The search works on raw CP932
    // bytes too, as no trail byte has the value of a dot.
    if (dot == std::string::npos || dot == 0)
        return name + suffix;
    return name.substr(0, dot) + suffix + name.substr(dot);
}

std::string FitName(const std::string& name, std::size_t maxBytes) {
    if (name.size() <= maxBytes)
        return name;
    const bool utf8 = IsValidUtf8(name);
    const std::string mark = utf8 ? "…" : "~";
    const std::size_t dot = name.rfind('.');
    std::string ext;
    // The extension is kept only if it and the mark fit together, so the subtraction at the end of
    // this function cannot go below zero.
    if (dot != std::string::npos && dot > 0 && name.size() - dot <= MaxKeptExtension &&
        name.size() - dot + mark.size() <= maxBytes)
        ext = name.substr(dot);
    if (ext.empty() && mark.size() >= maxBytes) // no room for a mark after the name: a cut only
        return name.substr(0, cutPoint(name, maxBytes, utf8));
    const std::string base = name.substr(0, name.size() - ext.size());
    // For 300 letters and ".txt" in 255 bytes, the base is cut to 255 - 4 - 3 = 248 bytes, since
    // "…" takes 3 bytes in UTF-8.
    return base.substr(0, cutPoint(base, maxBytes - ext.size() - mark.size(), utf8)) + mark + ext;
}

std::string CandidateName(const std::string& name, int n, std::size_t maxBytes) {
    if (n == 1)
        return FitName(name, maxBytes);
    // Room for the number is set aside before the cut: " (2)" takes 4 bytes, so with a limit of
    // 255 the name is fitted into 251 and the numbered one has at most 255. The 1 keeps the
    // unsigned subtraction from wrapping under a tiny limit.
    const std::size_t suffix = NumberedName("", n).size();
    return NumberedName(FitName(name, maxBytes > suffix ? maxBytes - suffix : 1), n);
}

bool CandidateIsCut(const std::string& candidate, const std::string& name, int n) {
    return candidate != (n == 1 ? name : NumberedName(name, n));
}

std::vector<std::string> SplitCp932Path(const std::string& bytes) {
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c == 0)
            break; // some archivers end the name with a NUL
        // Tested before the separators: the bytes 95 5C 5C 41 are one double-byte character, a
        // real "\" and "A", which gives two parts.
        if (IsCp932Lead(c) && i + 1 < bytes.size() &&
            IsCp932Trail(static_cast<unsigned char>(bytes[i + 1]))) {
            parts.back() += bytes.substr(i, 2);
            ++i;
        } else if (c == '\\' || c == '/' || c == 0xFF) {
            parts.emplace_back();
        } else {
            parts.back() += static_cast<char>(c);
        }
    }
    return parts;
}

RawEntryName ReadRawEntryName(const std::uint8_t* raw, std::size_t len, int level) {
    RawEntryName out;
    switch (level) {
    case 0:
    case 1: {
        // The name's length is the byte at 21 and the name starts at 22.
        if (len < 22)
            break;
        const std::size_t nameLen = raw[21];
        if (22 + nameLen <= len)
            out.fileBytes.assign(reinterpret_cast<const char*>(raw + 22), nameLen);
        // The first byte counts the header without its first two bytes, and the first chain size
        // field is the last two bytes of that header, so the field's offset equals raw[0]: with
        // 30, the header ends at 32 and the field is at 30.
        if (level == 1 && raw[0] >= 2)
            readExtendedChain(out, raw, len, raw[0], 2);
        break;
    }
    case 2:
        readExtendedChain(out, raw, len, 24, 2);
        break;
    case 3:
        readExtendedChain(out, raw, len, 28, 4);
        break;
    // An unknown level leaves all fields empty, and EntryPathOf refuses such a name.
    default:
        break;
    }
    return out;
}

// For "C:\DIR\.\FILE", asStored is "C:/DIR/./FILE", shown is "DIR/FILE", parts are DIR and FILE,
// and rootDropped is set.
EntryPath EntryPathOf(const RawEntryName& name) {
    std::vector<Part> dirs;
    // A Unicode folder header that is present but empty means no folders; the byte folder name is
    // not used in its place.
    if (name.hasDirUnicode && !name.dirUnicode.empty())
        dirs = unicodeParts(name.dirUnicode);
    else if (!name.hasDirUnicode && !name.dirBytes.empty())
        dirs = bytesParts(name.dirBytes);
    std::vector<Part> file = bytesParts(name.fileBytes);
    if (name.hasFileUnicode) {
        std::vector<Part> unicode = unicodeParts(name.fileUnicode);
        if (!name.hasDirUnicode && name.dirBytes.empty() && file.size() > 1) {
            // the folders came inside the byte name: keep them, take the Unicode file name
            file.pop_back();
            dirs.insert(dirs.end(), file.begin(), file.end());
        }
        file = std::move(unicode);
    }
    dirs.insert(dirs.end(), file.begin(), file.end());

    // A part as a file-system name (UTF-8 when it is CP932 text, else its bytes) and as text.
    auto named = [](const Part& p) -> std::pair<std::string, std::string> {
        if (p.unicode)
            return {p.bytes, p.bytes};
        if (auto text = strictCp932(p.bytes))
            return {*text, *text};
        // The file-system name keeps the raw bytes in both cases; only the text for messages is
        // converted.
        return {p.bytes, IsValidUtf8(p.bytes) ? p.bytes : Cp932ToUtf8(p.bytes)};
    };
    EntryPath out;
    out.rootDropped = dirs.size() > 1 && dirs.front().bytes.empty(); // "\DIR\FILE"
    for (const Part& p : dirs)
        if (!p.bytes.empty())
            out.asStored += (out.asStored.empty() && !out.rootDropped ? "" : "/") + named(p).second;
    bool first = true;
    for (Part& p : dirs) {
        // Only the front of the path can hold a drive. A part that is nothing but a drive becomes
        // empty and leaves first set, so in "C:\D:\A" both are dropped, while "X:" after a real
        // folder stays a name.
        if (first && isDrive(p.bytes)) {
            p.bytes.erase(0, 2); // "C:\DIR" and "C:FILE" alike
            out.rootDropped = true;
        }
        if (!p.bytes.empty())
            first = false;
        if (p.bytes.empty() || p.bytes == ".")
            continue;
        auto [fsName, shown] = named(p);
        if (!out.shown.empty())
            out.shown += '/';
        out.shown += shown;
        // Compared after the drive is removed, so "C:.." is caught as well. The loop goes on so
        // that shown holds the whole path for the message.
        if (p.bytes == "..")
            out.refused = out.climbsOut = true;
        else
            out.parts.push_back(std::move(fsName));
    }
    // A path that is not refused therefore has at least one part, which the code that writes the
    // file relies on.
    if (out.parts.empty())
        out.refused = true;
    return out;
}

} // namespace lumika
