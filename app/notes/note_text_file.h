#pragma once
// The note texts PST1.INI … PST5.INI: despite the name, raw text with no header, CR LF line
// breaks, written whole; CP932, or UTF-8 behind the mark when the text holds a character CP932
// lacks (core/text_encoding.h). In memory a note's text is UTF-8 with "\n" breaks. A text
// written over the file keeps the file's bytes wherever it is unchanged (core/kept_text.h).

#include "core/result.h"

#include <cstddef>
#include <string>

namespace lumika {

// A note shows at most this many bytes of its file.
inline constexpr std::size_t NoteTextMaxBytes = 60000;

// ProgramDir + "PST<n>.INI".
std::string NoteTextPath(const std::string& programDir, int slot);

// The first NoteTextMaxBytes bytes of the file (never half a character), read by the text
// policy; or why it could not be read: missing (53, a note not written yet), not allowed (70), …
Result<std::string> ReadNoteTextFile(const std::string& path);

// Replaces the file with `text` atomically: a crash or a full disk leaves the old text whole,
// and the failure tells its cause. The characters and line breaks of the text the file shows
// that `text` still has keep their bytes, and a file that already shows `text` is not written
// (a longer one stays whole); a new text that fits CP932 is written as CP932, any other whole
// as UTF-8 behind the mark.
Status WriteNoteTextFile(const std::string& path, const std::string& text);

} // namespace lumika
