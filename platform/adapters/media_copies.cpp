#include "media_copies.h"

#include "core/shared_state.h"

#include <algorithm>
#include <dirent.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>

namespace fs = std::filesystem;

namespace lumika {
namespace {

// 0 when the home has medium `from` whole at `to` (or `from` is no medium), else the errno value
// of the copy that failed. Only a regular copy shorter than the medium can be a cut-short one,
// and only then is it compared.
int seed(const std::string& from, const std::string& to) {
    struct stat medium {};
    if (::stat(from.c_str(), &medium) != 0 || !S_ISREG(medium.st_mode))
        return 0;
    struct stat copy {};
    if (::lstat(to.c_str(), &copy) == 0 &&
        !(S_ISREG(copy.st_mode) && copy.st_size < medium.st_size && IsTruncatedCopy(to, from)))
        return 0;
    return CopyIntoPlace(from, to);
}

} // namespace

MediaCopies::MediaCopies(const HomeChoice& home)
    : from_(WithTrailingSlash(home.mediaSource)), to_(WithTrailingSlash(home.dir)) {
    std::error_code ec;
    active_ = !home.mediaSource.empty() && DirWritable(home.dir) &&
              !fs::equivalent(home.mediaSource, home.dir, ec);
}

MediaCopies::~MediaCopies() {
    if (thread_.joinable())
        thread_.join();
}

void MediaCopies::ensure(const std::string& path) {
    if (!active_ || !path.starts_with(to_))
        return;
    const std::string name = path.substr(to_.size());
    if (!name.empty() && name.find('/') == std::string::npos)
        look(name);
}

void MediaCopies::look(const std::string& name) {
    std::unique_lock lock(m_);
    stepped_.wait(lock, [&] {
        const auto it = steps_.find(name);
        return it == steps_.end() || it->second == Step::Done;
    });
    if (steps_.contains(name))
        return;
    steps_[name] = Step::Copying;
    lock.unlock();
    const int error = seed(from_ + name, to_ + name);
    lock.lock();
    steps_[name] = Step::Done;
    if (error)
        failures_.push_back({name, error});
    stepped_.notify_all();
}

void MediaCopies::copyAll() {
    DIR* list = ::opendir(from_.c_str());
    if (!list)
        return;
    while (const dirent* e = ::readdir(list))
        if (e->d_type == DT_REG || e->d_type == DT_LNK || e->d_type == DT_UNKNOWN)
            look(e->d_name);
    ::closedir(list);
}

void MediaCopies::copyRest() {
    if (!active_ || allLooked_ || thread_.joinable())
        return;
    try {
        thread_ = std::thread([this] { copyAll(); });
    } catch (const std::system_error&) {
        // No thread to spare: finish copies them.
    }
}

std::vector<MediaCopyFailure> MediaCopies::finish() {
    if (thread_.joinable())
        thread_.join();
    else if (active_ && !allLooked_)
        copyAll(); // whatever is already done is passed over
    allLooked_ = true;
    std::lock_guard lock(m_);
    std::vector<MediaCopyFailure> failures = failures_;
    std::sort(failures.begin(), failures.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    return failures;
}

} // namespace lumika
