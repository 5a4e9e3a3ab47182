// A whole LZH extraction of any archive bytes into a folder that already holds a file and
// links to its sibling, its parent and an absolute path: nothing outside the folder changes
// (the sibling and the parent are compared before and after), nothing in it is replaced or
// followed, no temporary file stays, and the files there are the ones the report names.
// Sizes are held small so that a run never fills the disk.

#include "adapters/lha_archiver.h"
#include "fuzz_file.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <sys/stat.h>

using namespace lumika;
namespace fs = std::filesystem;

namespace {

// Every name below `dir` (links not followed) with its kind, date and contents or target;
// `skip` (a child of `dir`) is left out with everything below it.
std::map<std::string, std::string> snapshot(const fs::path& dir, const fs::path& skip = {}) {
    std::map<std::string, std::string> out;
    for (auto it = fs::recursive_directory_iterator(dir); it != fs::recursive_directory_iterator();
         ++it) {
        const fs::path& p = it->path();
        if (p == skip) {
            it.disable_recursion_pending();
            continue;
        }
        struct stat st {};
        FUZZ_CHECK(::lstat(p.c_str(), &st) == 0);
        std::string what = std::to_string(st.st_mode) + " " + std::to_string(st.st_mtim.tv_sec) +
                           "." + std::to_string(st.st_mtim.tv_nsec) + " ";
        if (S_ISLNK(st.st_mode))
            what += fs::read_symlink(p).string();
        else if (S_ISREG(st.st_mode))
            what += fuzz::ReadWhole(p.string());
        out[p.lexically_relative(dir).string()] = what;
    }
    return out;
}

struct Place {
    fs::path root = fuzz::ScratchDir();
    fs::path area = root / "area";
    fs::path target = area / "out";
    std::map<std::string, std::string> outside, parent;

    Place() {
        fs::create_directories(area / "sibling" / "sub");
        fuzz::WriteScratch("area/sibling/keep.txt", "kept");
        fuzz::WriteScratch("area/sibling/sub/x", "x");
        fuzz::WriteScratch("area/beside.txt", "beside");
        fuzz::WriteScratch("in.lzh", "");
        outside = snapshot(area, target);
    }

    // The target as the user had it: one file and links that lead out of it.
    void prepareTarget() const {
        fs::remove_all(target);
        fs::create_directory(target);
        fuzz::WriteScratch("area/out/taken.txt", "old");
        fs::create_symlink("..", target / "up");
        fs::create_symlink("../sibling", target / "side");
        fs::create_symlink(area, target / "abs");
    }
};

const std::set<std::string> Prepared{"taken.txt", "up", "side", "abs"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Place place;
    place.prepareTarget();
    const std::string archive =
        fuzz::WriteScratch("in.lzh", std::string_view(reinterpret_cast<const char*>(data), size));

    LhaArchiver::Limits limits;
    limits.maxEntryBytes = 64 * 1024;
    limits.freeBytes = [](const std::string&) { return std::uint64_t{1} << 20; };
    LhaArchiver archiver(limits);
    const UnpackReport report = archiver.extract(archive, place.target.string(), {});

    FUZZ_CHECK(snapshot(place.area, place.target) == place.outside);
    std::set<std::string> inRoot;
    for (const auto& e : fs::directory_iterator(place.root))
        inRoot.insert(e.path().filename().string());
    FUZZ_CHECK((inRoot == std::set<std::string>{"area", "in.lzh"}));

    const auto inside = snapshot(place.target);
    FUZZ_CHECK(fuzz::ReadWhole((place.target / "taken.txt").string()) == "old");
    std::set<std::string> files;
    for (const auto& [name, what] : inside) {
        FUZZ_CHECK(name.find(".lumika-unpack-") == std::string::npos);
        if (Prepared.count(name))
            continue;
        struct stat st {};
        FUZZ_CHECK(::lstat((place.target / name).c_str(), &st) == 0);
        FUZZ_CHECK(S_ISREG(st.st_mode) || S_ISDIR(st.st_mode));
        if (S_ISREG(st.st_mode))
            files.insert(name);
    }
    FUZZ_CHECK(files == std::set<std::string>(report.written.begin(), report.written.end()));
    FUZZ_CHECK(fs::read_symlink(place.target / "up") == "..");
    FUZZ_CHECK(fs::read_symlink(place.target / "side") == "../sibling");
    FUZZ_CHECK(fs::read_symlink(place.target / "abs") == place.area);
    return 0;
}
