#pragma once
// The supplied media a home lacks, copied into it from beside the program: each file just
// before it is first read, and the rest on a thread of their own while she greets, so that a
// first start shows her as soon as any other. Each copy is made beside its place and renamed
// into it: a file under a medium's name is always whole, whenever the program is killed.

#include "adapters/home.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lumika {

class MediaCopies {
public:
    // Nothing is copied yet. A home that cannot be written gets nothing (the settings' own
    // message tells why), nor one that is the media's folder itself.
    explicit MediaCopies(const HomeChoice& home);
    ~MediaCopies(); // waits for the thread
    MediaCopies(const MediaCopies&) = delete;
    MediaCopies& operator=(const MediaCopies&) = delete;

    // Called before the file at `path` is read, from any thread: a supplied medium the home
    // lacks, or holds cut short by an earlier start, is copied first; one being copied is
    // waited for. Any other file (the user's own medium among them) is left as it is.
    void ensure(const std::string& path);

    // Starts copying every medium not yet looked at, on a thread of its own. Call it only once
    // the stale temporaries of earlier runs are gone: its own are beside the copies.
    void copyRest();

    // Waits until every medium has been looked at (without copyRest, or without a thread for
    // it, the rest is copied here and now); the ones that could not be copied, by name.
    std::vector<MediaCopyFailure> finish();

private:
    enum class Step { Copying, Done };
    void copyAll();
    // Looks at one medium and copies it when needed, unless another thread has it in hand.
    void look(const std::string& name);

    std::string from_, to_; // the media's folder and the home, each ending in "/"
    bool active_ = false;
    bool allLooked_ = false; // by finish
    std::mutex m_;
    std::condition_variable stepped_;
    std::map<std::string, Step> steps_;
    std::vector<MediaCopyFailure> failures_;
    std::thread thread_;
};

} // namespace lumika
