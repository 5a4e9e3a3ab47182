/*
 * Reads and writes a note's text file, converting between the file's encoding and line breaks and
 * the "\n" form used in memory.
 */
#include "notes/note_text_file.h"

#include "core/profile_file.h"
#include "core/text_encoding.h"

namespace lumika {

std::string NoteTextPath(const std::string& programDir, int slot) {
    return programDir + "PST" + std::to_string(slot) + ".INI";
}

Result<std::string> ReadNoteTextFile(const std::string& path) {
    // One byte beyond the limit is requested, so a file of exactly 60000 bytes can be told from a
    // longer one.
    Result<std::string> read = ReadFileBytes(path, NoteTextMaxBytes + 1);
    if (!read)
        return read;
    std::string& bytes = *read;
    if (bytes.size() > NoteTextMaxBytes) {
        bytes.resize(NoteTextMaxBytes);
        bytes.resize(WholeCharacterLength(bytes)); // the limit may fall inside a character
    }
    return ToLf(DecodeSystemText(bytes));
}

Status WriteNoteTextFile(const std::string& path, const std::string& text) {
    // Breaks are first reduced to "\n", so mixed input reaches `CrLfLines` in one form.
    return WriteFileAtomically(path, EncodeSystemText(CrLfLines(ToLf(text))));
}

std::string ToLf(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            // Skips the "\n" of a pair: "\r\n\r" gives two breaks, not three.
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace lumika
