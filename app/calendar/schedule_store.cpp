#include "calendar/schedule_store.h"

#include "calendar/month_layout.h"
#include "core/profile_file.h"

#include <filesystem>

namespace lumika {
namespace {

namespace fs = std::filesystem;

// A schedule is read up to the parser's limit and one byte more, which tells a longer file.
constexpr std::size_t ReadCap = ScheduleReadLimit + 1;

std::uintmax_t sizeOf(const std::string& path) {
    std::error_code ec;
    // A missing file reports an error here and so counts as size 0, the same as an empty one.
    const auto size = fs::file_size(path, ec);
    return ec ? 0 : size;
}

} // namespace

std::string ScheduleStore::pathOf(DayDate d) const {
    const std::string name = ScheduleFileName(d);
    return name.empty() ? std::string() : dir_ + name;
}

Result<Schedule> ScheduleStore::read(DayDate d) const {
    const std::string path = pathOf(d);
    if (path.empty())
        return Error{FileNotFound, "no file for that date"};
    Result<std::string> bytes = ReadFileBytes(path, ReadCap);
    if (!bytes)
        return bytes.error();
    if (bytes->empty()) {
        remove(d);
        return Error{FileNotFound, path + ": empty"};
    }
    return ParseSchedule(*bytes);
}

bool ScheduleStore::has(DayDate d) const {
    const std::string path = pathOf(d);
    return !path.empty() && sizeOf(path) > 0;
}

Status ScheduleStore::save(DayDate d, const Schedule& s) const {
    const std::string path = pathOf(d);
    if (path.empty())
        return Error{64, "no such date"};
    if (s.text.empty()) {
        remove(d);
        return Status::ok();
    }
    std::string bytes = ScheduleBytes(s);
    if (!s.stored.empty() && bytes == s.stored)
        return Status::ok(); // unchanged: the file is not written again
    if (!s.whole && !SavingCutsTheFile(s)) {
        // Only the look changed: the new codes go in front of the whole file as it is.
        Result<std::string> all = ReadFileBytes(path);
        if (!all)
            return all.error();
        if (all->size() > ScheduleCodeBytes)
            bytes = bytes.substr(0, ScheduleCodeBytes) + all->substr(ScheduleCodeBytes);
    }
    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec)
        return FileError(ec.value(), dir_);
    // Replacing the file in one step: the old schedule stays whole until the new one is there.
    return WriteFileAtomically(path, bytes);
}

void ScheduleStore::remove(DayDate d) const {
    const std::string path = pathOf(d);
    // Passing the error code keeps a file that is missing or cannot be deleted from throwing.
    std::error_code ec;
    if (!path.empty())
        fs::remove(path, ec);
}

void ScheduleStore::tidyUpTo(int lastYear, const std::function<void(int)>& progress) const {
    int done = 0;
    // Impossible dates such as 31 February are counted but match no file, so each year adds
    // exactly 12 * 31 = 372 to the progress. The callback must be set, as it is called for each
    // date. A lastYear before FirstYear does nothing.
    for (int y = FirstYear; y <= lastYear; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int day = 1; day <= 31; ++day) {
                const DayDate d{y, m, day};
                if (has(d))
                    remove(d);
                progress(++done);
            }
}

} // namespace lumika
