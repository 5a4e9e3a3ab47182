/*
 * Keeps a safety copy of the texts that are typed in the composer and the note editor but not yet
 * saved. Both share one file: a header followed by entries that carry their length. Each keeper
 * waits for a pause in typing, then reads the file, puts its own text in and writes it back, so
 * the other window's entry survives. When no text is left the file is removed.
 */
#include "notes/unsaved_texts.h"

#include "core/profile_file.h"

#include <charconv>
#include <filesystem>
#include <vector>

namespace lumika {
namespace {

// A file that does not begin with exactly these bytes is read as holding no texts.
constexpr std::string_view Header = "LUMIKA UNSAVED 1\n";

// The size counts bytes and lets the text hold line breaks: "ab", a break and "c" under the name
// composer give "composer 4", a break, those four bytes and a closing break.
void entry(std::string& out, const std::string& name, const std::string& text) {
    out += name + ' ' + std::to_string(text.size()) + '\n' + text + '\n';
}

// Reads "<name> <size>\n<size bytes>\n" at `at`; false when the bytes do not hold one.
bool nextEntry(std::string_view bytes, std::size_t& at, std::string& name, std::string& text) {
    const std::size_t eol = bytes.find('\n', at);
    if (eol == std::string_view::npos)
        return false;
    const std::string_view line = bytes.substr(at, eol - at);
    const std::size_t space = line.rfind(' ');
    if (space == std::string_view::npos)
        return false;
    std::size_t size = 0;
    const std::string_view digits = line.substr(space + 1);
    // The whole rest of the line must be a number; "12x" or a size too large for the type is
    // refused.
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
    if (ec != std::errc() || end != digits.data() + digits.size())
        return false;
    const std::size_t start = eol + 1;
    // Comparing with the remaining length first keeps start + size from overflowing. In the
    // example of entry() start is 11 and the closing break is at 15 of 16 bytes; without that last
    // byte the entry is refused as cut off. The results and `at` change only after this test.
    if (size > bytes.size() - start || start + size >= bytes.size() || bytes[start + size] != '\n')
        return false;
    name = std::string(line.substr(0, space));
    text = std::string(bytes.substr(start, size));
    at = start + size + 1;
    return true;
}

} // namespace

std::string UnsavedTextsPath(const std::string& programDir) {
    return programDir + "UNSAVED.TXT";
}

std::string UnsavedTextsBytes(const UnsavedTexts& t) {
    std::string out(Header);
    if (!t.composer.empty())
        entry(out, "composer", t.composer);
    // An editor text without a slot from 1 to 5 is left out, as ParseUnsavedTexts would not accept
    // its name.
    if (!t.editor.empty() && t.editorSlot >= 1 && t.editorSlot <= 5)
        entry(out, "editor" + std::to_string(t.editorSlot), t.editor);
    return out;
}

// Stops at the first damaged entry but keeps those before it. Unknown names are skipped, and of
// two entries for the same window the later one counts.
UnsavedTexts ParseUnsavedTexts(std::string_view bytes) {
    UnsavedTexts t;
    if (!bytes.starts_with(Header))
        return t;
    std::size_t at = Header.size();
    std::string name, text;
    while (nextEntry(bytes, at, name, text)) {
        if (name == "composer") {
            t.composer = text;
        } else if (name.size() == 7 && name.starts_with("editor") && name[6] >= '1' &&
                   name[6] <= '5') {
            t.editorSlot = name[6] - '0';
            t.editor = text;
        }
    }
    return t;
}

Result<UnsavedTexts> ReadUnsavedTexts(const std::string& path) {
    const Result<std::string> bytes = ReadFileBytes(path);
    if (!bytes)
        return bytes.error();
    return ParseUnsavedTexts(*bytes);
}

Status WriteUnsavedTexts(const std::string& path, const UnsavedTexts& texts) {
    if (texts.empty()) {
        // Removing a file that is not there sets no error, so clearing twice succeeds.
        std::error_code ec;
        std::filesystem::remove(path, ec);
        if (ec)
            return FileError(ec.value(), path);
        return Status::ok();
    }
    return WriteFileAtomically(path, UnsavedTextsBytes(texts));
}

namespace {
std::vector<UnsavedTextKeeper*>& keepers() { // the composer's and the editor's, main thread only
    static std::vector<UnsavedTextKeeper*> all;
    return all;
}
} // namespace

// `current` is asked for the text when it is kept, not when it is typed. The keeper is listed by
// its address until its destructor takes it out.
UnsavedTextKeeper::UnsavedTextKeeper(Scheduler& scheduler, std::string path,
                                     std::function<std::string()> current, Put put)
    : path_(std::move(path)), current_(std::move(current)), put_(std::move(put)) {
    timer_ = scheduler.createTimer(UnsavedTextDelayMs, [this] { keepNow(); });
    keepers().push_back(this);
}

UnsavedTextKeeper::~UnsavedTextKeeper() {
    std::erase(keepers(), this);
}

bool UnsavedTextKeeper::waiting() const {
    return timer_->enabled();
}

// Writes out only keepers whose delay is still running; the others have nothing pending.
void KeepAllUnsavedTextsNow() {
    for (UnsavedTextKeeper* k : keepers())
        if (k->waiting())
            k->keepNow();
}

void UnsavedTextKeeper::typed() {
    timer_->setEnabled(true); // (re)starts the second
}

void UnsavedTextKeeper::keepNow() {
    timer_->setEnabled(false);
    write(current_());
}

// Goes the same way with an empty text, so only this keeper's part is changed. Stopping the timer
// keeps a pending write from bringing the text back.
void UnsavedTextKeeper::forget() {
    timer_->setEnabled(false);
    write({});
}

void UnsavedTextKeeper::write(const std::string& text) {
    Result<UnsavedTexts> read = ReadUnsavedTexts(path_);
    if (!read && read.error().code != FileNotFound)
        return; // what it holds of the other window would be lost: left as it is
    // A missing file starts as an empty set of texts.
    UnsavedTexts t = std::move(read).valueOr({});
    const UnsavedTexts before = t;
    put_(t, text);
    if (t == before)
        return; // nothing changed: no needless write
    // A failure only costs the safety copy; the text itself is still in its window.
    (void)WriteUnsavedTexts(path_, t);
}

} // namespace lumika
