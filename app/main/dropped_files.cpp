#include "main/dropped_files.h"

#include "core/profile_file.h"
#include "core/shared_state.h"
#include "core/text_encoding.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace lumika {

namespace {
std::size_t lastSeparator(const std::string& path) {
    return path.find_last_of(":\\/");
}
} // namespace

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
    const std::size_t dot = name.find('.');
    s.hasDot = dot != std::string::npos;
    s.base = name.substr(0, dot);
    if (s.hasDot)
        s.ext = name.substr(dot + 1);
    return s;
}

DroppedFile DescribeDrop(const std::string& path) {
    return {path, DirectoryPart(path) + "/", NamePart(path)};
}

bool IsLzhExtension(const std::string& ext) {
    if (ext.size() != 3)
        return false;
    const std::string want = "lzh";
    for (std::size_t i = 0; i < 3; ++i)
        if (std::tolower(static_cast<unsigned char>(ext[i])) != want[i])
            return false;
    return true;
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

bool DropAccepted(int outerWidthTwips, bool slotsShown, bool exitIconShown) {
    return outerWidthTwips < 1950 && !slotsShown && !exitIconShown;
}

bool IsReadOnly(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return false;
    return (st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

std::optional<FileFacts> ReadFileFacts(const std::string& path, int& code) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        code = FileErrorCode(errno);
        return std::nullopt;
    }
    code = 0;
    FileFacts f;
    f.size = static_cast<long long>(st.st_size);
    std::tm tm{};
    localtime_r(&st.st_mtime, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y/%m/%d %H:%M:%S", &tm);
    f.stamp = buf;
    return f;
}

Status RemoveFile(const std::string& path) {
    if (::unlink(path.c_str()) != 0)
        return Error{FileErrorCode(errno), path};
    return Status::ok();
}

Status CopyFileOver(const std::string& from, const std::string& to) {
    std::ifstream in(from, std::ios::binary);
    if (!in)
        return Error{FileErrorCode(errno ? errno : ENOENT), from};
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return Error{FileErrorCode(EIO), from};
    return WriteFileAtomically(to, bytes);
}

std::string OverwriteQuestion(const std::string& from, const FileFacts& fromFacts,
                              const std::string& to, const FileFacts& toFacts,
                              const std::string& lastLine) {
    const std::string nine(9, ' ');
    return "指定されたファイル  はすでに存在しています｡\n\n From : " + from + "\n" + nine +
           std::to_string(fromFacts.size) + "ﾊﾞｲﾄ " + fromFacts.stamp + "\n TO   : " + to + "\n" +
           nine + std::to_string(toFacts.size) + "ﾊﾞｲﾄ " + toFacts.stamp + "\n\n" + lastLine;
}

std::string FirstLineOf(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return "（読めません）";
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return "（読めません）";
    std::string head(512, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    head = head.substr(0, head.find_first_of("\r\n"));
    // The cut may have split the last UTF-8 character of a UTF-8 file.
    for (int drop = 0; drop < 3 && !IsValidUtf8(head) && !head.empty(); ++drop)
        if (IsValidUtf8(head.substr(0, head.size() - 1 - drop))) {
            head.resize(head.size() - 1 - drop);
            break;
        }
    std::string text = DecodeFileText(head);
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20)
            c = ' '; // tabs and control bytes of binary files
    return text;
}

std::string AsDestinationFolder(const std::string& chosen) {
    return WithTrailingSlash(chosen);
}

} // namespace lumika
