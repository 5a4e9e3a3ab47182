#include "notes/note_text_file.h"

#include "core/profile_file.h"
#include "core/text_encoding.h"

#include <fstream>

namespace lumika {
namespace {

bool isCp932Lead(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// `bytes` cut at NoteTextMaxBytes may end inside a character: drop that partial character in
// whichever encoding the text is in.
std::string decodeCut(std::string bytes, bool cut) {
    if (IsValidUtf8(bytes))
        return bytes;
    if (cut) {
        for (std::size_t drop = 1; drop <= 3 && drop < bytes.size(); ++drop) {
            const std::string shorter = bytes.substr(0, bytes.size() - drop);
            const auto lead = static_cast<unsigned char>(bytes[bytes.size() - drop]);
            if (lead >= 0xC0 && Utf8SequenceLength(lead) > drop && IsValidUtf8(shorter))
                return shorter;
        }
        std::size_t i = 0;
        while (i < bytes.size())
            i += isCp932Lead(static_cast<unsigned char>(bytes[i])) ? 2 : 1;
        if (i > bytes.size())
            bytes.pop_back(); // a lead byte whose second half lies beyond the limit
    }
    return Cp932ToUtf8(bytes);
}

} // namespace

std::string NoteTextPath(const std::string& programDir, int slot) {
    return programDir + "PST" + std::to_string(slot) + ".INI";
}

std::string ReadNoteTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    std::string bytes(NoteTextMaxBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    const bool cut = bytes.size() > NoteTextMaxBytes;
    if (cut)
        bytes.resize(NoteTextMaxBytes);
    return ToLf(decodeCut(std::move(bytes), cut));
}

Status WriteNoteTextFile(const std::string& path, const std::string& text) {
    return WriteFileAtomically(path, Utf8ToCp932(ToCrLf(text)));
}

std::string ToLf(const std::string& text) {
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

std::string ToCrLf(const std::string& text) {
    const std::string lf = ToLf(text);
    std::string out;
    out.reserve(lf.size() + lf.size() / 16);
    for (char c : lf) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

} // namespace lumika
