#include "notes/note_text_file.h"

#include "core/kept_text.h"
#include "core/profile_file.h"
#include "core/text_encoding.h"

namespace lumika {
namespace {

// The bytes a note shows of its file: the first NoteTextMaxBytes, never half a character.
Result<std::string> shownBytes(const std::string& path) {
    Result<std::string> read = ReadFileBytes(path, NoteTextMaxBytes + 1);
    if (read && read->size() > NoteTextMaxBytes) {
        read->resize(NoteTextMaxBytes);
        read->resize(WholeCharacterLength(*read)); // the limit may fall inside a character
    }
    return read;
}

} // namespace

std::string NoteTextPath(const std::string& programDir, int slot) {
    return programDir + "PST" + std::to_string(slot) + ".INI";
}

Result<std::string> ReadNoteTextFile(const std::string& path) {
    Result<std::string> bytes = shownBytes(path);
    if (!bytes)
        return bytes;
    return ReadText(*bytes, LineBreaks::Lf);
}

Status WriteNoteTextFile(const std::string& path, const std::string& text) {
    const std::string before = shownBytes(path).valueOr({});
    const std::string bytes = WriteText(text, before, LineBreaks::Lf);
    if (!before.empty() && bytes == before)
        return Status::ok(); // the file already holds the text: it is not written again
    return WriteFileAtomically(path, bytes);
}

} // namespace lumika
