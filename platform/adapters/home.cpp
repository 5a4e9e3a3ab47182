/*
 * Settles which folder the program keeps its data in and looks after the media files copied there.
 * ChooseHome works out the paths without creating anything, and MakeHome creates a folder.
 * CopyIntoPlace brings in one file by way of a temporary, and IsTruncatedCopy recognises a
 * leftover that stops short of the original. Failures travel as errno values, the form that
 * MediaCopyNotice groups by cause and words for the user.
 */
#include "home.h"

#include "core/failure_cause.h"
#include "core/profile_file.h"
#include "core/shared_state.h"
#include "core/temporary_files.h"
#include "core/text_encoding.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace lumika {

// The media source is looked up first, so that every return below carries it. After that the first
// usable source of a home wins; whether the folder exists is not checked here.
HomeChoice ChooseHome(const std::vector<std::string>& args, const std::string& executableDir) {
    HomeChoice h;
    const std::string exe = WithTrailingSlash(executableDir);
    // Installed layout: <prefix>/bin/lumika beside <prefix>/share/lumika.
    for (const std::string& cand : {exe + "../share/lumika/", exe}) {
        std::error_code ec;
        if (fs::exists(cand + "UFUT.WAV", ec)) {
            // Resolves the "..": with the program in /usr/bin/, "/usr/bin/../share/lumika/"
            // becomes "/usr/share/lumika/". The slash is put back afterwards because the canonical
            // form may lack it.
            h.mediaSource = fs::weakly_canonical(cand, ec).string();
            h.mediaSource = WithTrailingSlash(h.mediaSource);
            break;
        }
    }
    const std::string homeIs = "--home=";
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--home" && i + 1 < args.size() && !args[i + 1].empty()) {
            h.dir = WithTrailingSlash(args[i + 1]);
            return h;
        }
        // A bare "--home=" is passed over and the search goes on. "--home=/x" has its 7-character
        // prefix cut off, which leaves "/x".
        if (args[i].starts_with(homeIs) && args[i].size() > homeIs.size()) {
            h.dir = WithTrailingSlash(args[i].substr(homeIs.size()));
            return h;
        }
    }
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("LUMIKA_HOME"); env && *env) {
        h.dir = WithTrailingSlash(env);
        return h;
    }
    std::error_code ec;
    if (fs::exists(exe + "LUMIKAP.INI", ec)) {
        h.dir = exe;
        return h;
    }
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // The "/.local/share" belongs to the HOME branch alone: HOME=/h gives /h/.local/share, while
    // XDG_DATA_HOME is taken as it is. Without either, the path is relative to the current folder.
    std::string base = xdg && *xdg ? xdg : std::string(home ? home : ".") + "/.local/share";
    h.dir = WithTrailingSlash(base) + "lumika/";
    return h;
}

bool DirWritable(const std::string& dir) {
    // Creating an entry in a folder takes both write and search permission.
    return ::access(dir.c_str(), W_OK | X_OK) == 0;
}

void MakeHome(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
}

std::optional<std::string> MediaCopyNotice(const std::vector<MediaCopyFailure>& missing,
                                           const std::string& homeDir) {
    if (missing.empty())
        return std::nullopt;
    // One line per cause, naming its first few files.
    constexpr std::size_t Named = 5;
    // A vector rather than a map, so that causes appear in the order they were first met.
    std::vector<std::pair<std::string, std::vector<std::string>>> causes;
    for (const MediaCopyFailure& m : missing) {
        // Grouping goes by the worded cause, so different errno values with the same wording share
        // a line.
        const std::string cause = FailureCause(FileErrorCode(m.error));
        auto it = std::find_if(causes.begin(), causes.end(),
                               [&](const auto& c) { return c.first == cause; });
        if (it == causes.end())
            it = causes.insert(causes.end(), {cause, {}});
        it->second.push_back(NameForDisplay(m.name));
    }
    std::string text =
        "ルミカの声や絵のファイルを " + NameForDisplay(homeDir) + " に用意できませんでした。\n";
    for (const auto& [cause, names] : causes) {
        text += "\n（" + cause + "）";
        for (std::size_t k = 0; k < names.size() && k < Named; ++k)
            text += (k ? "、" : " ") + names[k];
        // With 7 files under one cause, five are named and this adds the count of the other 2.
        if (names.size() > Named)
            text += " ほか " + std::to_string(names.size() - Named) + " 個";
    }
    return text + "\n\n用意できたものだけで始めます。空きを作ってから起動し直すと、"
                  "足りないファイルが用意されます。";
}

bool IsTruncatedCopy(const std::string& copy, const std::string& original) {
    std::error_code ec;
    // The link test comes first because is_regular_file follows links and would accept one.
    if (fs::is_symlink(fs::symlink_status(copy, ec)) || !fs::is_regular_file(copy, ec))
        return false;
    const auto copySize = fs::file_size(copy, ec);
    if (ec)
        return false;
    const auto originalSize = fs::file_size(original, ec);
    // A copy of equal or greater size is never called truncated, whatever its bytes.
    if (ec || copySize >= originalSize)
        return false;
    // Only a leading piece of the supplied file counts: a medium of the user's own stays.
    std::ifstream a(copy, std::ios::binary), b(original, std::ios::binary);
    std::array<char, 8192> x{}, y{};
    // A 10000-byte copy is compared in pieces of 8192 and 1808 bytes. An empty copy skips the loop
    // and counts as truncated.
    for (auto left = copySize; left > 0;) {
        const auto n = static_cast<std::streamsize>(std::min<decltype(left)>(left, x.size()));
        if (!a.read(x.data(), n) || !b.read(y.data(), n) ||
            !std::equal(x.begin(), x.begin() + n, y.begin()))
            return false;
        left -= static_cast<decltype(left)>(n);
    }
    return true;
}

namespace {

// Copies the bytes of `from` into `out`: 0, or the errno value of what failed.
int copyBytes(const std::string& from, int out) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return errno;
    std::array<char, 64 * 1024> buffer{};
    int err = 0;
    for (;;) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            err = n < 0 ? errno : 0;
            break;
        }
        ssize_t done = 0;
        // write may take fewer bytes than offered, so the rest is offered again from `done`.
        while (done < n && err == 0) {
            const ssize_t w =
                ::write(out, buffer.data() + done, static_cast<std::size_t>(n - done));
            if (w < 0 && errno == EINTR)
                continue;
            // A write of 0 bytes is turned into an error, or this loop would never end.
            if (w <= 0)
                err = w < 0 ? errno : ENOSPC;
            else
                done += w;
        }
        if (err)
            break;
    }
    ::close(in);
    return err;
}

} // namespace

int CopyIntoPlace(const std::string& from, const std::string& to) {
    // A copy cut short (a full disk, a kill) never stands under the medium's name.
    std::string tmp = TemporaryTemplateFor(to);
    // mkstemp writes the name it chose into `tmp`, which the rename and unlink below rely on.
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0)
        return errno;
    ::fchmod(fd, 0644);
    int err = copyBytes(from, fd);
    // Some file systems report a failed write only at close, so this is checked before the rename.
    // An earlier error is kept, being the real cause.
    if (::close(fd) != 0 && err == 0)
        err = errno;
    if (err == 0 && ::rename(tmp.c_str(), to.c_str()) != 0)
        err = errno;
    if (err)
        ::unlink(tmp.c_str());
    return err;
}

} // namespace lumika
