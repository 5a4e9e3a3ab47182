#include "fuzz_file.h"

#include <fstream>
#include <iterator>
#include <unistd.h>

namespace lumika::fuzz {

const std::string& ScratchDir() {
    static const std::string dir = [] {
        char name[] = "/tmp/lumika-fuzz-XXXXXX";
        if (!mkdtemp(name))
            std::abort();
        return std::string(name) + "/";
    }();
    return dir;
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
