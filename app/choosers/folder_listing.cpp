/*
 * Reads one directory level and reports failure through an error code, so a caller tests the error
 * before using the names. The second function turns that same code into text for the user.
 */
#include "choosers/folder_listing.h"

#include "core/failure_cause.h"
#include "core/profile_file.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace lumika {
namespace {

// Works byte by byte. The cast to unsigned char is needed because tolower is undefined for
// negative char values, which bytes above 127 can be.
std::string folded(const std::string& s) {
    std::string out = s;
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool byName(const std::string& a, const std::string& b) {
    const std::string fa = folded(a), fb = folded(b);
    // Names that differ only in case fall back to their exact bytes, so "A.wav" comes before
    // "a.wav" whatever order the directory returns them in.
    return fa != fb ? fa < fb : a < b;
}

} // namespace

FolderListing ListFolder(const std::string& folder, EntryKind kind) {
    namespace fs = std::filesystem;
    FolderListing out;
    fs::directory_iterator it(folder, out.error);
    for (; !out.error && it != fs::directory_iterator(); it.increment(out.error)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name.front() == '.')
            continue;
        std::error_code ec; // an entry that cannot be looked at is left out
        const bool wanted =
            kind == EntryKind::Folders ? it->is_directory(ec) : it->is_regular_file(ec);
        if (wanted && !ec)
            out.names.push_back(name);
    }
    // An error partway through the loop also ends here, so a partial list is never returned.
    if (out.error) {
        out.names.clear();
        return out;
    }
    std::sort(out.names.begin(), out.names.end(), byName);
    return out;
}

std::string FolderErrorMessage(const std::string& folder, std::error_code error) {
    return WithCause("ﾃﾞｨﾚｸﾄﾘｰを開けません。", Error{FileErrorCode(error.value()), {}}) + "\n" +
           folder;
}

} // namespace lumika
