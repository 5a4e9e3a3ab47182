// The note file reader on any bytes, and the writer on what it read: a text read once is
// written and read back unchanged.

#include "fuzz_file.h"
#include "notes/note_text_file.h"

#include <cstdint>

using namespace lumika;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string path = fuzz::WriteScratch("PST1.INI", bytes);
    const Result<std::string> text = ReadNoteTextFile(path);
    FUZZ_CHECK(text);
    FUZZ_CHECK(WriteNoteTextFile(path, *text));
    const Result<std::string> again = ReadNoteTextFile(path);
    FUZZ_CHECK(again && *again == *text);
    return 0;
}
