#include "fuzz_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace lumika::fuzz {
namespace {

// Removed again when the run ends normally; a crashed run leaves it for a look.
struct Scratch {
    std::string dir;
    Scratch() {
        // In memory when the system has it: the writers flush every file to disk, and a disk
        // would slow a run to a few hundred inputs a second.
        std::string name = std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") +
                           "/lumika-fuzz-XXXXXX";
        if (!mkdtemp(name.data()))
            std::abort();
        dir = name + "/";
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

} // namespace

const std::string& ScratchDir() {
    static const Scratch scratch;
    return scratch.dir;
}

std::string WriteScratch(const std::string& name, std::string_view bytes) {
    const std::string path = ScratchDir() + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace lumika::fuzz
