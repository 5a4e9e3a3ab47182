/*
 * Picks the home folder and the folder of supplied media, then fills the first from the second.
 * ChooseHome() only decides and creates nothing; its result goes to PrepareHome(), which makes the
 * folder and copies what is missing. IsTruncatedCopy() tells whether a shorter file already there
 * may be replaced, and CopyIntoPlace() writes through a temporary, so a copy that fails leaves the
 * name as it was for the next start to try.
 */
#include "home.h"

#include "core/shared_state.h"
#include "core/temporary_files.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace lumika {

HomeChoice ChooseHome(const std::vector<std::string>& args, const std::string& executableDir) {
    HomeChoice h;
    const std::string exe = WithTrailingSlash(executableDir);
    // Installed layout: <prefix>/bin/lumika beside <prefix>/share/lumika.
    for (const std::string& cand : {exe + "../share/lumika/", exe}) {
        std::error_code ec;
        // UFUT.WAV marks a folder as holding the media. With neither candidate marked, mediaSource
        // stays empty and PrepareHome() copies nothing.
        if (fs::exists(cand + "UFUT.WAV", ec)) {
            h.mediaSource = fs::weakly_canonical(cand, ec).string();
            h.mediaSource = WithTrailingSlash(h.mediaSource);
            break;
        }
    }
    const std::string homeIs = "--home=";
    for (std::size_t i = 1; i < args.size(); ++i) {
        // A --home at the very end, or followed by an empty argument, is passed over and the
        // search goes on.
        if (args[i] == "--home" && i + 1 < args.size() && !args[i + 1].empty()) {
            h.dir = WithTrailingSlash(args[i + 1]);
            return h;
        }
        if (args[i].starts_with(homeIs) && args[i].size() > homeIs.size()) {
            h.dir = WithTrailingSlash(args[i].substr(homeIs.size()));
            return h;
        }
    }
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
    // An empty XDG_DATA_HOME counts as unset; HOME=/u then gives /u/.local/share/lumika/.
    std::string base = xdg && *xdg ? xdg : std::string(home ? home : ".") + "/.local/share";
    h.dir = WithTrailingSlash(base) + "lumika/";
    return h;
}

bool DirWritable(const std::string& dir) {
    return ::access(dir.c_str(), W_OK | X_OK) == 0;
}

bool PrepareHome(const HomeChoice& home) {
    std::error_code ec;
    fs::create_directories(home.dir, ec);
    // The error from creating the folder is not looked at, since what counts is whether it can be
    // written now.
    if (!DirWritable(home.dir))
        return false;
    if (home.mediaSource.empty() || fs::equivalent(home.mediaSource, home.dir, ec))
        return true;
    // One look at each copy at each start, for some two hundred files, each by its name within
    // the two folders: only a regular copy shorter than the medium can be a cut-short one, and
    // only then is it compared.
    const int media = ::open(home.mediaSource.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // On success the list owns `media`, and closedir() closes it.
    DIR* list = media >= 0 ? ::fdopendir(media) : nullptr;
    if (!list) {
        if (media >= 0)
            ::close(media);
        return true;
    }
    const int copies = ::open(home.dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const std::string from = WithTrailingSlash(home.mediaSource), to = WithTrailingSlash(home.dir);
    while (const dirent* e = ::readdir(list)) {
        // Some file systems report DT_UNKNOWN, so the fstatat() below has the last word; it
        // follows links on the medium's side.
        if (e->d_type != DT_REG && e->d_type != DT_LNK && e->d_type != DT_UNKNOWN)
            continue;
        struct stat medium {};
        if (::fstatat(media, e->d_name, &medium, 0) != 0 || !S_ISREG(medium.st_mode))
            continue;
        struct stat copy {};
        const std::string source = from + e->d_name, target = to + e->d_name;
        // Links in the home are not followed, so a link under that name, even a dangling one,
        // counts as present and stays. A failed copy does not fail the start.
        if (::fstatat(copies, e->d_name, &copy, AT_SYMLINK_NOFOLLOW) != 0 ||
            (S_ISREG(copy.st_mode) && copy.st_size < medium.st_size &&
             IsTruncatedCopy(target, source)))
            CopyIntoPlace(source, target);
    }
    if (copies >= 0)
        ::close(copies);
    ::closedir(list);
    return true;
}

bool IsTruncatedCopy(const std::string& copy, const std::string& original) {
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(copy, ec)) || !fs::is_regular_file(copy, ec))
        return false;
    const auto copySize = fs::file_size(copy, ec);
    if (ec)
        return false;
    const auto originalSize = fs::file_size(original, ec);
    if (ec || copySize >= originalSize)
        return false;
    // Only a leading piece of the supplied file counts: a medium of the user's own stays.
    std::ifstream a(copy, std::ios::binary), b(original, std::ios::binary);
    std::array<char, 8192> x{}, y{};
    // A copy of 10000 bytes is compared as 8192 and then 1808; an empty one skips the loop and
    // counts as cut short.
    for (auto left = copySize; left > 0;) {
        const auto n = static_cast<std::streamsize>(std::min<decltype(left)>(left, x.size()));
        if (!a.read(x.data(), n) || !b.read(y.data(), n) ||
            !std::equal(x.begin(), x.begin() + n, y.begin()))
            return false;
        left -= static_cast<decltype(left)>(n);
    }
    return true;
}

bool CopyIntoPlace(const std::string& from, const std::string& to) {
    // A copy cut short (a full disk, a kill) never stands under the medium's name.
    std::string tmp = TemporaryTemplateFor(to);
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0)
        return false;
    ::close(fd);
    std::error_code ec;
    // mkstemp() has already created the file, hence overwrite_existing. The rename then replaces a
    // cut-short copy in one step.
    if (fs::copy_file(from, tmp, fs::copy_options::overwrite_existing, ec))
        fs::rename(tmp, to, ec);
    else if (!ec)
        ec = std::make_error_code(std::errc::io_error);
    if (ec) {
        std::error_code ignored;
        fs::remove(tmp, ignored);
        return false;
    }
    return true;
}

} // namespace lumika
