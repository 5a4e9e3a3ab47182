/*
 * Turns a drop's URI list into paths, splits those paths for the panel, and supplies the checks,
 * file facts and wording that the file actions need. A list is cut into lines, each line is
 * reduced to a local path or left out, and the path is percent-decoded into raw bytes. Those bytes
 * go to the system calls unchanged; they pass through NameForDisplay only where a message or a row
 * is built. The functions share no state, so they can be called in any order.
 */
#include "main/dropped_files.h"

#include "core/failure_cause.h"
#include "core/profile_file.h"
#include "core/shared_state.h"
#include "core/text_encoding.h"
#include "main/file_moves.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace lumika {

namespace {

std::size_t lastSeparator(const std::string& path) {
    return path.find_last_of('/');
}

// The casts matter: std::tolower is undefined for negative values, which a plain char gives for
// bytes above 127. Under the default "C" locale only A to Z are folded.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string percentDecoded(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Two hex digits must follow the sign; otherwise it is kept as an ordinary character.
        // "%41" becomes "A", while "100%" and "%zz" stay as they are.
        if (s[i] == '%' && i + 2 < s.size() && hexDigit(s[i + 1]) >= 0 && hexDigit(s[i + 2]) >= 0) {
            out += static_cast<char>(hexDigit(s[i + 1]) * 16 + hexDigit(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

// The path of one "file:" URI, or nothing when it names no file of this machine.
std::optional<std::string> localPath(std::string_view uri, std::string_view hostName) {
    constexpr std::string_view scheme = "file:";
    if (uri.size() < scheme.size() || !equalsIgnoringCase(uri.substr(0, scheme.size()), scheme))
        return std::nullopt;
    uri.remove_prefix(scheme.size());
    if (uri.substr(0, 2) == "//") {
        uri.remove_prefix(2);
        const std::size_t slash = uri.find('/');
        if (slash == std::string_view::npos)
            return std::nullopt;
        const std::string_view host = uri.substr(0, slash);
        if (!host.empty() && !equalsIgnoringCase(host, "localhost") &&
            !equalsIgnoringCase(host, hostName))
            return std::nullopt;
        // The slash itself stays, since it begins the absolute path tested next.
        uri.remove_prefix(slash);
    }
    if (uri.empty() || uri.front() != '/')
        return std::nullopt;
    uri = uri.substr(0, uri.find_first_of("?#")); // a query or fragment is no part of the name
    // Decoded only after the cut, so a "%3F" in a name becomes a "?" that belongs to it.
    std::string path = percentDecoded(uri);
    // System calls end a path at the first NUL and would act on a different, shorter name.
    if (path.find('\0') != std::string::npos)
        return std::nullopt;
    return path;
}

} // namespace

std::vector<std::string> LocalPathsFromUriList(std::string_view uriList,
                                               std::string_view hostName) {
    std::vector<std::string> paths;
    while (!uriList.empty()) {
        const std::size_t end = uriList.find('\n');
        std::string_view line = uriList.substr(0, end);
        // The last line may lack a line break; then the rest of the list is consumed, which also
        // ends the loop.
        uriList.remove_prefix(end == std::string_view::npos ? uriList.size() : end + 1);
        // The lines of a URI list end in CR LF, and the search for "\n" leaves the CR behind.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        if (auto p = localPath(line, hostName))
            paths.push_back(std::move(*p));
    }
    return paths;
}

std::string DirectoryPart(const std::string& path) {
    const std::size_t cut = lastSeparator(path);
    return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

std::string NamePart(const std::string& path) {
    const std::size_t cut = lastSeparator(path);
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

NameSplit SplitName(const std::string& name) {
    NameSplit s;
    // The first dot counts: "a.tar.gz" splits into "a" and "tar.gz", and ".profile" has an empty
    // base.
    const std::size_t dot = name.find('.');
    s.hasDot = dot != std::string::npos;
    s.base = name.substr(0, dot);
    if (s.hasDot)
        s.ext = name.substr(dot + 1);
    return s;
}

DroppedFile DescribeDrop(const std::string& path) {
    // "/a/b.txt" gives the folder "/a/" and the name "b.txt".
    return {path, DirectoryPart(path) + "/", NamePart(path)};
}

bool IsLzhExtension(const std::string& ext) {
    return equalsIgnoringCase(ext, "lzh");
}

std::string FileFailureMessage(int code) {
    switch (code) {
    case 53:
    case 75:
    case 76:
        return "ディスクが書き込み禁止です｡";
    case 70:
        return "ディスクが書き込み禁止です。";
    case 52:
    case 64:
        return "ファイル名が無効です。消去出来ません。";
    case 68:
        return "ディバイスの準備が出来ていません。";
    case 71:
        return "ドライブの準備が出来ていません。";
    default:
        return "予期しないエラーです、ｅｒｒ=" + std::to_string(code);
    }
}

std::string FileFailureNamingFile(const std::string& failed, int code, const std::string& path) {
    // These are the codes with their own case in FileFailureMessage. Keep the two in step: a code
    // missing here gets the `failed` wording instead.
    static constexpr int fixed[] = {52, 53, 64, 68, 70, 71, 75, 76};
    for (int c : fixed)
        if (c == code)
            return FileFailureMessage(code) + "\n" + NameForDisplay(path);
    return WithCause(failed, Error{code, {}}) + "\n" + NameForDisplay(path);
}

bool DropAccepted(int outerWidthTwips, bool slotsShown, bool exitIconShown) {
    return outerWidthTwips < 1950 && !slotsShown && !exitIconShown;
}

bool IsReadOnly(const std::string& path) {
    struct stat st {};
    // A file that cannot be looked at is not called read-only; the operation that follows reports
    // the real reason.
    if (::stat(path.c_str(), &st) != 0)
        return false;
    // The mode is tested apart from access() because root may write even where no write bit is
    // set.
    return (st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

Result<FileFacts> ReadFileFacts(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return FileError(errno, path);
    FileFacts f;
    f.size = static_cast<long long>(st.st_size);
    std::tm tm{};
    // Local time, as the user's clock shows it; the 19 characters and the ending NUL fit the
    // buffer.
    localtime_r(&st.st_mtime, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y/%m/%d %H:%M:%S", &tm);
    f.stamp = buf;
    return f;
}

std::string OverwriteQuestion(const std::string& from, const FileFacts& fromFacts,
                              const std::string& to, const FileFacts& toFacts,
                              const std::string& lastLine) {
    const std::string nine(9, ' ');
    return "指定されたファイル  はすでに存在しています｡\n\n From : " + NameForDisplay(from) + "\n" +
           nine + std::to_string(fromFacts.size) + "ﾊﾞｲﾄ " + fromFacts.stamp +
           "\n TO   : " + NameForDisplay(to) + "\n" + nine + std::to_string(toFacts.size) +
           "ﾊﾞｲﾄ " + toFacts.stamp + "\n\n" + lastLine;
}

std::string FirstLineOf(const std::string& path) {
    const Result<std::string> read = ReadHead(path, 512);
    if (!read)
        return "（読めません：" + FailureCause(read.error().code) + "）";
    // Without a line break find_first_of gives npos and the whole head is taken; a file that
    // starts with one gives an empty line.
    std::string head = read->substr(0, read->find_first_of("\r\n"));
    // The cut may have split the last UTF-8 character of a UTF-8 file.
    for (int drop = 0; drop < 3 && !IsValidUtf8(head) && !head.empty(); ++drop)
        if (IsValidUtf8(head.substr(0, head.size() - 1 - drop))) {
            // If 512 bytes end with two bytes of a three-byte character, cutting one is not enough
            // and cutting two leaves 510 valid bytes. When no cut of up to three bytes helps, the
            // head stays whole and is read as CP932.
            head.resize(head.size() - 1 - drop);
            break;
        }
    // An outside file's text, shown the way a name is: UTF-8 as it is, else read as CP932.
    std::string text = NameForDisplay(head);
    // The bytes of a multi-byte UTF-8 character are all 0x80 or above, so this cannot damage one.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20)
            c = ' '; // tabs and control bytes of binary files
    return text;
}

std::string AsDestinationFolder(const std::string& chosen) {
    return WithTrailingSlash(chosen);
}

} // namespace lumika
