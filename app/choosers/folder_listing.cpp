#include "choosers/folder_listing.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace lumika {
namespace {

std::string folded(const std::string& s) {
    std::string out = s;
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool byName(const std::string& a, const std::string& b) {
    const std::string fa = folded(a), fb = folded(b);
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
    if (out.error) {
        out.names.clear();
        return out;
    }
    std::sort(out.names.begin(), out.names.end(), byName);
    return out;
}

std::string FolderErrorMessage(const std::string& folder, std::error_code error) {
    std::string reason;
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        reason = "（読み出しが許可されていません）";
    else if (error == std::errc::no_such_file_or_directory)
        reason = "（見つかりません）";
    else if (error == std::errc::not_a_directory)
        reason = "（ﾃﾞｨﾚｸﾄﾘｰではありません）";
    return "ﾃﾞｨﾚｸﾄﾘｰを開けません。" + reason + "\n" + folder;
}

} // namespace lumika
